#pragma once
// Upright shapes as runs of whole-pixel rectangles. The software renderer fills
// rectangles many times faster than it rasterizes triangles, and rows never
// overlap, so translucent shapes blend each pixel once.

#include <SDL.h>

#include <vector>

namespace engine {

// A rounded rectangle in pixel space (y down) with corner radii rx, ry; an
// ellipse is one whose radii are half its sides, a plain rectangle has 0.
struct PixelRoundRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float rx = 0, ry = 0;
};

// Columns [x0, x1) whose centres lie inside shape on the pixel row whose centre
// is at yc; false when the row misses the shape.
bool rowSpan(const PixelRoundRect& shape, float yc, int& x0, int& x1);

// Appends the rows covered by outer and not by inner (when given) as
// rectangles; equal runs on consecutive rows are merged into one.
void appendSpans(const PixelRoundRect& outer, const PixelRoundRect* inner, std::vector<SDL_Rect>& out);

}  // namespace engine
