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

Size designSizeForWindow(float windowW, float windowH) {
    if (!(windowW > 0) || !(windowH > 0) || !std::isfinite(windowW) || !std::isfinite(windowH)) {
        return kAuthoredDesignSize;
    }
    // Narrower than the authored frame, the layouts would open an empty band under their top
    // bar; wider than a portrait tablet (3:4), they would lose their lower rows.
    const double ratio = static_cast<double>(windowW) / static_cast<double>(windowH);
    if (ratio < kAuthoredDesignSize.width / kAuthoredDesignSize.height) return kAuthoredDesignSize;
    if (ratio > 0.75) return designSizeForFrame(3, 4);
    return designSizeForFrame(windowW, windowH);
}

}  // namespace engine
