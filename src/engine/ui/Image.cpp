/*
 * Keeps a picture's texture slot and blend mode, and draws the slot in the node's bounds. Setters
 * return early on an unchanged value, so only a real change marks the node dirty.
 */
#include "engine/ui/Image.h"

#include <typeinfo>

#include "engine/core/Dirty.h"

namespace engine::ui {

Image::Ptr Image::create(const std::string& texture) {
    auto img = std::make_shared<Image>();
    img->loadTexture(texture);
    return img;
}

// A picture's look changes only inside its rectangle (a first size comes
// through setContentSize, which redraws the whole).
void Image::loadTexture(const std::string& name) {
    if (name == slot_.name) return;
    slot_.name = name;
    // Needs the new name already in the slot, since the size is taken from it.
    adoptTextureSize(*this, slot_);
    markDirty(*this);
}

void Image::setScale9Enabled(bool on) {
    if (on == slot_.nineSlice) return;
    slot_.nineSlice = on;
    markDirty(*this);
}

void Image::setCapInsets(Rect centre) {
    if (centre == slot_.capCentre) return;
    slot_.capCentre = centre;
    markDirty(*this);
}

void Image::setBlendMode(BlendMode mode) {
    if (mode == blend_) return;
    blend_ = mode;
    markDirty(*this);
}

void Image::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    LookStyle style = lookStyleOf(*this, opacity, color, !isBright());
    style.blend = blend_;
    slot_.draw(canvas, m, localBounds(), style);
}

Node::Ptr Image::cloneSelf() const {
    auto img = std::make_shared<Image>();
    img->copyPropertiesFrom(*this);
    img->copyWidgetProperties(*this);
    // Copied whole instead of through loadTexture(), so the clone does not adopt the texture's
    // size afresh.
    img->slot_ = slot_;
    img->blend_ = blend_;
    return img;
}

bool Image::drawsInsideBounds() const {
    // Exact type on purpose: a derived class gets false unless it overrides this.
    return typeid(*this) == typeid(Image);
}

}  // namespace engine::ui
