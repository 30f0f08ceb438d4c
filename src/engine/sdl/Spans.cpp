#include "engine/sdl/Spans.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adds a run on row y, growing an equal run of the row above when there is one
// among the last two (a ring has two runs per row).
void addRun(int x0, int x1, int y, std::vector<SDL_Rect>& out, size_t rowStart) {
    if (x1 <= x0) return;
    for (size_t i = out.size(); i > rowStart && i + 2 > out.size(); --i) {
        SDL_Rect& r = out[i - 1];
        if (r.x == x0 && r.w == x1 - x0 && r.y + r.h == y) {
            ++r.h;
            return;
        }
    }
    out.push_back({x0, y, x1 - x0, 1});
}

}  // namespace

bool rowSpan(const PixelRoundRect& s, float yc, int& x0, int& x1) {
    if (yc < s.top || yc >= s.bottom) return false;
    float rx = std::clamp(s.rx, 0.0f, (s.right - s.left) / 2);
    float ry = std::clamp(s.ry, 0.0f, (s.bottom - s.top) / 2);
    float inset = 0;
    if (ry > 0 && rx > 0) {
        float dy = 0;
        if (yc < s.top + ry) dy = s.top + ry - yc;
        if (yc > s.bottom - ry) dy = yc - (s.bottom - ry);
        float t = std::min(1.0f, dy / ry);
        inset = rx - rx * std::sqrt(1 - t * t);
    }
    x0 = static_cast<int>(std::lround(s.left + inset));
    x1 = static_cast<int>(std::lround(s.right - inset));
    return x1 > x0;
}

void appendSpans(const PixelRoundRect& outer, const PixelRoundRect* inner, std::vector<SDL_Rect>& out) {
    const int y0 = static_cast<int>(std::lround(outer.top)), y1 = static_cast<int>(std::lround(outer.bottom));
    // Runs of earlier shapes are never merged with this one's.
    size_t floor = out.size();
    for (int y = y0; y < y1; ++y) {
        const float yc = y + 0.5f;
        int a0 = 0, a1 = 0;
        if (!rowSpan(outer, yc, a0, a1)) continue;
        int b0 = 0, b1 = 0;
        if (inner && rowSpan(*inner, yc, b0, b1) && b0 < b1) {
            addRun(a0, std::min(b0, a1), y, out, floor);
            addRun(std::max(b1, a0), a1, y, out, floor);
        } else {
            addRun(a0, a1, y, out, floor);
        }
    }
}

}  // namespace engine
