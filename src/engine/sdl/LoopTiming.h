#pragma once
// Pacing of the window loop: how long it may sleep waiting for input, and how
// far to step the game clock afterwards. Kept apart from SDL so it can be tested.

#include <optional>

namespace engine {

// Longest sleep of an idle loop, so that a missed wake-up costs at most this long.
inline constexpr double kMaxIdleWaitSeconds = 0.25;
// Longest step of a busy frame, so that a stall does not make animations jump.
inline constexpr double kMaxFrameStepSeconds = 0.1;

// Milliseconds to wait for input. A busy game gets its next frame as soon as one
// frame time has passed since the last step (0 when it already has); an idle one
// sleeps until the next delay is due, at most kMaxIdleWaitSeconds.
int loopWaitMillis(bool busy, double sinceLastStep, std::optional<double> nextDelay);

// Seconds to step the director after elapsed real seconds. Busy frames are
// clamped; an idle wait passes in full, so delays fire on time however long the
// loop slept.
double loopStepSeconds(double elapsed, bool wasBusy);

}  // namespace engine
