#include "engine/base/Resolution.h"

#include <cmath>

namespace engine {

Size designSizeForFrame(float frameW, float frameH) {
    if (!(frameW > 0) || !(frameH > 0) || !std::isfinite(frameW) || !std::isfinite(frameH)) {
        return kAuthoredDesignSize;
    }
    // In double so that a frame of exactly 7:10 compares equal to 0.7 and takes the narrow branch.
    const double ratio = static_cast<double>(frameW) / static_cast<double>(frameH);
    const double width = ratio > 0.7 ? 1296.0 : 1080.0;
    return {static_cast<float>(width), static_cast<float>(width * frameH / frameW)};
}

}  // namespace engine
