/*
 * Checks how rounded rectangles, ellipses and rings are cut into pixel rectangles that can be
 * filled without blending a pixel twice. Area and overlap are tested together, because a sum of
 * run areas alone would count a doubly covered pixel as two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/sdl/Spans.h"

namespace engine {
namespace {

long area(const std::vector<SDL_Rect>& runs) {
    long a = 0;
    for (auto& r : runs) a += static_cast<long>(r.w) * r.h;
    return a;
}

bool overlap(const std::vector<SDL_Rect>& runs) {
    for (size_t i = 0; i < runs.size(); ++i)
        for (size_t j = i + 1; j < runs.size(); ++j)
            if (SDL_HasIntersection(&runs[i], &runs[j])) return true;
    return false;
}

TEST(Spans, PlainRectIsOneRunAndEllipseHasItsArea) {
    std::vector<SDL_Rect> runs;
    // A pixel belongs to the shape when its centre does. Row 20 has its centre at 20.5, above the
    // top edge at 20.7, so the runs start at row 21.
    appendSpans({10.2f, 20.7f, 110.2f, 70.7f, 0, 0}, nullptr, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].x, 10);
    EXPECT_EQ(runs[0].y, 21);
    EXPECT_EQ(runs[0].w, 100);
    EXPECT_EQ(runs[0].h, 50);

    // appendSpans adds to the list, so the earlier run must go first. Radii of half the width and
    // height turn the rectangle into an ellipse.
    runs.clear();
    appendSpans({0, 0, 200, 100, 100, 50}, nullptr, runs);
    EXPECT_NEAR(area(runs), std::numbers::pi * 100 * 50, 200);
    EXPECT_FALSE(overlap(runs));
}

TEST(Spans, RoundedRingCoversOuterMinusInnerOnce) {
    PixelRoundRect outer{0, 0, 300, 200, 40, 40}, inner{10, 10, 290, 190, 30, 30};
    std::vector<SDL_Rect> runs;
    // One run per row and side would make about 20 + 2 * 180 = 380 runs, so the limit below holds
    // only if equal rows are joined.
    appendSpans(outer, &inner, runs);
    std::vector<SDL_Rect> outerRuns, innerRuns;
    appendSpans(outer, nullptr, outerRuns);
    appendSpans(inner, nullptr, innerRuns);
    EXPECT_EQ(area(runs), area(outerRuns) - area(innerRuns));
    EXPECT_FALSE(overlap(runs));
    // The straight sides merge into tall runs instead of one per row.
    EXPECT_LT(runs.size(), 200u);
}

TEST(Spans, RowsOutsideTheShapeHaveNoSpan) {
    int x0 = 0, x1 = 0;
    EXPECT_FALSE(rowSpan({0, 10, 50, 20, 0, 0}, 9.5f, x0, x1));
    EXPECT_FALSE(rowSpan({0, 10, 50, 20, 0, 0}, 20.5f, x0, x1));
    EXPECT_TRUE(rowSpan({0, 10, 50, 20, 0, 0}, 10.5f, x0, x1));
    EXPECT_FALSE(rowSpan({0, 0, 0.3f, 10, 0, 0}, 5, x0, x1));  // thinner than a pixel centre
}

}  // namespace
}  // namespace engine
