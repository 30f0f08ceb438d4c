#pragma once
// A clipped window onto a larger inner container that the player drags along
// one or both axes. The container never leaves the window's edges (no bounce);
// it can be scrolled from code to an edge or a percentage, at once or eased
// over a time. Touches that start on buttons inside still drag it once they
// travel past the tap slop.

#include <functional>

#include "engine/ui/Panel.h"

namespace engine::ui {

class ScrollContent;
class ScrollBar;

class ScrollView : public Panel {
public:
    using Ptr = std::shared_ptr<ScrollView>;
    // How far one wheel notch scrolls, in the view's own units.
    static constexpr float kWheelStep = 160;
    enum class Direction { None, Vertical, Horizontal, Both };

    static Ptr create() { return std::make_shared<ScrollView>(); }
    ScrollView();
    const char* kind() const override { return "ScrollView"; }

    // The axes the player can drag along.
    virtual void setDirection(Direction d);
    Direction direction() const { return direction_; }

    // --- the inner container ------------------------------------------------
    // Holds the scrolled content: add children here, not to the view itself.
    Panel* innerContainer();
    // Never smaller than the view; growing keeps the distance scrolled from the top.
    void setInnerContainerSize(Size s);
    Size innerContainerSize() const;
    // Position of the container's bottom-left corner in the view, clamped to the edges.
    void setInnerContainerPosition(Vec2 p);
    Vec2 innerContainerPosition() const;

    // --- scrolling from code ------------------------------------------------
    // Percent 0 is the top (or left) edge, 100 the bottom (or right) one. seconds <= 0
    // jumps at once; attenuated scrolls slow down towards the end.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated = true);
    void scrollToTop(float seconds, bool attenuated = true) {
        scrollToPercentVertical(0, seconds, attenuated);
    }
    void scrollToBottom(float seconds, bool attenuated = true) {
        scrollToPercentVertical(100, seconds, attenuated);
    }
    void scrollToLeft(float seconds, bool attenuated = true) {
        scrollToPercentHorizontal(0, seconds, attenuated);
    }
    void scrollToRight(float seconds, bool attenuated = true) {
        scrollToPercentHorizontal(100, seconds, attenuated);
    }
    void jumpToTop() { scrollToTop(0); }
    void jumpToBottom() { scrollToBottom(0); }
    void jumpToLeft() { scrollToLeft(0); }
    void jumpToRight() { scrollToRight(0); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }
    // Where the content stands now, in the same percentages (0 when it cannot scroll).
    float scrolledPercentVertical();
    float scrolledPercentHorizontal();
    bool isAutoScrolling() const { return autoId_ != 0; }
    void stopAutoScroll();

    // The position indicator over the content (on by default).
    void setScrollBarEnabled(bool on);
    bool isScrollBarEnabled() const { return scrollBar_; }

    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;
    void onExit() override;

protected:
    Node::Ptr cloneSelf() const override;
    // Copies the scroll view's own settings (for subclasses' clones).
    void copyScrollProperties(const ScrollView& other);
    void onSizeChanged() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    // One notch moves the content by kWheelStep along the view's axis.
    bool scrollByWheel(Vec2 delta) override;
    // A drag (a touch that travelled past the slop) ended; page views snap here.
    virtual void onDragEnded(Vec2 localDelta) { (void)localDelta; }
    // Moves the container to target (clamped) over seconds, then calls done.
    void scrollContainerTo(Vec2 target, float seconds, bool attenuated, std::function<void()> done = {});
    // The lowest container position on each axis (the far edges); never positive.
    Vec2 minPosition();

private:
    // The inner container, made afresh if someone removed it.
    ScrollContent* content();
    ScrollContent* findContent() const;
    Vec2 clamp(Vec2 p);
    void beginTrack(const Touch& t);
    void moveTrack(const Touch& t);
    void endTrack(const Touch& t);

    Direction direction_ = Direction::Vertical;
    bool scrollBar_ = true;
    // Drag state: a touch is down, and it has travelled far enough to move the content.
    bool tracking_ = false, dragging_ = false;
    Vec2 innerAtTouch_;
    // Eased scroll from code.
    uint64_t autoId_ = 0;
    Vec2 autoFrom_, autoTo_;
    float autoElapsed_ = 0, autoSeconds_ = 0;
    bool autoEased_ = true;
    std::function<void()> autoDone_;
};

}  // namespace engine::ui
