/*
 * Records the bar's look in a texture slot, a percentage and a direction, and marks the node dirty
 * when they are set; draw() works out the filled rectangle from them anew each time.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Dirty.h"

namespace engine::ui {

LoadingBar::Ptr LoadingBar::create(const std::string& texture, float percent) {
    auto bar = std::make_shared<LoadingBar>();
    bar->loadTexture(texture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(const std::string& name) {
    slot_.name = name;
    adoptTextureSize(*this, slot_);
    markDirty(*this);
}

void LoadingBar::setPercent(float percent) {
    // Not-a-number is caught first because clamping lets it through, and it would never equal
    // percent_ in the check below.
    float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    if (p == percent_) return;
    percent_ = p;
    markDirty(*this);
}

void LoadingBar::setDirection(Direction d) {
    direction_ = d;
    markDirty(*this);
}

void LoadingBar::setScale9Enabled(bool on) {
    slot_.nineSlice = on;
    markDirty(*this);
}

void LoadingBar::setCapInsets(Rect centre) {
    slot_.capCentre = centre;
    markDirty(*this);
}

void LoadingBar::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    Size s = contentSize();
    float w = s.width * percent_ / 100;
    if (w <= 0 || s.height <= 0) return;
    // At 25 percent of a width of 200, w is 50; filling from the right starts at x = 150, from the
    // left at 0.
    float x = direction_ == Direction::Left ? 0 : s.width - w;
    Rect filled{x, 0, w, s.height};
    LookStyle style = lookStyleOf(*this, opacity, color, !isBright());
    if (slot_.nineSlice) return slot_.draw(canvas, m, filled, style);
    // The picture is laid out over the whole bar and clipped to the fill, so it keeps its
    // proportions as the percentage changes. The clip must be popped again.
    canvas.pushClip(m, filled);
    slot_.draw(canvas, m, localBounds(), style);
    canvas.popClip();
}

Node::Ptr LoadingBar::cloneSelf() const {
    auto bar = std::make_shared<LoadingBar>();
    bar->copyPropertiesFrom(*this);
    bar->copyWidgetProperties(*this);
    bar->slot_ = slot_;
    bar->percent_ = percent_;
    bar->direction_ = direction_;
    return bar;
}

bool LoadingBar::drawsInsideBounds() const {
    // Holds for this exact type, since a subclass may override draw().
    return typeid(*this) == typeid(LoadingBar);
}

}  // namespace engine::ui
