#pragma once
// Drawing a frame into a kept picture: what changed since the last frame decides
// whether the picture is drawn again whole, in a few rectangles, or not at all.
// The window and the off-screen renderer share it, so the frame benchmark
// measures the picture the window would draw.

#include <SDL.h>

#include <vector>

#include "engine/core/Dirty.h"
#include "engine/sdl/SdlCanvas.h"

namespace engine {

// What a frame draws: nothing, the whole picture (no areas), or some rectangles (pixels)
// that do not overlap.
struct FramePart {
    bool nothing = false;
    std::vector<SDL_Rect> areas;
};

// The part of a kept w x h picture that damage asks to be drawn again. The canvas
// must have begun at the picture's size.
FramePart framePart(const Damage& damage, const SdlCanvas& canvas, int w, int h);

// Draws the director's scene into the renderer's current target: the whole picture,
// cleared first, or only part's areas, each cleared and clipped to.
void drawScenePart(SDL_Renderer* renderer, SdlCanvas& canvas, Size design, int w, int h,
                   const FramePart& part);

}  // namespace engine
