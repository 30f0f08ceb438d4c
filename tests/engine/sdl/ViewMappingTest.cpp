/*
 * Checks how a design area is fitted into a window. ViewMapping::fit turns a design size and a
 * window size into one scale and an offset; toPixel, toDesign, designToPixel and onDesign are then
 * asked of that one value, so they are compared with each other as well as with worked numbers.
 * The parameterised cases hold the general rules over several shapes, and the single tests pin
 * corners, bands, the pairing with designSizeForWindow and zero sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Resolution.h"
#include "engine/sdl/ViewMapping.h"

namespace engine {
namespace {

// The name becomes the tail of the test's name, where gtest takes only letters, digits and
// underscores and wants no duplicates.
struct WindowCase {
    const char* name;
    Size design;
    int w, h;
};

class ViewMappingCases : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ViewMappingCases, RoundTripsAndAgreesWithItsTransform) {
    const WindowCase& c = GetParam();
    ViewMapping v = ViewMapping::fit(c.design, c.w, c.h);
    // Fitted whole: the design fills one axis of the area and lies inside the other.
    EXPECT_LE(c.design.width * v.scale, c.w + 0.01f);
    EXPECT_LE(c.design.height * v.scale, c.h + 0.01f);
    // At 400 x 960 the smaller ratio wins: 400 / 1080 = 0.37 against 960 / 1920 = 0.5, so the
    // width is filled and the height takes 711 pixels. "tall" fills both axes.
    EXPECT_TRUE(std::abs(c.design.width * v.scale - c.w) < 0.01f ||
                std::abs(c.design.height * v.scale - c.h) < 0.01f);
    Affine m = v.designToPixel();
    // The last point lies outside the design: the mapping must run on past the edges, since a
    // clamped point would not come back.
    for (Vec2 p :
         {Vec2{0, 0}, Vec2{c.design.width, c.design.height}, Vec2{123.5f, 987.25f}, Vec2{-40, 3000}}) {
        Vec2 px = v.toPixel(p);
        Vec2 back = v.toDesign(px);
        EXPECT_NEAR(back.x, p.x, 1e-2) << c.name;
        EXPECT_NEAR(back.y, p.y, 1e-2) << c.name;
        EXPECT_NEAR(m.apply(p).x, px.x, 1e-2) << c.name;
        EXPECT_NEAR(m.apply(p).y, px.y, 1e-2) << c.name;
    }
    // Centred across and held to the top; design y grows upward, pixel y downward.
    EXPECT_NEAR(v.toPixel({c.design.width / 2, 0}).x, c.w / 2.0f, 1e-2);
    EXPECT_NEAR(v.toPixel({0, c.design.height}).y, 0, 1e-2);
    EXPECT_LT(v.toPixel({0, 100}).y, v.toPixel({0, 0}).y);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewMappingCases,
                         ::testing::Values(WindowCase{"tall", {1080, 1920}, 540, 960},
                                           WindowCase{"tallBanded", {1080, 1920}, 400, 960},
                                           WindowCase{"wide", {1080, 1920}, 1920, 1080},
                                           WindowCase{"wideDesign", {1296, 810}, 1280, 800},
                                           WindowCase{"square", {1080, 1920}, 1000, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewMapping, TallWindowMapsCornersExactly) {
    ViewMapping v = ViewMapping::fit({1080, 1920}, 540, 960);
    EXPECT_FLOAT_EQ(v.scale, 0.5f);
    EXPECT_EQ(v.toPixel({0, 0}), (Vec2{0, 960}));  // bottom-left of the design, bottom of the window
    EXPECT_EQ(v.toPixel({1080, 1920}), (Vec2{540, 0}));
}

// A window of another shape than the design shows all of it, with bands beside or below.
TEST(ViewMapping, AWindowOfAnotherShapeShowsTheWholeDesignWithBands) {
    ViewMapping wide = ViewMapping::fit({1296, 1728}, 900, 600);
    EXPECT_FLOAT_EQ(wide.scale, 600.0f / 1728.0f);
    // The design is 1296 * 600 / 1728 = 450 pixels wide, and the 450 left over are split evenly.
    EXPECT_FLOAT_EQ(wide.offsetX, 225);
    auto expectPixel = [](Vec2 got, Vec2 want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    };
    expectPixel(wide.toPixel({0, 1728}), {225, 0});  // top-left corner of the design
    expectPixel(wide.toPixel({1296, 0}), {675, 600});
    // onDesign takes window pixels; the design covers x from 225 to 675, so 100 and 800 fall in
    // the bands.
    EXPECT_FALSE(wide.onDesign({100, 300}));
    EXPECT_TRUE(wide.onDesign({450, 300}));
    EXPECT_FALSE(wide.onDesign({800, 300}));

    ViewMapping tall = ViewMapping::fit({1080, 1920}, 400, 900);
    EXPECT_FLOAT_EQ(tall.offsetX, 0);
    EXPECT_NEAR(tall.toPixel({0, 0}).y, 1920 * 400.0f / 1080, 1e-3);  // the band lies below
    EXPECT_TRUE(tall.onDesign({200, 700}));
    EXPECT_FALSE(tall.onDesign({200, 800}));
}

TEST(ViewMapping, TheDesignOfAWindowFillsItWhereItsShapeIsPortrait) {
    for (auto [w, h] : {std::pair{540, 960}, {720, 1200}, {768, 1024}}) {
        ViewMapping v = ViewMapping::fit(designSizeForWindow(w, h), w, h);
        EXPECT_NEAR(v.offsetX, 0, 0.01) << w << "x" << h;
        EXPECT_NEAR(v.toPixel({0, 0}).y, h, 0.01) << w << "x" << h;
    }
}

TEST(ViewMapping, DegenerateSizesStayFinite) {
    // The result may be any number, but a ratio or inverse taken with a zero size must not leak
    // infinity or NaN.
    for (auto v : {ViewMapping::fit({0, 0}, 540, 960), ViewMapping::fit({1080, 1920}, 0, 0)}) {
        Vec2 p = v.toDesign(v.toPixel({10, 20}));
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

}  // namespace
}  // namespace engine
