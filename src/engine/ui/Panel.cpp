/*
 * Stores the background and clipping settings and marks the node dirty on each change. draw()
 * paints the colour first and the picture over it, both across the panel's rectangle;
 * pushChildClip() applies the same rectangle to the children.
 */
#include "engine/ui/Panel.h"

#include <typeinfo>

#include "engine/core/Dirty.h"

namespace engine::ui {
namespace {

Color4B withAlpha(Color3B c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

}  // namespace

// The flat colour and the gradient are stored apart, so switching the type loses neither.
void Panel::setBackgroundColorType(BackgroundType type) {
    bgType_ = type;
    markDirty(*this);
}

void Panel::setBackgroundColor(Color3B c) {
    bgColor_ = c;
    markDirty(*this);
}

void Panel::setBackgroundGradient(Color3B top, Color3B bottom) {
    gradTop_ = top;
    gradBottom_ = bottom;
    markDirty(*this);
}

void Panel::setBackgroundColorOpacity(uint8_t o) {
    bgOpacity_ = o;
    markDirty(*this);
}

// Leaves the panel's size alone, unlike a loading bar's loadTexture(): the picture is fitted to
// the panel.
void Panel::setBackgroundImage(const std::string& name) {
    bgImage_.name = name;
    markDirty(*this);
}

void Panel::setBackgroundImageScale9Enabled(bool on) {
    bgImage_.nineSlice = on;
    markDirty(*this);
}

void Panel::setBackgroundImageCapInsets(Rect centre) {
    bgImage_.capCentre = centre;
    markDirty(*this);
}

void Panel::setClippingEnabled(bool on) {
    clipping_ = on;
    markDirty(*this);
}

// A true result means that a clip was pushed and is still in force on return; with false there is
// nothing to pop.
bool Panel::pushChildClip(Canvas& canvas, const Affine& m) {
    if (!clipping_) return false;
    canvas.pushClip(m, localBounds());
    return true;
}

void Panel::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    LookStyle style = lookStyleOf(*this, opacity, color, !isBright());
    if (bgType_ != BackgroundType::None) {
        ThemeLook look;
        look.nineSlice = true;
        uint8_t a = bgOpacity_;  // the node's opacity comes in through the tint
        if (bgType_ == BackgroundType::Solid) {
            look.fill = withAlpha(bgColor_, a);
        } else {
            look.gradientTop = withAlpha(gradTop_, a);
            look.gradientBottom = withAlpha(gradBottom_, a);
        }
        // Panel colours are not mirrored: a flip mirrors pictures only.
        LookStyle flat = style;
        // Changed on a copy, since the picture below still needs the flips in style.
        flat.flipX = flat.flipY = false;
        drawLook(canvas, m, look, localBounds(), flat);
    }
    bgImage_.draw(canvas, m, localBounds(), style);
}

Node::Ptr Panel::cloneSelf() const {
    auto p = Panel::create();
    p->copyPropertiesFrom(*this);
    p->copyWidgetProperties(*this);
    p->copyPanelProperties(*this);
    return p;
}

// Subclasses such as ListView and PageView call this from their own cloneSelf(), so a property
// added to Panel has to be copied here or their clones lose it too.
void Panel::copyPanelProperties(const Panel& o) {
    bgType_ = o.bgType_;
    bgColor_ = o.bgColor_;
    gradTop_ = o.gradTop_;
    gradBottom_ = o.gradBottom_;
    bgOpacity_ = o.bgOpacity_;
    bgImage_ = o.bgImage_;
    clipping_ = o.clipping_;
}

bool Panel::drawsInsideBounds() const {
    return typeid(*this) == typeid(Panel);
}

// Answers for exactly this type, as a subclass may draw differently. A gradient is not reported
// even at full opacity. The picture needs no check, being drawn over a colour that already covers
// the rectangle.
std::optional<Rect> Panel::opaqueArea() const {
    // Dimmed, the look is tinted and may let through what lies behind.
    if (typeid(*this) != typeid(Panel) || bgType_ != BackgroundType::Solid || bgOpacity_ < 255 || !isBright())
        return std::nullopt;
    return localBounds();
}

}  // namespace engine::ui
