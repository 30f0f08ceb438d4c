// Draws a fixture layout holding every widget kind with the software renderer
// and no display, then checks the picture: something is drawn, and the ink of
// each label (found by its own colour) lies inside that label's box.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "LayoutTestSupport.h"
#include "engine/render/TextMetrics.h"
#include "engine/sdl/FontTextMetrics.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"

using namespace engine;
using namespace engine::layout;

namespace {

constexpr Size kDesign{540, 960};
constexpr Color4B kBackground{30, 34, 28, 255};

ui::ThemeLook look(Color4B fill, Color4B border = {0, 0, 0, 0}, float radius = 0,
                   ui::ThemeLook::Shape shape = ui::ThemeLook::Shape::Rect) {
    ui::ThemeLook l;
    l.fill = fill;
    l.border = border;
    l.borderWidth = border.a ? 3 : 0;
    l.radius = radius;
    l.shape = shape;
    return l;
}

// Looks for the fixture's textures, in colours no label uses.
std::shared_ptr<ui::Theme> fixtureTheme() {
    auto theme = std::make_shared<ui::Theme>();
    theme->setLook("images/test/logo.png", look({120, 60, 30, 255}, {200, 120, 60, 255}, 14));
    theme->setLook("images/test/button.png", look({70, 90, 50, 255}, {20, 30, 10, 255}, 10));
    theme->setLook("images/test/box.png", look({60, 60, 70, 255}, {180, 180, 190, 255}, 4));
    theme->setLook("images/test/tick.png", look({90, 200, 90, 255}, {}, 0, ui::ThemeLook::Shape::Ellipse));
    theme->setLook("images/test/bar.png", look({200, 120, 40, 255}, {}, 6));
    theme->setLook("images/test/icon.png", look({220, 80, 80, 255}, {}, 0, ui::ThemeLook::Shape::Ellipse));
    return theme;
}

bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A rectangle of pixels: columns x0..x1, rows y0..y1 (row 0 at the top).
struct PixelRect {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    bool inside(const PixelRect& outer, int slack) const {
        return x0 >= outer.x0 - slack && x1 <= outer.x1 + slack && y0 >= outer.y0 - slack &&
               y1 <= outer.y1 + slack;
    }
};

// The node's box on the picture (design units are pixels here).
PixelRect boxOf(const Node& n) {
    const Vec2 a = n.convertToWorldSpace({0, 0});
    const Vec2 b = n.convertToWorldSpace({n.contentSize().width, n.contentSize().height});
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(kDesign.height - std::max(a.y, b.y)),
            static_cast<int>(std::max(a.x, b.x)), static_cast<int>(kDesign.height - std::min(a.y, b.y))};
}

// Where pixels of the colour lie, and how many there are.
PixelRect inkOf(const PixelImage& img, Color4B colour, int& count) {
    PixelRect r;
    count = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (!near(img.at(x, y), colour, 12)) continue;
            ++count;
            r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y);
            r.x1 = std::max(r.x1, x), r.y1 = std::max(r.y1, y);
        }
    }
    return r;
}

}  // namespace

class LayoutRenderTest : public layout_test::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        installFontTextMetrics();
        ui::setTheme(fixtureTheme());
    }
    void TearDown() override {
        ui::setTheme(nullptr);
        setTextMetrics(nullptr);
        LayoutFixture::TearDown();
    }
};

TEST_F(LayoutRenderTest, EveryKindDrawsAndLabelsInkInsideTheirBoxes) {
    std::vector<std::string> errors;
    auto ui = load("Host.AllKinds", LoadContext{}, &errors);
    ASSERT_TRUE(ui) << errors.front();
    scene->setContentSize(kDesign);
    scene->addChild(ui->root);
    director().stepFrames(30);  // lets the emitter put out its first particles

    OffscreenRenderer renderer(static_cast<int>(kDesign.width), static_cast<int>(kDesign.height));
    ASSERT_TRUE(renderer.ok());
    renderer.render(*scene, kDesign, {0, 0, 0, 255});
    const PixelImage img = renderer.pixels();
    if (const char* out = std::getenv("WH_LAYOUT_PNG")) renderer.savePng(out);

    int drawn = 0;
    for (const Color4B& p : img.pixels) drawn += !near(p, kBackground, 2);
    EXPECT_GT(drawn, img.width * img.height / 10) << "the widgets cover a good part of the page";
    EXPECT_TRUE(near(img.at(5, 480), kBackground, 2)) << "the page's own colour between the widgets";

    struct LabelInk {
        const char* path;
        Color4B colour;
    };
    const LabelInk labels[] = {
        {"BG/Text_title", {240, 220, 160, 255}},
        {"BG/btnGo", {255, 250, 235, 255}},   // the button's title, inside the button
        {"BG/pages", {150, 220, 255, 255}},   // "page one" on the first page
        {"BG/scroll", {255, 150, 200, 255}},  // the text inside the scroll view
        {"BG/tfName", {255, 120, 60, 255}},   // the placeholder
    };
    for (const LabelInk& l : labels) {
        Node* node = at(*ui->root, l.path);
        ASSERT_TRUE(node) << l.path;
        int count = 0;
        const PixelRect ink = inkOf(img, l.colour, count);
        EXPECT_GT(count, 20) << l.path << ": no text drawn";
        EXPECT_TRUE(ink.inside(boxOf(*node), 3))
            << l.path << ": ink at columns " << ink.x0 << ".." << ink.x1 << ", rows " << ink.y0 << ".."
            << ink.y1 << " outside the box " << boxOf(*node).x0 << ".." << boxOf(*node).x1 << ", "
            << boxOf(*node).y0 << ".." << boxOf(*node).y1;
    }
}
