/*
 * Turns an icon's path markup into an SVG document and has the canvas draw it. drawIcon() fits the
 * shape into a box and passes a callback, through which iconDocument() builds the markup for the
 * pixel size the canvas asks for. The icon's colour is written into the markup, while the look's
 * effects travel in the image style.
 */
#include "engine/ui/IconDraw.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Icons.h"

namespace engine::ui {
namespace {

std::string hex(Color4B c) {
    // Seven characters and the terminator fill the buffer exactly. Alpha is left out.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

Rect iconBox(const Rect& dst, bool alone) {
    const float share = alone ? 0.92f : 0.62f;
    const float side = std::min(dst.size.width, dst.size.height) * share;
    // The box is a centred square on the shorter side: alone in 100 x 60 the side is 55.2,
    // starting 22.4 across and 2.4 down.
    return {dst.minX() + (dst.size.width - side) / 2, dst.minY() + (dst.size.height - side) / 2, side, side};
}

std::string iconDocument(const IconShape& shape, Color4B c, int width, int height) {
    // The set's paths are filled with "currentColor", which the rasteriser does not know:
    // the colour is written into the markup itself.
    std::string body = shape.body;
    const std::string colour = hex(c);
    for (size_t at = body.find("currentColor"); at != std::string::npos; at = body.find("currentColor", at)) {
        // 12 is the length of "currentColor"; the search resumes behind the inserted colour.
        body.replace(at, 12, colour);
        at += colour.size();
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"" + number(shape.left) + " " + number(shape.top) + " " +
           number(shape.width) + " " + number(shape.height) + "\" fill=\"" + colour + "\">" + body + "</svg>";
}

const IconShape* iconShape(const IconRef& ref) {
    const IconSet* set = icons::set();
    return set ? set->find(ref.icon) : nullptr;
}

void drawIcon(Canvas& canvas, const Affine& m, const IconRef& ref, const IconShape& shape, const Rect& box,
              const LookStyle& style) {
    if (box.size.width <= 0 || box.size.height <= 0) return;
    // Fit the icon's own proportions inside the box.
    const float scale = std::min(box.size.width / shape.width, box.size.height / shape.height);
    // A 24 x 12 shape in a 48 x 48 box gets scale min(2, 4) = 2, so it is drawn 48 x 24 and starts
    // 12 down. The shape's sides must be positive, which IconSet::find() checks.
    const float w = shape.width * scale, h = shape.height * scale;
    const Rect at{box.minX() + (box.size.width - w) / 2, box.minY() + (box.size.height - h) / 2, w, h};
    ImageStyle is;
    is.tint = shade({255, 255, 255, 255}, style);
    is.blend = style.blend;
    is.flipX = style.flipX;
    is.flipY = style.flipY;
    // The markup depends on icon and colour, so the id carries both; the same icon in two colours
    // must not share one id.
    const std::string id = ref.icon + hex(ref.tint);
    canvas.drawSvg(
        m, id, [&](int pw, int ph) { return iconDocument(shape, ref.tint, pw, ph); }, at, is);
}

}  // namespace engine::ui
