// Shapes, clips and images drawn off-screen and read back pixel by pixel.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "SdlTestSupport.h"
#include "engine/core/Director.h"
#include "engine/sdl/DemoNodes.h"
#include "engine/sdl/Offscreen.h"

namespace engine {
namespace {

using test::drawNode;
using test::near;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{220, 30, 30, 255};
constexpr Size kDesign{1080, 1920};

class CanvasPixels : public ::testing::Test {
protected:
    void TearDown() override { director().reset(); }

    // Renders one node drawing paint over a 1080x1920 design on a 540x960 surface.
    PixelImage render(std::function<void(Canvas&, const Affine&)> paint, int w = 540, int h = 960) {
        auto root = Node::create();
        root->setContentSize(kDesign);
        root->addChild(drawNode(std::move(paint)));
        auto img = renderToPixels(*root, kDesign, w, h);
        EXPECT_TRUE(img.has_value());
        return img.value_or(PixelImage{});
    }
};

TEST_F(CanvasPixels, FilledRectLandsWhereTheMappingPutsIt) {
    // Design (100, 200)-(300, 300) at half scale, y flipped: columns 50-150, rows 810-860.
    PixelImage img = render([](Canvas& c, const Affine& m) { c.fillRect(m, {100, 200, 200, 100}, kRed); });
    EXPECT_TRUE(near(img.at(100, 835), kRed));
    EXPECT_TRUE(near(img.at(52, 812), kRed));
    EXPECT_TRUE(near(img.at(147, 857), kRed));
    EXPECT_TRUE(near(img.at(100, 800), kBlack));  // above the rect
    EXPECT_TRUE(near(img.at(100, 870), kBlack));  // below it
    EXPECT_TRUE(near(img.at(100, 100), kBlack));  // where it would be without the y flip
    EXPECT_TRUE(near(img.at(40, 835), kBlack));
    EXPECT_TRUE(near(img.at(160, 835), kBlack));
}

TEST_F(CanvasPixels, WideSurfaceIsFilledAndCentred) {
    // 960x540 over a tall design: scaled to the width, centre on centre, top and bottom cut.
    PixelImage img = render(
        [](Canvas& c, const Affine& m) {
            c.fillRect(m, {490, 910, 100, 100}, kRed);
        },
        960, 540);
    EXPECT_TRUE(near(img.at(480, 270), kRed));
    EXPECT_TRUE(near(img.at(480, 270 - 50), kBlack));
    EXPECT_TRUE(near(img.at(480 - 50, 270), kBlack));
}

TEST_F(CanvasPixels, NodeTransformsApplyToShapes) {
    auto root = Node::create();
    auto square = ShapeNode::create(ShapeNode::Shape::Rect, kRed);
    square->setContentSize({200, 200});
    square->setAnchorPoint({0.5f, 0.5f});
    square->setPosition(540, 960);  // pixel centre (270, 480)
    square->setRotation(45);
    root->addChild(square);
    auto img = renderToPixels(*root, kDesign, 540, 960).value();
    EXPECT_TRUE(near(img.at(270, 480), kRed));
    // A corner of the unrotated square lies outside the diamond...
    EXPECT_TRUE(near(img.at(270 + 45, 480 + 45), kBlack));
    // ...and a point past the square's side but inside the diamond is filled.
    EXPECT_TRUE(near(img.at(270 + 65, 480), kRed));
}

TEST_F(CanvasPixels, CurvedShapesAndLines) {
    constexpr Color4B kGreen{40, 200, 80, 255}, kBlue{40, 80, 220, 255}, kWhite{255, 255, 255, 255};
    PixelImage img = render([&](Canvas& c, const Affine& m) {
        c.fillRoundedRect(m, {0, 1520, 400, 400}, 100, kGreen);  // rows 0-200, columns 0-200
        c.fillEllipse(m, {600, 1520, 400, 400}, kBlue);          // columns 300-500
        c.drawLine(m, {0, 200}, {1080, 200}, kWhite, 4);         // row 860
        c.strokeRect(m, {100, 700, 400, 400}, kWhite, 20);       // columns 50-250, rows 410-610
    });
    EXPECT_TRUE(near(img.at(100, 100), kGreen));
    EXPECT_TRUE(near(img.at(2, 2), kBlack));  // cut corner
    EXPECT_TRUE(near(img.at(100, 2), kGreen));
    EXPECT_TRUE(near(img.at(400, 100), kBlue));
    EXPECT_TRUE(near(img.at(305, 5), kBlack));  // outside the ellipse, inside its box
    EXPECT_TRUE(near(img.at(270, 860), kWhite));
    EXPECT_TRUE(near(img.at(270, 866), kBlack));
    EXPECT_TRUE(near(img.at(150, 414), kWhite));  // the frame, inside the rect's edge
    EXPECT_TRUE(near(img.at(150, 510), kBlack));  // its hollow middle
    EXPECT_TRUE(near(img.at(150, 405), kBlack));  // nothing spills outside
}

// Translucent shapes, upright (pixel runs) or rotated (triangles), blend every pixel exactly once.
TEST_F(CanvasPixels, TranslucentShapesBlendEachPixelOnce) {
    for (float degrees : {0.0f, 30.0f}) {
        auto root = Node::create();
        root->addChild(drawNode([&](Canvas& c, const Affine& m) {
            Affine rot = m;
            if (degrees != 0) {
                float r = degrees * std::numbers::pi_v<float> / 180;
                rot = m * Affine{std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 540, 960};
            } else {
                rot = m * Affine{1, 0, 0, 1, 540, 960};
            }
            c.fillRoundedRect(rot, {-400, -700, 300, 400}, 60, {255, 255, 255, 128});
            c.fillEllipse(rot, {100, -700, 300, 400}, {255, 255, 255, 128});
            c.strokeRoundedRect(rot, {-400, 100, 800, 400}, 80, {255, 255, 255, 128}, 30);
            c.drawLine(rot, {-400, 600}, {400, 650}, {255, 255, 255, 128}, 10);
        }));
        auto img = renderToPixels(*root, kDesign, 540, 960).value();
        int inked = 0, wrong = 0;
        for (const Color4B& p : img.pixels) {
            if (near(p, kBlack, 0)) continue;
            ++inked;
            wrong += !near(p, {128, 128, 128, 255}, 1);
        }
        EXPECT_GT(inked, 20000) << degrees;
        EXPECT_EQ(wrong, 0) << degrees << " degrees";
    }
}

TEST_F(CanvasPixels, ClipsNestAndIntersect) {
    PixelImage img = render([](Canvas& c, const Affine& m) {
        c.pushClip(m, {0, 0, 540, 1920});    // left half
        c.pushClip(m, {0, 960, 1080, 960});  // and the top half
        c.fillRect(m, {0, 0, 1080, 1920}, kRed);
        c.popClip();
        c.pushClip(m, {1000, 0, 10, 10});  // disjoint from the outer clip: nothing
        c.fillRect(m, {0, 0, 1080, 1920}, {0, 0, 255, 255});
        c.popClip();
        c.popClip();
        c.popClip();                                         // one too many: ignored
        c.fillRect(m, {1000, 0, 80, 80}, {0, 255, 0, 255});  // unclipped again
    });
    EXPECT_TRUE(near(img.at(100, 100), kRed));
    EXPECT_TRUE(near(img.at(400, 100), kBlack));
    EXPECT_TRUE(near(img.at(100, 700), kBlack));
    EXPECT_TRUE(near(img.at(520, 955), (Color4B{0, 255, 0, 255})));
}

class ImagePixels : public CanvasPixels {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("wh_sdl_images_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "halves.png").string();
        // Left half red, right half blue, opaque.
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
        SDL_FillRect(s.get(), &left, 0xffff0000);
        SDL_FillRect(s.get(), &right, 0xff0000ff);
        ASSERT_EQ(IMG_SavePNG(s.get(), path_.c_str()), 0);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        CanvasPixels::TearDown();
    }

