#pragma once
// The design size the layouts are laid out in, chosen once from the device frame.

#include "engine/base/Geometry.h"

namespace engine {

// Size every scene and dialog layout is authored at (portrait).
inline constexpr Size kAuthoredDesignSize{1080, 1920};

// Design size for a frame of frameW x frameH pixels: wide frames (width/height above 0.7,
// e.g. tablets) get width 1296, narrower ones 1080; the height keeps the frame's ratio.
// A frame without a positive, finite width and height answers the authored size.
Size designSizeForFrame(float frameW, float frameH);

// Design size for a desktop window of windowW x windowH pixels, which can take any shape: the
// rule above at the window's ratio held between the authored phone (9:16) and a portrait
// tablet (3:4), so the layouts always get a portrait design; the window shows it whole, scaled
// to fit, with bands where it is wider or taller than that.
Size designSizeForWindow(float windowW, float windowH);

}  // namespace engine
