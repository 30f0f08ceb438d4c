#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Dirty.h"

namespace engine::ui {
namespace {

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Widget::Widget() = default;

Widget::~Widget() {
    stopListening();
}

// --- flags ------------------------------------------------------------------

void Widget::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (on && isRunning()) listen();
    if (!on) stopListening();
}

void Widget::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        tapPossible_ = false;
        highlighted_ = false;
    }
    markDirty(*this);
}

void Widget::setBright(bool on) {
    if (on == bright_) return;
    bright_ = on;
    markDirty(*this);
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->swallow = on;
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    markDirty(*this);
}

// --- stage ------------------------------------------------------------------

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_) listen();
}

void Widget::onExit() {
    stopListening();
    Node::onExit();
}

void Widget::listen() {
    if (listener_) return;
    auto l = std::make_shared<TouchListener>();
    l->swallow = swallow_;
    // The dispatcher forgets node-bound listeners when the node is cleaned up or
    // destroyed, so the raw this never outlives the widget.
    l->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    l->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    l->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    l->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    l->onWheel = [this](Vec2 p, Vec2 d) { return onWheel(p, d); };
    listener_ = director().input().addTouchListener(l, this);
}

void Widget::stopListening() {
    if (listener_) director().input().remove(listener_);
    listener_.reset();
    tapPossible_ = false;
    if (highlighted_) {
        highlighted_ = false;
        markDirty(*this);
    }
}

// --- hit testing --------------------------------------------------------------

bool Widget::isTouchInside(Vec2 world) const {
    if (!hitTest(world)) return false;
    for (const Node* p = parent(); p; p = p->parent()) {
        auto* w = dynamic_cast<const Widget*>(p);
        if (w && w->clipsChildren() && !w->hitTest(world)) return false;
    }
    return true;
}

Widget* Widget::ancestorWidget() const {
    for (Node* p = parent(); p; p = p->parent())
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    return nullptr;
}

// --- touch phases -------------------------------------------------------------

bool Widget::stillUnderFinger(Vec2 world) const {
    // The point the finger went down on, where it lies now: measured in design units, like the
    // tap slop, whatever the widget's scale.
    return distance(convertToWorldSpace(touchBeganLocal_), world) <= kTapSlop;
}

bool Widget::onWheel(Vec2 world, Vec2 delta) {
    if (!enabled_ || !touchEnabled_ || !isTouchInside(world)) return false;
    // Rows and buttons inside a list hand the wheel to the list that holds them.
    for (Widget* w = this; w; w = w->ancestorWidget()) {
        if (w->isEnabled() && w->scrollByWheel(delta)) return true;
    }
    return swallow_;
}

bool Widget::onTouchBegan(const Touch& t) {
    if (!enabled_ || !touchEnabled_ || !isTouchInside(t.location)) return false;
    touchBegan_ = touchMoved_ = t.location;
    touchBeganLocal_ = convertToNodeSpace(t.location);
    tapPossible_ = true;
    setHighlighted(true);
    reportTouch(TouchEventType::Began, t);
    return true;
}

void Widget::onTouchMoved(const Touch& t) {
    touchMoved_ = t.location;
    if (distance(t.location, t.start) > kTapSlop || !stillUnderFinger(t.location)) tapPossible_ = false;
    setHighlighted(enabled_ && tapPossible_ && isTouchInside(t.location));
    reportTouch(TouchEventType::Moved, t);
}

void Widget::onTouchEnded(const Touch& t) {
    touchEnded_ = t.location;
    // A release counts as a tap only inside, near where it began, on a widget that has not
    // moved from under the finger meanwhile, and while enabled; any other end is reported as a
    // cancel so that "ended" handlers act on taps only.
    bool tap = enabled_ && tapPossible_ && distance(t.location, t.start) <= kTapSlop &&
               stillUnderFinger(t.location) && isTouchInside(t.location);
    tapPossible_ = false;
    auto keep = weak_from_this().lock();  // listeners may drop the last owner
    setHighlighted(false);
    reportTouch(tap ? TouchEventType::Ended : TouchEventType::Cancelled, t);
    if (tap) onTapped();
}

void Widget::onTouchCancelled(const Touch& t) {
    touchEnded_ = t.location;
    tapPossible_ = false;
    auto keep = weak_from_this().lock();
    setHighlighted(false);
    reportTouch(TouchEventType::Cancelled, t);
}

void Widget::onTapped() {
    if (onClick_) {
        auto fn = onClick_;  // the listener may replace itself
        fn(this);
    }
}

void Widget::reportTouch(TouchEventType type, const Touch& t) {
    auto keep = weak_from_this().lock();
    if (onTouch_) {
        auto fn = onTouch_;
        fn(this, type);
    }
    if (!propagate_) return;
    if (Widget* up = ancestorWidget()) up->interceptTouchEvent(type, this, t);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& t) {
    if (!propagate_) return;
    if (Widget* up = ancestorWidget()) up->interceptTouchEvent(type, sender, t);
}

// --- copying ------------------------------------------------------------------

Node::Ptr Widget::cloneSelf() const {
    auto w = Widget::create();
    w->copyPropertiesFrom(*this);
    w->copyWidgetProperties(*this);
    return w;
}

void Widget::copyWidgetProperties(const Widget& o) {
    touchEnabled_ = o.touchEnabled_;
    enabled_ = o.enabled_;
    bright_ = o.bright_;
    swallow_ = o.swallow_;
    propagate_ = o.propagate_;
    onClick_ = o.onClick_;
    onTouch_ = o.onTouch_;
}

}  // namespace engine::ui