    // The image over the left 800x800 design units on a grey background; sample columns 100 and 300.
    std::pair<Color4B, Color4B> halves(ImageStyle style) {
        PixelImage img = render([&](Canvas& c, const Affine& m) {
            c.fillRect(m, {0, 0, 1080, 1920}, {128, 128, 128, 255});
            c.drawImage(m, path_, {0, 1120, 800, 800}, style);
        });
        return {img.at(100, 200), img.at(300, 200)};
    }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(ImagePixels, DrawsStretchedFlippedAndTinted) {
    auto [l, r] = halves({});
    EXPECT_TRUE(near(l, {255, 0, 0, 255}));
    EXPECT_TRUE(near(r, {0, 0, 255, 255}));

    ImageStyle flipped;
    flipped.flipX = true;
    std::tie(l, r) = halves(flipped);
    EXPECT_TRUE(near(l, {0, 0, 255, 255}));
    EXPECT_TRUE(near(r, {255, 0, 0, 255}));

    ImageStyle tint;
    tint.tint = {128, 255, 255, 255};
    std::tie(l, r) = halves(tint);
    EXPECT_TRUE(near(l, {128, 0, 0, 255}, 3));

    ImageStyle half;
    half.tint = {255, 255, 255, 128};  // half opacity over grey
    std::tie(l, r) = halves(half);
    EXPECT_TRUE(near(l, {191, 64, 64, 255}, 4));
}

TEST_F(ImagePixels, BlendModes) {
    ImageStyle add;
    add.blend = BlendMode::Additive;
    auto [l, r] = halves(add);
    EXPECT_TRUE(near(l, {255, 128, 128, 255}, 3));

    ImageStyle mul;
    mul.blend = BlendMode::Multiply;
    std::tie(l, r) = halves(mul);
    EXPECT_TRUE(near(l, {128, 0, 0, 255}, 3));
    EXPECT_TRUE(near(r, {0, 0, 128, 255}, 3));
}

TEST_F(ImagePixels, MissingImageIsOneLineAndDrawsNothing) {
    test::LogCapture log;
    const std::string missing = (dir_ / "no_such_image.png").string();
    for (int frame = 0; frame < 2; ++frame) {  // two renders: two canvases, still one line
        PixelImage img = render([&](Canvas& c, const Affine& m) {
            c.drawImage(m, missing, {0, 0, 1080, 1920}, {});
            c.drawImage(m, missing, {0, 0, 500, 500}, {});
        });
        EXPECT_TRUE(near(img.at(270, 480), kBlack));
    }
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.countContaining(missing), 1u);
}

TEST_F(ImagePixels, RenderToPngWritesTheSurface) {
    auto root = Node::create();
    auto rect = ShapeNode::create(ShapeNode::Shape::Rect, kRed);
    rect->setContentSize({1080, 960});  // bottom half
    root->addChild(rect);
    const std::string out = (dir_ / "out.png").string();
    ASSERT_TRUE(renderToPng(*root, kDesign, 54, 96, out));
    SurfacePtr back(IMG_Load(out.c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 54);
    EXPECT_EQ(back->h, 96);

    test::LogCapture log;
    EXPECT_FALSE(renderToPng(*root, kDesign, 54, 96, (dir_ / "missing_dir" / "x.png").string()));
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace engine
