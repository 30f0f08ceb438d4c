/*
 * Scrolls by moving one inner container behind a clipping view, with a scroll bar node that reads
 * the view's state when it draws. Drags, the wheel, percent calls and timed scrolls all end in
 * setPosition on the container, with the position first passed through clamp(). Positions run from
 * minPosition() up to 0 on each axis: y at its minimum shows the top of the content, and y = 0
 * shows the bottom. A timed scroll lives in the auto fields and is stopped by a new touch, a wheel
 * step, a change of direction or another scroll. The container and the bar are found among the
 * children by type, which lets a clone work with its copied parts.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/core/Dirty.h"
#include "engine/ui/ScrollParts.h"

namespace engine::ui {
namespace {

// NaN is caught first, since std::clamp would hand it through and it would end up in the
// container's position.
float clampPercent(float p) {
    return std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f);
}

}  // namespace

ScrollView::ScrollView() {
    setTouchEnabled(true);
    content();
    setClippingEnabled(true);
}

// Never creates anything, so the const getters can use it; they answer with zeros when there is no
// container.
ScrollContent* ScrollView::findContent() const {
    for (auto& c : children())
        if (auto* sc = dynamic_cast<ScrollContent*>(c.get())) return sc;
    return nullptr;
}

ScrollContent* ScrollView::content() {
    if (ScrollContent* sc = findContent()) return sc;
    // Made at construction; made again if someone removed every child, so the view
    // keeps working (and clipping) with fresh, empty parts.
    auto sc = std::make_shared<ScrollContent>();
    // Starting at the view's own size leaves nothing to scroll until the content is made larger.
    sc->setContentSize(contentSize());
    addChild(sc);
    // The bar is looked for separately, as it may still be there when only the container was
    // removed.
    bool hasBar = std::any_of(children().begin(), children().end(), [](const Node::Ptr& c) {
        return dynamic_cast<ScrollBar*>(c.get()) != nullptr;
    });
    if (!hasBar) addChild(std::make_shared<ScrollBar>(), ScrollBar::kZ);
    return sc.get();
}

Panel* ScrollView::innerContainer() {
    return content();
}

void ScrollView::setDirection(Direction d) {
    direction_ = d;
    stopAutoScroll();
}

// --- container geometry ---------------------------------------------------------

Vec2 ScrollView::minPosition() {
    // A view 200 wide over content 500 wide gives -300. Content no larger than the view gives 0,
    // which pins it in place. The result is never positive, so clamp() has its bounds in the right
    // order.
    Size view = contentSize(), inner = content()->contentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clamp(Vec2 p) {
    Vec2 lo = minPosition();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

void ScrollView::setInnerContainerSize(Size s) {
    ScrollContent* c = content();
    Size view = contentSize();
    Size old = c->contentSize();
    // The container is never smaller than the view on either axis.
    s = {std::max(s.width, view.width), std::max(s.height, view.height)};
    // Keep what the player sees at the top: the scrolled distance from the top edge.
    float fromTop = c->position().y + old.height - view.height;
    // The size goes in before the position, because clamp() reads the container's current size.
    // With a view 100 high, content growing from 300 to 500 and y at -150, fromTop is 50 and the
    // new y is 100 + 50 - 500 = -350.
    c->setContentSize(s);
    c->setPosition(clamp({c->position().x, view.height + fromTop - s.height}));
}

Size ScrollView::innerContainerSize() const {
    ScrollContent* c = findContent();
    return c ? c->contentSize() : Size{};
}

// Does not stop a timed scroll, which would set its own position again on its next step.
void ScrollView::setInnerContainerPosition(Vec2 p) {
    content()->setPosition(clamp(p));
}

Vec2 ScrollView::innerContainerPosition() const {
    ScrollContent* c = findContent();
    return c ? c->position() : Vec2{};
}

void ScrollView::onSizeChanged() {
    Panel::onSizeChanged();
    // Passing the present size back in applies the view's new minimum and clamps the position
    // again. Content that grew with the view does not shrink with it.
    setInnerContainerSize(content()->contentSize());
}

// --- scrolling from code --------------------------------------------------------

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    Vec2 lo = minPosition();
    // Percent counts from the top while y counts from the bottom, hence the 1 - p. With a lowest y
    // of -300, 0 gives -300, 25 gives -225 and 100 gives 0.
    Vec2 to{content()->position().x, lo.y * (1 - clampPercent(percent) / 100)};
    scrollContainerTo(to, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    Vec2 lo = minPosition();
    // No reversal here: 0 percent is x = 0, the left edge, and 100 percent is the lowest x.
    Vec2 to{lo.x * clampPercent(percent) / 100, content()->position().y};
    scrollContainerTo(to, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    Vec2 lo = minPosition();
    Vec2 to{lo.x * clampPercent(percent.x) / 100, lo.y * (1 - clampPercent(percent.y) / 100)};
    scrollContainerTo(to, seconds, attenuated);
}

float ScrollView::scrolledPercentVertical() {
    float lo = minPosition().y;
    // The inverse of scrollToPercentVertical: y = -75 with a lowest y of -300 gives 75. Content
    // that cannot scroll reports 0, which also avoids dividing by zero.
    return lo < 0 ? (1 - content()->position().y / lo) * 100 : 0;
}

float ScrollView::scrolledPercentHorizontal() {
    float lo = minPosition().x;
    return lo < 0 ? content()->position().x / lo * 100 : 0;
}

void ScrollView::scrollContainerTo(Vec2 target, float seconds, bool attenuated, std::function<void()> done) {
    // Drops a scroll in progress without calling its done callback.
    stopAutoScroll();
    target = clamp(target);
    // Written as a negation so that NaN jumps at once too, like zero and negative times. done then
    // runs before this call returns.
    if (!(seconds > 0)) {
        content()->setPosition(target);
        if (done) done();
        return;
    }
    autoFrom_ = content()->position();
    autoTo_ = target;
    autoElapsed_ = 0;
    autoSeconds_ = seconds;
    autoEased_ = attenuated;
    autoDone_ = std::move(done);
    autoId_ = scheduleUpdate([this](float dt) {
        autoElapsed_ += dt;
        // Capped at 1, so a long last frame lands exactly on the target. A linear scroll from -300
        // to 0 stands at -225 when t is 0.25.
        float t = std::min(1.0f, autoElapsed_ / autoSeconds_);
        float k = autoEased_ ? ease(Ease::QuadOut, t) : t;
        // Clamped every frame: the content may shrink while it moves.
        content()->setPosition(clamp(autoFrom_ + (autoTo_ - autoFrom_) * k));
        if (t < 1) return;
        // Moved out first because stopAutoScroll() clears autoDone_. It is called last, when the
        // fields are already reset, so the callback can start another scroll without having it
        // cancelled here.
        auto finished = std::move(autoDone_);
        stopAutoScroll();
        if (finished) finished();
    });
}

void ScrollView::stopAutoScroll() {
    // Id 0 means that nothing is scheduled.
    if (autoId_ != 0) unschedule(autoId_);
    autoId_ = 0;
    autoDone_ = nullptr;
}

void ScrollView::setScrollBarEnabled(bool on) {
    scrollBar_ = on;
    // The bar looks at the flag only while drawing, so the change needs a redraw to show.
    markDirty(*this);
}

// --- dragging -------------------------------------------------------------------

void ScrollView::beginTrack(const Touch&) {
    // A finger on the content stops a scroll in progress.
    stopAutoScroll();
    tracking_ = true;
    dragging_ = false;
    // moveTrack() works from this position and the whole finger travel, not from step to step.
    innerAtTouch_ = content()->position();
}

void ScrollView::moveTrack(const Touch& t) {
    if (!tracking_ || direction_ == Direction::None) return;
    // Tested only until the drag starts, so a finger that comes back near its starting point keeps
    // dragging.
    if (!dragging_ && std::hypot(t.location.x - t.start.x, t.location.y - t.start.y) <= kTapSlop) return;
    dragging_ = true;
    // In the view's own space, so a scaled view follows the finger exactly.
    Vec2 d = convertToNodeSpace(t.location) - convertToNodeSpace(t.start);
    if (direction_ == Direction::Vertical) d.x = 0;
    if (direction_ == Direction::Horizontal) d.y = 0;
    // Since the travel is counted from the touch's start, a finger that overshoots an edge must
    // come back before the content follows: from x = -50, a travel of 80 stops at 0, and going
    // back to 40 gives -10.
    content()->setPosition(clamp(innerAtTouch_ + d));
}

void ScrollView::endTrack(const Touch& t) {
    bool dragged = tracking_ && dragging_;
    // Reset before the hook runs, so a second end for the same touch finds no drag and reports
    // nothing.
    tracking_ = dragging_ = false;
    // The hook gets the travel on both axes, including one that direction_ locks.
    if (dragged) onDragEnded(convertToNodeSpace(t.location) - convertToNodeSpace(t.start));
}

// Returns false only when the direction is None; at an edge it still returns true although nothing
// moves.
bool ScrollView::scrollByWheel(Vec2 delta) {
    if (direction_ == Direction::None) return false;
    // A timed scroll left running would overwrite the wheel's step on its next update.
    stopAutoScroll();
    // The wheel turned away from the user shows what lies above (or to the left).
    Vec2 move{0, 0};
    if (direction_ == Direction::Horizontal) {
        move.x = (delta.y + delta.x) * kWheelStep;
    } else {
        // A positive delta.y lowers y towards its minimum, which brings the top of the content
        // into view.
        move.y = -delta.y * kWheelStep;
        if (direction_ == Direction::Both) move.x = -delta.x * kWheelStep;
    }
    content()->setPosition(clamp(content()->position() + move));
    return true;
}

bool ScrollView::onTouchBegan(const Touch& t) {
    // A touch that Panel refuses starts no track, so later moves leave the content alone.
    if (!Panel::onTouchBegan(t)) return false;
    beginTrack(t);
    return true;
}

void ScrollView::onTouchMoved(const Touch& t) {
    Panel::onTouchMoved(t);
    moveTrack(t);
}

void ScrollView::onTouchEnded(const Touch& t) {
    // Panel's handler may run callbacks that let go of the last reference to this view, and
    // endTrack() still needs its members. lock() gives null for a view no shared_ptr owns, where
    // shared_from_this() would throw.
    auto keep = weak_from_this().lock();
    Panel::onTouchEnded(t);
    endTrack(t);
}

void ScrollView::onTouchCancelled(const Touch& t) {
    auto keep = weak_from_this().lock();
    Panel::onTouchCancelled(t);
    endTrack(t);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& t) {
    if (isEnabled() && isTouchEnabled() && isRunning()) {
        switch (type) {
            case TouchEventType::Began:
                // A touch that begins on a child outside the view's area starts no drag. The later
                // events then find tracking_ false and do nothing.
                if (isTouchInside(t.location)) beginTrack(t);
                break;
            case TouchEventType::Moved:
                moveTrack(t);
                break;
            case TouchEventType::Ended:
            case TouchEventType::Cancelled:
                endTrack(t);
                break;
        }
    }
    // Reached in any state, so a disabled view still passes the event on.
    Panel::interceptTouchEvent(type, sender, t);
}

void ScrollView::onExit() {
    // A drag cut off by leaving the scene ends without onDragEnded().
    tracking_ = dragging_ = false;
    Panel::onExit();
}

// --- copying --------------------------------------------------------------------

Node::Ptr ScrollView::cloneSelf() const {
    auto s = std::make_shared<ScrollView>();
    // The copy gets the cloned parts from clone(): drop the ones its constructor made.
    s->removeAllChildren();
    s->copyPropertiesFrom(*this);
    s->copyWidgetProperties(*this);
    s->copyPanelProperties(*this);
    s->copyScrollProperties(*this);
    return s;
}

// Only settings are copied: a drag or timed scroll in progress stays with the original.
void ScrollView::copyScrollProperties(const ScrollView& o) {
    direction_ = o.direction_;
    scrollBar_ = o.scrollBar_;
}

// --- parts ----------------------------------------------------------------------

Node::Ptr ScrollContent::cloneSelf() const {
    // Must be this exact type, since findContent() recognises the container by dynamic_cast.
    auto c = std::make_shared<ScrollContent>();
    c->copyPropertiesFrom(*this);
    c->copyWidgetProperties(*this);
    c->copyPanelProperties(*this);
    return c;
}

Node::Ptr ScrollBar::cloneSelf() const {
    auto b = std::make_shared<ScrollBar>();
    b->copyPropertiesFrom(*this);
    return b;
}

void ScrollBar::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B) {
    // Under any other parent the bar draws nothing.
    auto* view = dynamic_cast<ScrollView*>(parent());
    if (!view) return;
    if (view->isScrollBarEnabled()) drawIndicator(canvas, m, opacity, *view);
}

void ScrollBar::drawIndicator(Canvas& canvas, const Affine& m, uint8_t opacity, const ScrollView& view) {
    constexpr float kThickness = 8, kMargin = 4, kMinLength = 30;
    const Color4B c{214, 200, 178, static_cast<uint8_t>(opacity * 130 / 255)};
    Size s = view.contentSize(), inner = view.innerContainerSize();
    Vec2 pos = view.innerContainerPosition();
    auto direction = view.direction();
    bool vertical = direction == ScrollView::Direction::Vertical || direction == ScrollView::Direction::Both;
    bool horizontal =
        direction == ScrollView::Direction::Horizontal || direction == ScrollView::Direction::Both;
    // The strict comparison hides the bar when everything fits and keeps the division below from
    // having a zero divisor.
    if (vertical && inner.height > s.height) {
        float track = s.height - 2 * kMargin;
        // For a view 200 high over content 800 high the track is 192 and the bar 192 * 200 / 800 =
        // 48. Content 3200 high would give 12, which is raised to 30.
        float len = std::max(kMinLength, track * s.height / inner.height);
        // The bar travels over the track less its own length. In the 800 case y = -600, the top,
        // gives 144, so its upper end is at 4 + 144 + 48 = 196, one margin below the view's edge.
        float along = (track - len) * (-pos.y) / (inner.height - s.height);  // 0 at the bottom
        canvas.fillRoundedRect(m, {s.width - kMargin - kThickness, kMargin + along, kThickness, len},
                               kThickness / 2, c);
    }
    if (horizontal && inner.width > s.width) {
        float track = s.width - 2 * kMargin;
        float len = std::max(kMinLength, track * s.width / inner.width);
        // x = 0 puts the bar at the left end, and the lowest x puts it at the right end.
        float along = (track - len) * (-pos.x) / (inner.width - s.width);
        canvas.fillRoundedRect(m, {kMargin + along, kMargin, len, kThickness}, kThickness / 2, c);
    }
}

}  // namespace engine::ui
