/*
 * Plays animations on numbered tracks, each with a running entry and a queue, and announces events
 * and completed passes as time goes by. update scales the step and visits the tracks, advance cuts
 * the step where a queued entry takes over, and play moves one entry and calls the handlers.
 * Handlers may change or clear tracks, so the track is looked up again afterwards by index and
 * generation; false from play or an announce method means it is gone or replaced. apply writes the
 * reached phases into a pose without moving time.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine::skeleton {
namespace {

// Passes announced per update at most; a huge step (a long stall, a fast time
// scale on a short loop) skips the surplus whole passes instead of stalling.
constexpr double kMaxLoopsPerUpdate = 100;

// The play time at which the entry's running pass ends: its end for one that does
// not loop (or now, once it has ended), the end of the running loop for one that loops.
double passEnd(const AnimationData* animation, bool loop, double time, double phase) {
    if (!animation) return time;
    const double d = animation->duration;
    if (!loop) return std::max(d, time);
    // With duration 2, time 5 and phase 1, the running pass began at 4 and ends at 6.
    return time - phase + d;
}

double sanitizedDelay(float delay) {
    // Negative and NaN delays count as 0.
    return delay > 0 ? delay : 0;
}

}  // namespace

const AnimationData* AnimationState::lookUp(int track, const std::string& name) const {
    if (track < 0) {
        log::error(data_->file + ": track " + std::to_string(track) + " refused, tracks count from 0");
        return nullptr;
    }
    const AnimationData* animation = data_->findAnimation(name);
    if (!animation)
        log::error(data_->file + ": no animation \"" + name + "\" to play on track " + std::to_string(track));
    return animation;
}

bool AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* animation = lookUp(track, name);
    // The name is checked before the track is touched, so a failed call leaves the running
    // animation and its queue as they were.
    if (!animation) return false;
    Track& t = tracks_[track];
    t.current = Entry{animation, loop};
    t.queue.clear();
    // A fresh generation tells an update that is midway through this track to stop, instead of
    // spending its remaining time on the new entry.
    t.generation = ++generations_;
    return true;
}

bool AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationData* animation = lookUp(track, name);
    if (!animation) return false;
    // An existing track keeps its generation, so a handler can queue onto the track being updated
    // without ending that update. A new track has an empty entry at time 0, so its first animation
    // starts after just the delay.
    auto [it, created] = tracks_.try_emplace(track);
    Track& t = it->second;
    if (created) t.generation = ++generations_;
    t.queue.push_back({animation, loop, delay});
    // Only the head of the queue has a switch time. Later entries get theirs in advance, once the
    // entry before them starts.
    if (t.queue.size() == 1) {
        const Entry& e = t.current;
        t.current.switchAt = passEnd(e.animation, e.loop, e.time, e.phase) + sanitizedDelay(delay);
    }
    return true;
}

void AnimationState::clearTrack(int track) {
    tracks_.erase(track);
}

void AnimationState::clearTracks() {
    tracks_.clear();
}

const AnimationData* AnimationState::current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.animation;
}

double AnimationState::trackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.current.time;
}

bool AnimationState::needsUpdates() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](const auto& entry) {
        const Track& t = entry.second;
        const Entry& e = t.current;
        // A finished entry that does not loop, with nothing queued, holds its last pose and needs
        // no more updates.
        return !t.queue.empty() || (e.animation && (e.loop || e.time < e.animation->duration));
    });
}

AnimationState::Track* AnimationState::find(int track, uint64_t generation) {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.generation == generation ? &it->second : nullptr;
}

void AnimationState::update(float dt) {
    const double delta = static_cast<double>(dt) * timeScale_;
    // Zero, negative and NaN steps do nothing, so time does not run backwards and a paused state
    // does not announce events at time 0.
    if (!(delta > 0)) return;
    // Tracks that handlers set during this update start on the next one.
    std::vector<std::pair<int, uint64_t>> tracks;
    // The indexes are copied because handlers may add or erase tracks, which could break a loop
    // over the map itself.
    tracks.reserve(tracks_.size());
    for (const auto& [index, t] : tracks_) tracks.emplace_back(index, t.generation);
    for (const auto& [index, generation] : tracks) advance(index, generation, delta);
}

void AnimationState::advance(int track, uint64_t generation, double delta) {
    double remaining = delta;
    for (;;) {
        Track* t = find(track, generation);
        if (!t) return;
        const Entry& e = t->current;
        const bool switching = !t->queue.empty() && e.time + remaining >= e.switchAt;
        // With time 1.75, switchAt 2 and 0.5 remaining, the current entry plays 0.25 and the next
        // one gets the other 0.25. One long step can pass through several queued entries this way.
        const double step = switching ? std::max(0.0, e.switchAt - e.time) : remaining;
        if (!play(track, generation, step) || !switching) return;
        // Handlers may have queued more, but only replacing the track empties the queue.
        t = find(track, generation);
        if (!t || t->queue.empty()) return;
        remaining = std::max(0.0, remaining - step);
        // Copied out, since pop_front destroys the element.
        const Queued next = t->queue.front();
        t->queue.pop_front();
        t->current = Entry{next.animation, next.loop};
        // The new entry starts at time 0, so its first pass ends at its duration, whether it loops
        // or not.
        if (!t->queue.empty())
            t->current.switchAt = next.animation->duration + sanitizedDelay(t->queue.front().delay);
    }
}

bool AnimationState::play(int track, uint64_t generation, double delta) {
    // The entry stays where it is while the track keeps its generation.
    Entry& e = find(track, generation)->current;
    // The first step includes an event exactly at its start, such as one at time 0. Later steps
    // leave their start out, because the step before already announced it.
    const bool inclusive = !e.started;
    e.started = true;
    e.time += delta;
    const AnimationData* animation = e.animation;
    if (!animation) return true;
    const double d = animation->duration;
    double from = e.phase, to = e.phase + delta;
    if (!e.loop) {
        // The phase is stored before any handler runs, since a handler may remove the track and
        // with it e. It keeps growing past the duration, so the test from < d below lets
        // completion fire once.
        e.phase = to;
        if (!announceEvents(track, generation, *animation, from, std::min(to, d), inclusive)) return false;
        return from < d && to >= d ? announceCompletion(track, generation, *animation, 1) : true;
    }
    if (to / d > kMaxLoopsPerUpdate) {
        // With duration 0.5 and to = 100, 200 passes are due: 100 are skipped, to drops to 50 and
        // the loop below announces 100. The skipped ones still count, so a first run reports
        // passes 101 to 200.
        const double skipped = std::floor(to / d) - kMaxLoopsPerUpdate;
        to -= skipped * d;  // the running pass ends as usual; whole passes after it are skipped
        e.loops += skipped;
    }
    bool fromIncluded = inclusive;
    // With duration 1, phase 0.75 and a step of 1.5, to is 2.25: events after 0.75 up to 1 are
    // announced, then a whole pass from 0 to 1, then 0 to 0.25, where the phase rests.
    while (to >= d) {
        e.phase = 0;
        e.loops += 1;
        const double loops = e.loops;
        if (!announceEvents(track, generation, *animation, from, d, fromIncluded)) return false;
        if (!announceCompletion(track, generation, *animation, loops)) return false;
        from = 0;
        // After the wrap, time 0 belongs to a pass not yet announced, so an event there must be
        // included.
        fromIncluded = true;
        to -= d;
    }
    e.phase = to;
    return announceEvents(track, generation, *animation, from, to, fromIncluded);
}

bool AnimationState::announceEvents(int track, uint64_t generation, const AnimationData& animation,
                                    double from, double to, bool inclusive) {
    for (const EventKey& key : animation.events) {
        // Stopping here is right only while events are sorted by time, as the parser demands.
        if (key.time > to) break;
        if (key.time < from || (key.time == from && !inclusive)) continue;
        if (onEvent) {
            auto handler = onEvent;  // the handler may replace itself
            handler(
                {track, animation.name, key.name, key.intValue, key.floatValue, key.stringValue, key.time});
        }
        // Checked after each event, so a handler that replaces the track silences the events that
        // would have followed.
        if (!find(track, generation)) return false;
    }
    return true;
}

bool AnimationState::announceCompletion(int track, uint64_t generation, const AnimationData& animation,
                                        double loops) {
    if (onComplete) {
        auto handler = onComplete;
        const double most = std::numeric_limits<int>::max();
        // The count is a double and is capped first, because converting a value beyond int's range
        // is undefined.
        handler({track, animation.name, static_cast<int>(std::min(loops, most))});
    }
    return find(track, generation) != nullptr;
}

void AnimationState::apply(Pose& pose) const {
    for (const auto& [index, t] : tracks_) {
        const Entry& e = t.current;
        if (!e.animation) continue;
        // A looping phase is already below the duration; one that does not loop may have run past
        // it and is held at the last moment.
        const double time = e.loop ? e.phase : std::min(e.phase, static_cast<double>(e.animation->duration));
        pose.apply(*e.animation, static_cast<float>(time));
    }
}

}  // namespace engine::skeleton
