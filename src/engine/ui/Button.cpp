/*
 * Turns a button's state into one texture draw and, when there is a title, one text draw over it.
 * The setters here store a value in the three texture slots or the title fields and mark the node
 * dirty; draw() later reads those fields together with the bright, enabled and highlighted state.
 * cloneSelf() lists the same fields by hand, so a field added to the class has to be added there
 * as well.
 */
#include "engine/ui/Button.h"

#include "engine/core/Dirty.h"

namespace engine::ui {
namespace {

// A pressed look made from the normal texture when there is no pressed one.
constexpr Color3B kPressedShade{200, 200, 200};

// Multiplies two channels as fractions of 255, rounding to nearest: 130 * 200 gives (26000 + 127)
// / 255 = 102, where plain division would give 101. 255 leaves the other value unchanged. Both
// inputs must lie in 0..255 for the result to fit the cast.
uint8_t mul8(int a, int b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

Button::Ptr Button::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
    auto b = std::make_shared<Button>();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    normal_.name = name;
    // Only the normal texture can give the button a size. The name is stored first because the
    // slot itself is passed on.
    adoptTextureSize(*this, normal_);
    markDirty(*this);
}

void Button::loadTexturePressed(const std::string& name) {
    pressed_.name = name;
    markDirty(*this);
}

void Button::loadTextureDisabled(const std::string& name) {
    disabled_.name = name;
    markDirty(*this);
}

void Button::setScale9Enabled(bool on) {
    normal_.nineSlice = pressed_.nineSlice = disabled_.nineSlice = on;
    markDirty(*this);
}

void Button::setCapInsets(Rect centre) {
    normal_.capCentre = pressed_.capCentre = disabled_.capCentre = centre;
    markDirty(*this);
}

void Button::setTitleText(std::string utf8) {
    title_ = std::move(utf8);
    markDirty(*this);
}

void Button::setTitleColor(Color3B c) {
    titleColor_ = c;
    markDirty(*this);
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    markDirty(*this);
}

void Button::setTitleFontName(std::string font) {
    titleFont_ = std::move(font);
    markDirty(*this);
}

TextStyle Button::titleStyle() const {
    TextStyle s;
    s.font = titleFont_;
    s.size = titleSize_;
    // The grey replaces the title colour instead of mixing with it, and titleColor_ keeps its
    // value for when the button is bright again.
    Color3B c = isBright() && isEnabled() ? titleColor_ : kDimTitleColor;
    s.color = {c.r, c.g, c.b, 255};
    s.hAlign = TextStyle::HAlign::Center;
    s.vAlign = TextStyle::VAlign::Center;
    return s;
}

void Button::draw(Canvas& canvas, const Affine& base, uint8_t opacity, Color3B color) {
    Affine m = base;
    Size size = contentSize();
    if (isHighlighted() && zoomOnPress_) {
        float z = 1 + zoomDelta_, cx = size.width / 2, cy = size.height / 2;
        // The shift keeps the centre in place: with width 100 and a delta of 0.1, z is 1.1 and the
        // shift is 50 - 55 = -5, so the edges land at -5 and 105. Only the drawing grows;
        // contentSize() is untouched.
        m = base * Affine{z, 0, 0, z, cx - z * cx, cy - z * cy};
    }
    bool off = !isBright() || !isEnabled();
    // Pressed wins, so a dimmed button still answers a finger visibly.
    const TextureSlot* slot = &normal_;
    LookStyle style = lookStyleOf(*this, opacity, color, false);
    if (isHighlighted()) {
        if (!pressed_.name.empty()) {
            slot = &pressed_;
        } else {
            // A white tint becomes 200 in each channel, and alpha is kept so that opacity is not
            // changed by the press.
            style.tint = {mul8(style.tint.r, kPressedShade.r), mul8(style.tint.g, kPressedShade.g),
                          mul8(style.tint.b, kPressedShade.b), style.tint.a};
        }
    } else if (off) {
        if (!disabled_.name.empty())
            slot = &disabled_;
        else
            style.dimmed = true;
    }
    slot->draw(canvas, m, localBounds(), style);

    if (title_.empty()) return;
    TextStyle ts = titleStyle();
    // The title takes the colour handed to draw() as the textures do: grey 119 under 128 becomes
    // 60. The alpha of 255 from titleStyle() is then replaced by the opacity.
    ts.color.r = mul8(ts.color.r, color.r);
    ts.color.g = mul8(ts.color.g, color.g);
    ts.color.b = mul8(ts.color.b, color.b);
    ts.color.a = opacity;
    canvas.drawText(m, title_, localBounds(), ts);
}

Node::Ptr Button::cloneSelf() const {
    auto b = std::make_shared<Button>();
    b->copyPropertiesFrom(*this);
    b->copyWidgetProperties(*this);
    b->normal_ = normal_;
    b->pressed_ = pressed_;
    b->disabled_ = disabled_;
    b->title_ = title_;
    b->titleColor_ = titleColor_;
    b->titleSize_ = titleSize_;
    b->titleFont_ = titleFont_;
    b->zoomOnPress_ = zoomOnPress_;
    b->zoomDelta_ = zoomDelta_;
    return b;
}

}  // namespace engine::ui
