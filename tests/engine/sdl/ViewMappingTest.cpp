#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Resolution.h"
#include "engine/sdl/ViewMapping.h"

namespace engine {
namespace {

struct WindowCase {
    const char* name;
    Size design;
    int w, h;
};

class ViewMappingCases : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ViewMappingCases, RoundTripsAndAgreesWithItsTransform) {
    const WindowCase& c = GetParam();
    ViewMapping v = ViewMapping::fill(c.design, c.w, c.h);
    // Filled without borders: the design covers the whole area on both axes.
    EXPECT_GE(c.design.width * v.scale, c.w - 0.01f);
    EXPECT_GE(c.design.height * v.scale, c.h - 0.01f);
    Affine m = v.designToPixel();
    for (Vec2 p :
         {Vec2{0, 0}, Vec2{c.design.width, c.design.height}, Vec2{123.5f, 987.25f}, Vec2{-40, 3000}}) {
        Vec2 px = v.toPixel(p);
        Vec2 back = v.toDesign(px);
        EXPECT_NEAR(back.x, p.x, 1e-2) << c.name;
        EXPECT_NEAR(back.y, p.y, 1e-2) << c.name;
        EXPECT_NEAR(m.apply(p).x, px.x, 1e-2) << c.name;
        EXPECT_NEAR(m.apply(p).y, px.y, 1e-2) << c.name;
    }
    // The design's centre is the area's centre; design y grows upward, pixel y downward.
    Vec2 centre = v.toPixel({c.design.width / 2, c.design.height / 2});
    EXPECT_NEAR(centre.x, c.w / 2.0f, 1e-2);
    EXPECT_NEAR(centre.y, c.h / 2.0f, 1e-2);
    EXPECT_LT(v.toPixel({0, 100}).y, v.toPixel({0, 0}).y);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewMappingCases,
                         ::testing::Values(WindowCase{"tall", {1080, 1920}, 540, 960},
                                           WindowCase{"tallCropped", {1080, 1920}, 400, 960},
                                           WindowCase{"wide", {1080, 1920}, 1920, 1080},
                                           WindowCase{"wideDesign", {1296, 810}, 1280, 800},
                                           WindowCase{"square", {1080, 1920}, 1000, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewMapping, TallWindowMapsCornersExactly) {
    ViewMapping v = ViewMapping::fill({1080, 1920}, 540, 960);
    EXPECT_FLOAT_EQ(v.scale, 0.5f);
    EXPECT_EQ(v.toPixel({0, 0}), (Vec2{0, 960}));  // bottom-left of the design, bottom of the window
    EXPECT_EQ(v.toPixel({1080, 1920}), (Vec2{540, 0}));
}

TEST(ViewMapping, WideWindowCropsTheDesignTopAndBottom) {
    ViewMapping v = ViewMapping::fill({1080, 1920}, 1920, 1080);
    EXPECT_FLOAT_EQ(v.scale, 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(v.offsetX, 0);
    EXPECT_LT(v.offsetY, 0);  // part of the design lies above the window
    Vec2 top = v.toPixel({540, 1920});
    EXPECT_LT(top.y, 0);
}

TEST(ViewMapping, VisibleSizeOfAWindowFillsItWithoutCrop) {
    for (auto [w, h] : {std::pair{540, 960}, {1280, 800}, {720, 1600}}) {
        ViewMapping v = ViewMapping::fill(designSizeForFrame(w, h), w, h);
        EXPECT_NEAR(v.offsetX, 0, 0.01) << w << "x" << h;
        EXPECT_NEAR(v.offsetY, 0, 0.01) << w << "x" << h;
    }
}

TEST(ViewMapping, DegenerateSizesStayFinite) {
    for (auto v : {ViewMapping::fill({0, 0}, 540, 960), ViewMapping::fill({1080, 1920}, 0, 0)}) {
        Vec2 p = v.toDesign(v.toPixel({10, 20}));
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

}  // namespace
}  // namespace engine
