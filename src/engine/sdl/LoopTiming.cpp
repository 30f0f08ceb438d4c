#include "engine/sdl/LoopTiming.h"

#include <algorithm>
#include <cmath>

namespace engine {

double frameSecondsFor(int refreshHz) {
    return 1.0 / (refreshHz > 0 ? refreshHz : kDefaultRefreshHz);
}

int loopWaitMillis(bool busy, double sinceLastStep, std::optional<double> nextDelay, double frameSeconds) {
    double seconds = kMaxIdleWaitSeconds;
    if (busy) {
        seconds = 0;
    } else if (nextDelay) {
        seconds = std::min(*nextDelay, kMaxIdleWaitSeconds);
    }
    // Nothing runs before the frame time is up, so waking sooner would only spin.
    seconds = std::max(seconds, frameSeconds - sinceLastStep);
    if (!(seconds > 0)) return 0;
    // Rounded up: waking a millisecond early would only loop again without work.
    return static_cast<int>(std::ceil(seconds * 1000));
}

bool frameDue(double sinceLastStep, double frameSeconds) {
    // A millisecond of slack: the wait is rounded to whole milliseconds.
    return sinceLastStep + 0.001 >= frameSeconds;
}

double loopStepSeconds(double elapsed, bool wasBusy) {
    if (!(elapsed > 0)) return 0;
    return wasBusy ? std::min(elapsed, kMaxFrameStepSeconds) : elapsed;
}

}  // namespace engine
