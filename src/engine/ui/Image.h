#pragma once
// A picture by texture name, drawn through the theme: stretched over the node,
// or as a nine-slice picture; tinted by the node colour, mirrored by its flips,
// blended normally, additively or multiplied.

#include <string>

#include "engine/ui/TextureSlot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Image : public Widget {
public:
    using Ptr = std::shared_ptr<Image>;

    // An image of the texture; it takes the texture's own size.
    static Ptr create(const std::string& texture = {});
    const char* kind() const override { return "Image"; }

    // Shows another texture; the node keeps its size unless it had none.
    void loadTexture(const std::string& name);
    const std::string& texture() const { return slot_.name; }
    // Nine-slice drawing: the edges outside the centre keep their size.
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return slot_.nineSlice; }
    // The stretchable centre, in the picture's pixels from its top-left corner.
    void setCapInsets(Rect centre);
    Rect capInsets() const { return slot_.capCentre; }
    // Blending of picture files; drawn looks always blend normally (the canvas
    // blends shapes one way only).
    void setBlendMode(BlendMode mode);
    BlendMode blendMode() const { return blend_; }

    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;
    // Its look is drawn inside its rectangle; a kind made from it that draws more says so itself.
    bool drawsInsideBounds() const override;

protected:
    Node::Ptr cloneSelf() const override;

private:
    TextureSlot slot_;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine::ui
