// The start-up test scene, drawn off-screen: every element shows where its layout puts it.

#include <gtest/gtest.h>

#include <set>

#include "SdlTestSupport.h"
#include "engine/core/Director.h"
#include "engine/sdl/DemoNodes.h"
#include "engine/sdl/DemoScene.h"
#include "engine/sdl/Offscreen.h"

namespace engine {
namespace {

// Pixel box of a laid-out node (unrotated) on a surface showing design at scale.
test::PixelBox boxOf(const Node& n, const ViewMapping& v) {
    // The node's y axis points up and pixel rows count down, so the origin corner a supplies the
    // largest row and the opposite corner b the smallest. At half scale on a 960-row surface, a
    // node from (100, 200) to (300, 300) gives columns 50 to 150 and rows 810 to 860.
    Vec2 a = v.toPixel(n.convertToWorldSpace({0, 0}));
    Vec2 b = v.toPixel(n.convertToWorldSpace({n.contentSize().width, n.contentSize().height}));
    return {static_cast<int>(a.x), static_cast<int>(b.y), static_cast<int>(b.x), static_cast<int>(a.y)};
}

// Both ends of the box are included, and each matching pixel adds 1 because the bool converts to
// an int.
int countNear(const PixelImage& img, const test::PixelBox& box, Color4B c, int tolerance) {
    int n = 0;
    for (int y = box.minY; y <= box.maxY; ++y)
        for (int x = box.minX; x <= box.maxX; ++x) n += test::near(img.at(x, y), c, tolerance);
    return n;
}

TEST(DemoScene, DrawsEveryElementInPlace) {
    const Size design{1080, 1920};
    auto scene = makeDemoScene();
    scene->setContentSize(design);
    // Layout depends on the content size, so the size is set first and both steps come before
    // rendering.
    scene->doLayout();
    auto img = renderToPixels(*scene, design, 540, 960).value();
    ViewMapping v = ViewMapping::fill(design, 540, 960);

    std::set<uint32_t> colours;
    // Packs red, green and blue into one integer so the set counts distinct colours; alpha is left
    // out.
    for (const Color4B& p : img.pixels) colours.insert(p.r << 16 | p.g << 8 | p.b);
    EXPECT_GT(colours.size(), 20u);

    EXPECT_TRUE(test::near(img.at(2, 2), {24, 28, 36, 255}));  // background, top-left corner
    for (auto [name, colour] : {std::pair{"rect", Color4B{200, 70, 60, 255}},
                                {"rounded", Color4B{80, 170, 110, 255}},
                                {"ellipse", Color4B{70, 120, 210, 255}},
                                {"rotated", Color4B{230, 150, 50, 255}}}) {
        auto n = scene->childByName(name);
        ASSERT_TRUE(n) << name;
        // The centre is sampled because it lies inside the shape whatever its rotation, so the
        // rotated element needs no special case.
        Vec2 c = v.toPixel(n->convertToWorldSpace({n->contentSize().width / 2, n->contentSize().height / 2}));
        EXPECT_TRUE(test::near(img.at(static_cast<int>(c.x), static_cast<int>(c.y)), colour)) << name;
    }
    // Each label has ink of its own colour inside its box.
    for (auto [name, colour] : {std::pair{"english", Color4B{240, 240, 235, 255}},
                                {"simplified", Color4B{240, 200, 120, 255}},
                                {"traditional", Color4B{150, 200, 255, 255}}}) {
        auto n = scene->childByName(name);
        ASSERT_TRUE(n) << name;
        // Glyph edges blend into the background, so the check asks for more than 200 pixels within
        // a tolerance of 12 rather than for exact matches.
        EXPECT_GT(countNear(img, boxOf(*n, v), colour, 12), 200) << name;
    }
}

// A landscape size replaces the tall one, so positions fixed for 1080x1920 would fail: the rect
// must sit at 27% of the width, about 349.92 for 1296.
TEST(DemoScene, FollowsTheVisibleSize) {
    const Size wide{1296, 810};
    auto scene = makeDemoScene();
    scene->setContentSize(wide);
    scene->doLayout();
    EXPECT_EQ(scene->childByName("background")->contentSize(), wide);
    EXPECT_FLOAT_EQ(scene->childByName("rect")->position().x, 1296 * 0.27f);
}

}  // namespace
}  // namespace engine
