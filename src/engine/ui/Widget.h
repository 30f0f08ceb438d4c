#pragma once
// The base of every interactive node in a layout: it takes touches while it is
// on stage, touch enabled and enabled, tracks a pressed (highlighted) state,
// reports clicks and raw touch phases to listeners, and can be drawn dimmed
// ("not bright") while staying tappable.

#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "engine/events/Input.h"

namespace engine::ui {

// Phases reported to a widget's touch listener, numbered as layouts and views expect.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Widget : public Node {
public:
    using Ptr = std::shared_ptr<Widget>;
    // Called when a tap began and ended inside the widget.
    using ClickCallback = std::function<void(Widget*)>;
    // Called for every phase of a touch the widget claimed. Ended means a tap (released
    // inside without travelling past the slop); any other end is Cancelled.
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;

    // How far (design units) a touch may travel from where it began and still be a tap.
    static constexpr float kTapSlop = 15;

    static Ptr create() { return std::make_shared<Widget>(); }
    Widget();
    ~Widget() override;
    const char* kind() const override { return "Widget"; }

    // --- touch --------------------------------------------------------------
    // Whether the widget listens for touches at all (off by default, like a plain node).
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget ignores touches entirely: they pass to whatever lies behind.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // A widget that is not bright is drawn dimmed but still takes touches.
    virtual void setBright(bool on);
    bool isBright() const { return bright_; }
    // A swallowing widget keeps the touches it claims from the nodes behind it.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // Whether this widget passes its touches on to the nearest ancestor widget
    // (a scroll view uses them to scroll when a drag starts on a button).
    void setPropagateTouchEvents(bool on) { propagate_ = on; }
    bool isPropagateTouchEvents() const { return propagate_; }
    // Pressed: a claimed touch is held down over the widget.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);

    // Replaces the click listener (null removes it).
    void addClickEventListener(ClickCallback fn) { onClick_ = std::move(fn); }
    // Replaces the touch-phase listener (null removes it).
    void addTouchEventListener(TouchCallback fn) { onTouch_ = std::move(fn); }

    // The point (world space) lies on the widget and inside every clipping ancestor.
    bool isTouchInside(Vec2 world) const;

    // Where the current or last claimed touch began, is, and ended (world space).
    Vec2 touchBeganPosition() const { return touchBegan_; }
    Vec2 touchMovePosition() const { return touchMoved_; }
    Vec2 touchEndPosition() const { return touchEnded_; }

    // A descendant's touch handed up the tree (see setPropagateTouchEvents); by
    // default it goes on to this widget's own ancestor widget.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch);

    void onEnter() override;
    void onExit() override;

protected:
    Node::Ptr cloneSelf() const override;
    // Copies the widget state (flags and listeners) from another widget, so that a
    // cloned template cell keeps the callbacks its layout wired.
    void copyWidgetProperties(const Widget& other);

    // Touch handling steps that subclasses extend; call the base version.
    // onTouchBegan answers whether the widget claims the touch.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // A tap completed: the default fires the click listener.
    virtual void onTapped();
    // A wheel over the widget: scrolls the nearest scrolling widget at or above it,
    // and answers whether the wheel stops here (a swallowing widget hides what is behind).
    bool onWheel(Vec2 world, Vec2 delta);
    // Scrolls by delta wheel notches; false for widgets that do not scroll.
    virtual bool scrollByWheel(Vec2 delta) {
        (void)delta;
        return false;
    }
    // Sends the phase to the touch listener, then up the tree when propagating.
    void reportTouch(TouchEventType type, const Touch& touch);
    // The nearest ancestor that is a widget, or null.
    Widget* ancestorWidget() const;

private:
    void listen();
    void stopListening();

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool swallow_ = true;
    bool propagate_ = true;
    bool highlighted_ = false;
    bool tapPossible_ = false;  // the claimed touch has not left the tap slop
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    // Where the touch began, in the widget's own space: a widget carried away from under a
    // still finger (a list or map panning) is no longer what the finger went down on.
    Vec2 touchBeganLocal_;
    // Whether the point under the finger is still, in the widget's space, where it went down.
    bool stillUnderFinger(Vec2 world) const;
    ClickCallback onClick_;
    TouchCallback onTouch_;
    TouchListenerPtr listener_;
};

}  // namespace engine::ui
