#pragma once
// Pacing of the window loop: how long it may sleep waiting for input, and how
// far to step the game clock afterwards. Kept apart from SDL so it can be tested.

#include <optional>

namespace engine {

// Longest sleep of an idle loop, so that a missed wake-up costs at most this long.
inline constexpr double kMaxIdleWaitSeconds = 0.25;
// Longest step of a busy frame, so that a stall does not make animations jump.
inline constexpr double kMaxFrameStepSeconds = 0.1;
// The frame time where the display does not say its refresh rate.
inline constexpr double kDefaultRefreshHz = 60;

// One frame of a display refreshing refreshHz times a second (60 when unknown).
double frameSecondsFor(int refreshHz);

// Milliseconds to wait for input. A frame comes at most once per frameSeconds:
// a busy game (running work or a picture waiting to be drawn) gets its next one
// as soon as one frame time has passed since the last step; an idle one sleeps
// until the next delay is due, at most kMaxIdleWaitSeconds.
int loopWaitMillis(bool busy, double sinceLastStep, std::optional<double> nextDelay, double frameSeconds);

// Whether a frame (a step and, if anything changed, a draw) may run now: never
// sooner than one frame time after the last one, however fast input arrives.
bool frameDue(double sinceLastStep, double frameSeconds);

// Seconds to step the director after elapsed real seconds. Busy frames are
// clamped; an idle wait passes in full, so delays fire on time however long the
// loop slept.
double loopStepSeconds(double elapsed, bool wasBusy);

}  // namespace engine
