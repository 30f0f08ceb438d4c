/*
 * Checks the easing function as plain arithmetic, with no director or nodes. Properties shared by
 * groups of curves (exact ends, clamping, mirror and point symmetry) are tested in loops over
 * tables, and single sample values pin down the shape and constants of particular curves. A new
 * curve has to be added to the tables by hand where it belongs to such a group.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/actions/Easing.h"

using namespace engine;

namespace {

// The matching "In" curve of each "Out" curve, for the mirror check.
struct Mirror {
    Ease in, out;
};

// Covers the In and Out pairs. Linear and the InOut curves have no partner here.
constexpr Mirror kMirrors[] = {
    {Ease::SineIn, Ease::SineOut},       {Ease::QuadIn, Ease::QuadOut},   {Ease::CubicIn, Ease::CubicOut},
    {Ease::QuartIn, Ease::QuartOut},     {Ease::QuintIn, Ease::QuintOut}, {Ease::ExpoIn, Ease::ExpoOut},
    {Ease::CircIn, Ease::CircOut},       {Ease::BackIn, Ease::BackOut},   {Ease::BounceIn, Ease::BounceOut},
    {Ease::ElasticIn, Ease::ElasticOut},
};

// Curves made of two halves that meet at t = 0.5, used for the symmetry check.
constexpr Ease kInOuts[] = {Ease::SineInOut,  Ease::QuadInOut,  Ease::CubicInOut, Ease::QuartInOut,
                            Ease::QuintInOut, Ease::ExpoInOut,  Ease::CircInOut,  Ease::ElasticInOut,
                            Ease::BackInOut,  Ease::BounceInOut};

}  // namespace

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    std::set<Ease> seen;
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_TRUE(seen.insert(e).second) << "listed twice";
        // Compared exactly, not within a tolerance, since an eased action has to land on its
        // target value.
        EXPECT_EQ(ease(e, 0), 0.0f);
        EXPECT_EQ(ease(e, 1), 1.0f);
        // Times outside [0, 1] and NaN are clamped, never turned into NaN.
        EXPECT_EQ(ease(e, -0.5f), 0.0f);
        EXPECT_EQ(ease(e, 2), 1.0f);
        EXPECT_EQ(ease(e, std::nanf("")), 0.0f);
        for (float t = 0.05f; t < 1; t += 0.05f) EXPECT_TRUE(std::isfinite(ease(e, t))) << t;
    }
    // Together with the duplicate check this shows that kAllEases lists the whole enum. It relies
    // on the values counting up from 0 with BounceInOut as the last one, so an enumerator added
    // after it escapes this count.
    EXPECT_EQ(seen.size(), static_cast<size_t>(Ease::BounceInOut) + 1);
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease curve;
        float t, expected;
    };
    // Expected values follow from the formulas. QuadInOut at 0.25 is 2 * 0.25^2 = 0.125, and
    // QuartInOut at 0.75 is 1 - 8 * 0.25^4 = 0.96875. BounceOut is sampled at 0.5 and 0.9 to hit
    // two different arcs, and BounceIn at 0.5 is 1 - 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::SineIn, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::SineOut, 0.5f, std::sqrt(0.5f)},
        {Ease::QuadIn, 0.5f, 0.25f},
        {Ease::QuadOut, 0.5f, 0.75f},
        {Ease::QuadInOut, 0.25f, 0.125f},
        {Ease::CubicIn, 0.5f, 0.125f},
        {Ease::CubicOut, 0.5f, 0.875f},
        {Ease::CubicInOut, 0.25f, 0.0625f},
        {Ease::QuartIn, 0.5f, 0.0625f},
        {Ease::QuartInOut, 0.75f, 0.96875f},
        {Ease::QuintIn, 0.5f, 0.03125f},
        {Ease::QuintOut, 0.5f, 0.96875f},
        {Ease::ExpoIn, 0.5f, 0.03125f},
        {Ease::ExpoOut, 0.5f, 0.96875f},
        {Ease::CircIn, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::CircOut, 0.5f, std::sqrt(0.75f)},
        // Period 0.3: at t = 0.5 the wave sits at a sixth of its period.
        {Ease::ElasticIn, 0.5f, -0.015625f},
        {Ease::ElasticOut, 0.5f, 1.015625f},
        // Period 0.45 (a period of 0.3 would give -0.0078125 here).
        {Ease::ElasticInOut, 0.25f, 0.5f / 32 * 0.76604444f},
        // Overshoot 1.70158: about 10 % past the ends.
        {Ease::BackIn, 0.5f, -0.0876975f},
        {Ease::BackOut, 0.5f, 1.0876975f},
        {Ease::BounceOut, 0.5f, 0.765625f},
        {Ease::BounceIn, 0.5f, 0.234375f},
        {Ease::BounceOut, 0.9f, 0.988125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-5f) << "t=" << c.t;
    }
}

TEST(Easing, BackCurvesOvershootByTheirTenPercent) {
    // Starting from the curve's end values means that just a real overshoot moves them. BackIn is
    // lowest near t = 0.42, so steps of 0.001 come close enough for the tolerance.
    float lowest = 0, highest = 1;
    for (float t = 0; t <= 1; t += 0.001f) {
        lowest = std::min(lowest, ease(Ease::BackIn, t));
        highest = std::max(highest, ease(Ease::BackOut, t));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    EXPECT_NEAR(highest, 1.1f, 0.001f);
}

TEST(Easing, OutCurvesMirrorTheirInCurves) {
    for (const Mirror& m : kMirrors) {
        SCOPED_TRACE(static_cast<int>(m.out));
        // Out is In turned half round: QuadOut(0.3) = 1 - QuadIn(0.7) = 1 - 0.49 = 0.51.
        for (float t = 0.1f; t < 1; t += 0.1f) EXPECT_NEAR(ease(m.out, t), 1 - ease(m.in, 1 - t), 1e-5f) << t;
    }
}

TEST(Easing, InOutCurvesArePointSymmetricAboutTheMiddle) {
    for (Ease e : kInOuts) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
        // Stops before the middle because each t is paired with 1 - t, which covers the upper
        // half.
        for (float t = 0.05f; t < 0.5f; t += 0.05f)
            EXPECT_NEAR(ease(e, t) + ease(e, 1 - t), 1.0f, 1e-5f) << t;
    }
}
