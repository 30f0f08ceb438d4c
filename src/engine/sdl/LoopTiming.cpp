#include "engine/sdl/LoopTiming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace engine {

int loopWaitMillis(bool busy, double sinceLastStep, std::optional<double> nextDelay) {
    double seconds = kMaxIdleWaitSeconds;
    if (busy) {
        seconds = kFrameSeconds - sinceLastStep;
    } else if (nextDelay) {
        seconds = std::min(*nextDelay, kMaxIdleWaitSeconds);
    }
    if (!(seconds > 0)) return 0;
    // Rounded up: waking a millisecond early would only loop again without work.
    return static_cast<int>(std::ceil(seconds * 1000));
}

double loopStepSeconds(double elapsed, bool wasBusy) {
    if (!(elapsed > 0)) return 0;
    return wasBusy ? std::min(elapsed, kMaxFrameStepSeconds) : elapsed;
}

}  // namespace engine
