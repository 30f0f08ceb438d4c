/*
 * Moves a playhead over a named range of frames, writing the track values to their nodes and
 * firing events as frames are passed. play() and jumpToEnd() copy a range and apply one frame at
 * once; after that tick(), scheduled on the host, advances, applies, fires events, and wraps or
 * finishes. Handlers may call back into the timeline in the middle of a tick, so generation_ marks
 * each play, jump and stop, and a pass that sees it change gives up. The state and the scheduled
 * update are kept in step through startUpdates() and stopUpdates().
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace engine::layout {
namespace {
constexpr double kFrameSnap = 1e-4;
}  // namespace

void Timeline::setSpeed(float speed) {
    // NaN and infinity become 0 as negative rates do, so the speed never turns the playhead
    // backwards or makes its position non-finite.
    speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
}

void Timeline::addRange(TimelineRange range) {
    for (auto& r : ranges_) {
        if (r.name == range.name) {
            r = std::move(range);
            return;
        }
    }
    // Growing the vector may move its elements, so a pointer got from range() must not be kept
    // across this call.
    ranges_.push_back(std::move(range));
}

const TimelineRange* Timeline::range(const std::string& name) const {
    for (const auto& r : ranges_)
        if (r.name == name) return &r;
    return nullptr;
}

std::optional<int> Timeline::rangeLength(const std::string& name) const {
    const TimelineRange* r = range(name);
    if (!r) return std::nullopt;
    // The distance between the two frames, not their count: a range 10 to 25 gives 15.
    return r->last - r->first;
}

void Timeline::addEvent(FrameEvent event) {
    // Kept sorted by frame; equal frames stay in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](int frame, const FrameEvent& e) { return frame < e.frame; });
    events_.insert(at, std::move(event));
}

void Timeline::run(Node& host) {
    if (host_.lock().get() == &host) return;
    stopUpdates();
    host_ = host.weak_from_this();
    if (state_ == State::Playing) startUpdates();
}

bool Timeline::play(const std::string& name, bool loop) {
    const TimelineRange* r = range(name);
    if (!r) return false;
    // Tells a fireEvents() further up the stack that its pass is out of date.
    ++generation_;
    // A copy, so replacing the range by name later leaves the current playback as it is.
    current_ = *r;
    loop_ = loop;
    frame_ = current_.first;
    // The first frame's events wait for the next tick instead of firing inside this call.
    startPending_ = true;
    state_ = State::Playing;
    applyAt(frame_);
    startUpdates();
    return true;
}

bool Timeline::jumpToEnd(const std::string& name) {
    const TimelineRange* r = range(name);
    if (!r) return false;
    ++generation_;
    current_ = *r;
    loop_ = false;
    frame_ = current_.last;
    startPending_ = false;
    state_ = State::Paused;
    stopUpdates();
    applyAt(frame_);
    return true;
}

void Timeline::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    stopUpdates();
}

void Timeline::resume() {
    // After stop() the state is Stopped, so only a paused timeline can go on.
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    startUpdates();
}

void Timeline::stop() {
    ++generation_;
    state_ = State::Stopped;
    stopUpdates();
}

void Timeline::applyAt(double frame) const {
    for (const auto& t : tweens_) t.apply(frame);
    for (const auto& t : visibles_) t.apply(frame);
    for (const auto& t : textures_) t.apply(frame);
}

bool Timeline::fireEvents(double from, bool includeFrom, double to) {
    const uint64_t generation = generation_;
    for (size_t i = 0; i < events_.size(); ++i) {
        const FrameEvent& e = events_[i];
        // The events are sorted by frame, so none after this one can be due.
        if (e.frame > to) break;
        if (e.frame < from || (e.frame == from && !includeFrom)) continue;
        Node::Ptr node = e.node.lock();
        if (!node || !onEvent_) continue;
        // Copies: the handler may replace the handler or add events.
        auto handler = onEvent_;
        const std::string name = e.name;
        const int frame = e.frame;
        handler(node.get(), name, frame);
        if (generation_ != generation) return false;
    }
    return true;
}

void Timeline::tick(float dt) {
    if (state_ != State::Playing) return;
    double from = frame_;
    bool includeFrom = startPending_;
    // Cleared before events fire; a handler that calls play() sets it again, and that must last.
    startPending_ = false;
    double to = frame_ + static_cast<double>(dt) * kFramesPerSecond * speed_;
    // Frame steps of 1/60 s carry float rounding; snap so key frames are hit exactly.
    if (std::abs(to - std::round(to)) < kFrameSnap) to = std::round(to);
    for (int wraps = 0;; ++wraps) {
        // A loop shows its last frame for one update before wrapping to its first.
        const bool wrapLater = loop_ && to == current_.last && current_.last != current_.first;
        if (to < current_.last || wrapLater) {
            // Stored before the handlers run, so a play or jump made by one of them is not
            // overwritten.
            frame_ = to;
            applyAt(frame_);
            fireEvents(from, includeFrom, to);
            return;
        }
        frame_ = current_.last;
        applyAt(frame_);
        // pause() leaves the generation alone, so the state is checked as well.
        if (!fireEvents(from, includeFrom, frame_) || state_ != State::Playing) return;
        if (!loop_ || current_.last == current_.first) {
            // Stopped before the handler runs, so a play() made there stays in force.
            state_ = State::Stopped;
            stopUpdates();
            if (onFinished_) {
                // Copies: the handler may play another range or replace itself.
                auto handler = onFinished_;
                const std::string name = current_.name;
                handler(name);
            }
            return;
        }
        // Wrap with the surplus; after one full wrap, whole cycles of a huge step are skipped.
        const double length = current_.last - current_.first;
        double surplus = to - current_.last;
        // With a loop 0 to 10 and a step from 0 to 37, the first pass leaves 27, the second leaves
        // 17, cut to 7, and the third ends at frame 7.
        if (wraps > 0 && surplus > length) surplus = std::fmod(surplus, length);
        to = current_.first + surplus;
        from = current_.first;
        includeFrom = true;
    }
}

bool Timeline::playsLookOnly() const {
    if (!loop_) return false;  // its end is awaited
    return std::none_of(events_.begin(), events_.end(), [this](const FrameEvent& e) {
        return e.frame >= current_.first && e.frame <= current_.last;
    });
}

void Timeline::startUpdates() {
    const bool lookOnly = playsLookOnly();
    if (!updateAlive_.expired()) {
        // An update of the right sort is already scheduled; a second would advance the playhead
        // twice.
        if (lookOnly == lookOnlyUpdate_) return;
        stopUpdates();
    }
    Node::Ptr host = host_.lock();
    if (!host) return;
    auto alive = std::make_shared<char>(0);
    updateAlive_ = alive;
    lookOnlyUpdate_ = lookOnly;
    // The update owns the timeline while it plays; it ends with the host.
    auto tickIt = [self = shared_from_this(), alive](float dt) { self->tick(dt); };
    updateId_ =
        lookOnly ? host->scheduleLookUpdate(std::move(tickIt)) : host->scheduleUpdate(std::move(tickIt));
}

void Timeline::stopUpdates() {
    if (updateAlive_.expired()) return;
    // Expires the marker at once, even if the scheduler still holds the callback, so
    // startUpdates() can schedule anew.
    updateAlive_.reset();
    director().scheduler().unschedule(updateId_);
}

}  // namespace engine::layout
