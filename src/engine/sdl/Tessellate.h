#pragma once
// Outlines of the curved shapes the canvas fills, as point lists that become
// triangle fans (filled) or strips between two outlines (stroked).

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Segments for a quarter arc whose radius spans radiusPx pixels: enough to look
// round at that size, few enough for thousands of nodes.
int arcSegments(float radiusPx);

// Appends the outline of r with corners of the given radius (clamped to half the
// shorter side), counter-clockwise, segmentsPerCorner+1 points per corner.
void roundedRectOutline(const Rect& r, float radius, int segmentsPerCorner, std::vector<Vec2>& out);

// Appends segments points on the ellipse inscribed in r, counter-clockwise.
void ellipseOutline(const Rect& r, int segments, std::vector<Vec2>& out);

// r shrunk by inset on every side; a rectangle too small keeps its centre and becomes empty.
Rect insetRect(const Rect& r, float inset);

}  // namespace engine
