#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/sdl/LoopTiming.h"

namespace engine {
namespace {

TEST(LoopTiming, WaitFollowsWorkAndDelays) {
    const double frame = frameSecondsFor(60);
    struct Case {
        bool busy;
        double sinceLastStep;
        std::optional<double> nextDelay;
        int expectedMs;
    };
    const Case cases[] = {
        {true, 0.0, std::nullopt, 17},    // busy: the rest of one frame
        {true, 0.020, std::nullopt, 0},   // busy and late: at once
        {true, 0.0, 5.0, 17},             // a far delay does not slow a busy loop
        {false, 0.1, std::nullopt, 250},  // idle: capped sleep
        {false, 0.1, 0.04, 40},           // idle: until the delay is due
        {false, 0.1, 0.0004, 1},          // rounded up, never a spin
        {false, 0.1, 0.0, 0},             // a delay due now
        {false, 0.1, 30.0, 250},          // capped
        {false, 0.005, 0.0, 12},          // due, but the frame after the last one is not
        {false, 0.0, 0.0004, 17},         // nothing wakes sooner than one frame
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loopWaitMillis(c.busy, c.sinceLastStep, c.nextDelay, frame), c.expectedMs)
            << "busy " << c.busy << " since " << c.sinceLastStep << " delay " << c.nextDelay.value_or(-1);
    }
}

// However fast input arrives, frames come at most once per display refresh,
// 60 a second where the display does not say its rate.
TEST(LoopTiming, FramesComeAtMostOncePerRefresh) {
    EXPECT_DOUBLE_EQ(frameSecondsFor(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(frameSecondsFor(-5), 1.0 / 60);
    EXPECT_DOUBLE_EQ(frameSecondsFor(144), 1.0 / 144);
    EXPECT_FALSE(frameDue(0.0, 1.0 / 60));
    EXPECT_FALSE(frameDue(0.010, 1.0 / 60));
    EXPECT_TRUE(frameDue(0.016, 1.0 / 60));
    EXPECT_TRUE(frameDue(0.5, 1.0 / 60));
    EXPECT_FALSE(frameDue(0.005, 1.0 / 144));
    EXPECT_TRUE(frameDue(0.007, 1.0 / 144));
}

TEST(LoopTiming, BusyStepsAreClampedIdleWaitsPassInFull) {
    EXPECT_DOUBLE_EQ(loopStepSeconds(0.016, true), 0.016);
    EXPECT_DOUBLE_EQ(loopStepSeconds(2.0, true), kMaxFrameStepSeconds);
    // A delay of 2 s must fire after 2 s of sleeping, not after 2 s of clamped steps.
    EXPECT_DOUBLE_EQ(loopStepSeconds(0.25, false), 0.25);
    EXPECT_DOUBLE_EQ(loopStepSeconds(-1.0, false), 0.0);
}

}  // namespace
}  // namespace engine
