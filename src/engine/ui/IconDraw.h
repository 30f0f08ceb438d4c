#pragma once
// Drawing one icon of the set: its path data becomes a small SVG document in
// the icon's colour, which the canvas rasterises at the size it takes on screen.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"
#include "engine/ui/IconMap.h"
#include "engine/ui/IconSet.h"
#include "engine/ui/ThemeLook.h"

namespace engine::ui {

// Where an icon sits in a node's rectangle: alone it fills it (a thin margin kept);
// over a look it takes the middle, where the look's caption would be.
Rect iconBox(const Rect& dst, bool alone);

// The SVG document of a shape filled with colour c, sized width x height pixels.
std::string iconDocument(const IconShape& shape, Color4B c, int width, int height);

// The drawing of ref's icon in the installed set; null without the set or when it lacks the icon.
const IconShape* iconShape(const IconRef& ref);

// Draws shape (ref's icon) in ref's colour centred in box, keeping its proportions.
void drawIcon(Canvas& canvas, const Affine& m, const IconRef& ref, const IconShape& shape, const Rect& box,
              const LookStyle& style);

}  // namespace engine::ui
