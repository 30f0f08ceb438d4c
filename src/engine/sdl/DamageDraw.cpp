#include "engine/sdl/DamageDraw.h"

#include "engine/core/Director.h"

namespace engine {
namespace {

long pixelsOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

SDL_Rect unitePixels(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Merges rectangles that overlap, or lie so close that one pass over both costs less
// than two over the tree, until none does.
void mergeNear(std::vector<SDL_Rect>& rects) {
    // A second pass walks the whole tree again: worth it only past this share of waste.
    constexpr long kWasteShare = 4;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const SDL_Rect u = unitePixels(rects[i], rects[j]);
                const long both = pixelsOf(rects[i]) + pixelsOf(rects[j]);
                if (SDL_HasIntersection(&rects[i], &rects[j]) ||
                    pixelsOf(u) * kWasteShare <= both * (kWasteShare + 1)) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
}

}  // namespace

FramePart framePart(const Damage& damage, const SdlCanvas& canvas, int w, int h) {
    // Past this share of the picture, drawing part of it saves too little to bother.
    constexpr long kWholeShare = 60;
    // Pixels added around a damaged area for antialiased and rounded edges.
    constexpr int kDamageMargin = 3;
    // More separate areas than this cost more tree walks than they save.
    constexpr size_t kMaxAreas = 8;
    const std::optional<std::vector<Rect>> areas = damagedAreas(damage);
    if (!areas) return {};
    const SDL_Rect screen{0, 0, w, h};
    FramePart part;
    for (const Rect& area : *areas) {
        if (area.size.width <= 0 || area.size.height <= 0) continue;
        const SDL_Rect grown = canvas.pixelArea(area, kDamageMargin);
        SDL_Rect clipped{0, 0, 0, 0};
        if (SDL_IntersectRect(&grown, &screen, &clipped)) part.areas.push_back(clipped);
    }
    // Nothing that shows changed (hidden, covered or off the picture): it stands as it is.
    if (part.areas.empty()) return {true, {}};
    mergeNear(part.areas);
    while (part.areas.size() > kMaxAreas) {
        part.areas[0] = unitePixels(part.areas[0], part.areas.back());
        part.areas.pop_back();
        mergeNear(part.areas);
    }
    long drawn = 0;
    for (const SDL_Rect& r : part.areas) drawn += pixelsOf(r);
    if (drawn * 100 >= static_cast<long>(w) * h * kWholeShare) part.areas.clear();
    return part;
}

void drawScenePart(SDL_Renderer* r, SdlCanvas& canvas, Size design, int w, int h, const FramePart& part) {
    // Cleared to black, as the window shows the bands beside the design.
    auto clear = [r](const SDL_Rect* area) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderSetClipRect(r, area);
        if (area)
            SDL_RenderFillRect(r, area);
        else
            SDL_RenderClear(r);
    };
    if (part.areas.empty()) {
        clear(nullptr);
        canvas.begin(design, w, h);
        director().draw(canvas);
        return;
    }
    for (const SDL_Rect& area : part.areas) {
        clear(&area);
        canvas.begin(design, w, h, &area);
        director().draw(canvas, canvas.designArea(area));
    }
}

}  // namespace engine
