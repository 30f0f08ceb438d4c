#include "engine/ui/Image.h"

#include "engine/core/Dirty.h"

namespace engine::ui {

Image::Ptr Image::create(const std::string& texture) {
    auto img = std::make_shared<Image>();
    img->loadTexture(texture);
    return img;
}

void Image::loadTexture(const std::string& name) {
    slot_.name = name;
    adoptTextureSize(*this, slot_);
    markDirty();
}

void Image::setScale9Enabled(bool on) {
    slot_.nineSlice = on;
    markDirty();
}

void Image::setCapInsets(Rect centre) {
    slot_.capCentre = centre;
    markDirty();
}

void Image::setBlendMode(BlendMode mode) {
    blend_ = mode;
    markDirty();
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
    img->slot_ = slot_;
    img->blend_ = blend_;
    return img;
}

}  // namespace engine::ui
