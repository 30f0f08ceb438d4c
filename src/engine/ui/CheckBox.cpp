/*
 * Keeps an on/off flag and draws it as a background with a tick over it. A tap arrives in
 * onTapped(), which flips the flag through setSelected() and then tells the listener; draw() reads
 * the flag later. Background and tick choose their disabled look separately, so one can have its
 * own texture while the other is dimmed.
 */
#include "engine/ui/CheckBox.h"

#include "engine/core/Dirty.h"

namespace engine::ui {

CheckBox::Ptr CheckBox::create(const std::string& background, const std::string& cross) {
    auto c = std::make_shared<CheckBox>();
    c->loadTextureBackground(background);
    c->loadTextureFrontCross(cross);
    return c;
}

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

void CheckBox::loadTextureBackground(const std::string& name) {
    back_.name = name;
    adoptTextureSize(*this, back_);
    markDirty(*this);
}

void CheckBox::loadTextureBackgroundSelected(const std::string& name) {
    backPressed_.name = name;
    markDirty(*this);
}

void CheckBox::loadTextureFrontCross(const std::string& name) {
    cross_.name = name;
    markDirty(*this);
}

void CheckBox::loadTextureBackgroundDisabled(const std::string& name) {
    backDisabled_.name = name;
    markDirty(*this);
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name) {
    crossDisabled_.name = name;
    markDirty(*this);
}

void CheckBox::setSelected(bool on) {
    if (on == selected_) return;
    selected_ = on;
    markDirty(*this);
}

void CheckBox::onTapped() {
    auto keep = weak_from_this().lock();  // listeners may drop the last owner
    setSelected(!selected_);
    if (onEvent_) {
        // The call goes through a copy, because a listener may replace onEvent_ while it runs and
        // would otherwise destroy the function being executed.
        auto fn = onEvent_;
        fn(this, selected_ ? CheckBoxEvent::Selected : CheckBoxEvent::Unselected);
    }
    Widget::onTapped();
}

void CheckBox::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    bool off = !isBright() || !isEnabled();
    LookStyle style = lookStyleOf(*this, opacity, color, false);
    const TextureSlot* back = &back_;
    const TextureSlot* cross = &cross_;
    LookStyle backStyle = style, crossStyle = style;
    // A pressed background wins over the disabled one. The tick has no pressed texture, so it
    // follows only the off state.
    if (isHighlighted() && !backPressed_.name.empty()) {
        back = &backPressed_;
    } else if (off) {
        if (!backDisabled_.name.empty())
            back = &backDisabled_;
        else
            backStyle.dimmed = true;
    }
    if (off) {
        if (!crossDisabled_.name.empty())
            cross = &crossDisabled_;
        else
            crossStyle.dimmed = true;
    }
    back->draw(canvas, m, localBounds(), backStyle);
    if (selected_) cross->draw(canvas, m, localBounds(), crossStyle);
}

Node::Ptr CheckBox::cloneSelf() const {
    auto c = std::make_shared<CheckBox>();
    c->copyPropertiesFrom(*this);
    c->copyWidgetProperties(*this);
    c->back_ = back_;
    c->backPressed_ = backPressed_;
    c->cross_ = cross_;
    c->backDisabled_ = backDisabled_;
    c->crossDisabled_ = crossDisabled_;
    c->selected_ = selected_;
    // The clone shares the listener's behaviour: its taps call a copy of the same function, with
    // the clone as the first argument.
    c->onEvent_ = onEvent_;
    return c;
}

}  // namespace engine::ui
