/*
 * Draws a widget's named texture through the current theme, whole or as nine slices, and supplies
 * its natural size and the style to draw it with. The theme is looked up on each call, so a
 * replaced theme shows at the next draw.
 */
#include "engine/ui/TextureSlot.h"

namespace engine::ui {

void TextureSlot::draw(Canvas& canvas, const Affine& m, const Rect& dst, const LookStyle& style) const {
    if (name.empty()) return;
    const Theme& t = theme();
    if (!nineSlice) return t.draw(canvas, m, name, dst, style);
    Size full = t.naturalSize(name);
    // Without a centre the middle third stretches, which suits a picture sliced blind.
    CapInsets in{full.width / 3, full.width / 3, full.height / 3, full.height / 3};
    // The centre's y counts down from the picture's top, so minY is the top inset. In a picture 60
    // high, a centre from 10 to 40 leaves insets of 10 and 20.
    if (capCentre.size.width > 0 || capCentre.size.height > 0) {
        in.left = capCentre.minX();
        in.top = capCentre.minY();
        in.right = full.width - capCentre.maxX();
        in.bottom = full.height - capCentre.maxY();
    }
    t.drawSliced(canvas, m, name, dst, in, style);
}

Size TextureSlot::naturalSize() const {
    return name.empty() ? Size{} : theme().naturalSize(name);
}

LookStyle lookStyleOf(const Node& node, uint8_t opacity, Color3B color, bool dimmed) {
    LookStyle s;
    s.tint = {color.r, color.g, color.b, opacity};
    s.dimmed = dimmed;
    s.flipX = node.flippedX();
    s.flipY = node.flippedY();
    return s;
}

void adoptTextureSize(Node& node, const TextureSlot& slot) {
    if (node.contentSize() != Size{}) return;
    Size s = slot.naturalSize();
    if (s.width > 0 && s.height > 0) node.setContentSize(s);
}

}  // namespace engine::ui
