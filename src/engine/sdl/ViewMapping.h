#pragma once
// How design space (y up, origin bottom-left) lands on a pixel area (y down):
// scaled uniformly to fit whole inside the area, centred across and held to the top, so
// nothing of the design is cropped; an area of another shape keeps plain bands beside or
// below it.

#include "engine/base/Geometry.h"

namespace engine {

struct ViewMapping {
    Size design;
    int pixelW = 0, pixelH = 0;
    float scale = 1;                 // pixels per design unit
    float offsetX = 0, offsetY = 0;  // pixel position of the design's top-left corner

    // The mapping that fits the design into pixelW x pixelH; a degenerate design
    // or area maps 1:1 so that nothing divides by zero.
    static ViewMapping fit(Size design, int pixelW, int pixelH);

    // A design point in pixels, and back.
    Vec2 toPixel(Vec2 designPoint) const;
    Vec2 toDesign(Vec2 pixelPoint) const;
    // The same mapping as a transform, to chain after a node's transform.
    Affine designToPixel() const;
    // Whether a pixel lies on the design rather than on a band beside or below it.
    bool onDesign(Vec2 pixelPoint) const;
};

}  // namespace engine
