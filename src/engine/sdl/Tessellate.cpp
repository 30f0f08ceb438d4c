/*
 * Computes the points of rounded rectangles and ellipses, appending them to the caller's list, and
 * the segment count that suits a radius in pixels.
 */
#include "engine/sdl/Tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

int arcSegments(float radiusPx) {
    // The negated test also catches NaN, which would otherwise reach the integer cast.
    if (!(radiusPx > 0)) return 1;
    // Radius 16 gives 4 * 1.5 = 6 segments and radius 100 gives 15; from 256 up the cap of 24
    // holds.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radiusPx) * 1.5f)), 2, 24);
}

void roundedRectOutline(const Rect& r, float radius, int segments, std::vector<Vec2>& out) {
    float rad = std::clamp(radius, 0.0f, std::min(r.size.width, r.size.height) / 2);
    segments = std::max(1, segments);
    // Corner centres, counter-clockwise from bottom-right, each with its start angle.
    const Vec2 centres[4] = {{r.maxX() - rad, r.minY() + rad},
                             {r.maxX() - rad, r.maxY() - rad},
                             {r.minX() + rad, r.maxY() - rad},
                             {r.minX() + rad, r.minY() + rad}};
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    for (int corner = 0; corner < 4; ++corner) {
        // The arcs start at -90, 0, 90 and 180 degrees. A zero radius still yields segments + 1
        // coinciding points per corner, so two outlines made with equal segments pair up point by
        // point.
        float start = (corner - 1) * kQuarter;
        for (int i = 0; i <= segments; ++i) {
            float t = start + kQuarter * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back({centres[corner].x + rad * std::cos(t), centres[corner].y + rad * std::sin(t)});
        }
    }
}

void ellipseOutline(const Rect& r, int segments, std::vector<Vec2>& out) {
    segments = std::max(3, segments);
    float cx = r.minX() + r.size.width / 2, cy = r.minY() + r.size.height / 2;
    float rx = r.size.width / 2, ry = r.size.height / 2;
    // Stops one step short of the full turn, so the first point is not repeated at the end.
    for (int i = 0; i < segments; ++i) {
        float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

Rect insetRect(const Rect& r, float inset) {
    // A width of 10 with inset 6 would be -2 and becomes 0.
    float w = std::max(0.0f, r.size.width - 2 * inset);
    float h = std::max(0.0f, r.size.height - 2 * inset);
    float cx = r.minX() + r.size.width / 2, cy = r.minY() + r.size.height / 2;
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace engine
