#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/sdl/LoopTiming.h"

namespace engine {
namespace {

TEST(LoopTiming, WaitFollowsWorkAndDelays) {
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
        {false, 0.0, std::nullopt, 250},  // idle: capped sleep
        {false, 0.0, 0.04, 40},           // idle: until the delay is due
        {false, 0.0, 0.0004, 1},          // rounded up, never a spin
        {false, 0.0, 0.0, 0},             // a delay due now
        {false, 0.0, 30.0, 250},          // capped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loopWaitMillis(c.busy, c.sinceLastStep, c.nextDelay), c.expectedMs)
            << "busy " << c.busy << " since " << c.sinceLastStep << " delay " << c.nextDelay.value_or(-1);
    }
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
