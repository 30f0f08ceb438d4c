/*
 * Fits a design into a pixel area and converts points both ways, flipping y between the two
 * spaces.
 */
#include "engine/sdl/ViewMapping.h"

#include <algorithm>

namespace engine {

ViewMapping ViewMapping::fit(Size design, int pixelW, int pixelH) {
    ViewMapping v;
    v.design = design;
    v.pixelW = pixelW;
    v.pixelH = pixelH;
    if (design.width > 0 && design.height > 0 && pixelW > 0 && pixelH > 0) {
        // A 400 x 300 design in 1000 x 600 pixels has ratios 2.5 and 2, so scale is 2 and offsetX
        // is (1000 - 800) / 2 = 100.
        v.scale = std::min(pixelW / design.width, pixelH / design.height);
    }
    v.offsetX = (pixelW - design.width * v.scale) / 2;
    return v;
}

Vec2 ViewMapping::toPixel(Vec2 p) const {
    return {offsetX + p.x * scale, offsetY + (design.height - p.y) * scale};
}

Vec2 ViewMapping::toDesign(Vec2 p) const {
    return {(p.x - offsetX) / scale, design.height - (p.y - offsetY) / scale};
}

Affine ViewMapping::designToPixel() const {
    // This is toPixel multiplied out, so the two must change together.
    return {scale, 0, 0, -scale, offsetX, offsetY + design.height * scale};
}

bool ViewMapping::onDesign(Vec2 p) const {
    const Vec2 d = toDesign(p);
    return d.x >= 0 && d.y >= 0 && d.x <= design.width && d.y <= design.height;
}

}  // namespace engine
