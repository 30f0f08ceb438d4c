#pragma once
// A texture as a widget holds it: the name, whether it is drawn as a nine-slice
// picture and its centre rectangle. Images, buttons, check boxes, bars and panel
// backgrounds share this so they draw and size textures alike.

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

struct TextureSlot {
    std::string name;  // empty: nothing is drawn
    bool nineSlice = false;
    // The stretchable centre in the picture's pixels, measured from its top-left
    // corner as picture editors give it; an empty rectangle stretches the middle third.
    Rect capCentre;

    // Draws the texture over dst; nothing when no name is set.
    void draw(Canvas& canvas, const Affine& m, const Rect& dst, const LookStyle& style) const;
    // The texture's own size, zero when unknown or unset.
    Size naturalSize() const;
};

// The style of a node's own texture this frame: the node's displayed colour and
// opacity as tint, its flips, and dimming.
LookStyle lookStyleOf(const Node& node, uint8_t opacity, Color3B color, bool dimmed);

// A node adopting a texture's own size: only while it has no size yet, so that a
// texture change never resizes a node that a layout sized.
void adoptTextureSize(Node& node, const TextureSlot& slot);

}  // namespace engine::ui
