/*
 * Keeps delays and per-frame updates in one list and walks it by index once per frame. Callbacks
 * may add or remove entries during that walk, so removal then only marks an entry dead, and the
 * marked ones are erased when the walk ends. Pausing, resuming and bulk removal go by target node,
 * and a null target matches none of them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"

namespace engine {
namespace {
// Frame times are sums of doubles; a delay is due when less than this is left.
constexpr double kEpsilon = 1e-9;
}  // namespace

Scheduler::Id Scheduler::scheduleOnce(Node* target, double seconds, std::function<void()> fn, bool paused) {
    // A negative delay counts as 0, and the paused flag is dropped without a target, since nothing
    // could resume such an entry.
    Entry e{next_++, target, std::max(0.0, seconds), false, target && paused, std::move(fn), {}};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

Scheduler::Id Scheduler::scheduleUpdate(Node* target, std::function<void(float)> fn, bool paused) {
    Entry e{next_++, target, 0, true, target && paused, {}, std::move(fn)};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

Scheduler::Id Scheduler::scheduleLookUpdate(Node* target, std::function<void(float)> fn, bool paused) {
    const Id id = scheduleUpdate(target, std::move(fn), paused);
    // The entry just pushed is the last one. Without a target the flag must stay false, because
    // runs() dereferences the target of look-only entries.
    entries_.back().lookOnly = target != nullptr;
    return id;
}

bool Scheduler::runs(const Entry& e) {
    return !e.dead && !e.paused && (!e.lookOnly || e.target->isVisibleInTree());
}

void Scheduler::unschedule(Id id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id) continue;
        if (updating_) {
            // Erasing here would shift the entries that the index loop in update() is still
            // walking.
            entries_[i].dead = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void Scheduler::unscheduleAll(Node* target) {
    if (!target) return;
    if (updating_) {
        for (auto& e : entries_)
            if (e.target == target) e.dead = true;
    } else {
        std::erase_if(entries_, [&](const Entry& e) { return e.target == target; });
    }
}

void Scheduler::pause(Node* target) {
    if (!target) return;
    for (auto& e : entries_)
        if (e.target == target) e.paused = true;
}

void Scheduler::resume(Node* target) {
    if (!target) return;
    for (auto& e : entries_)
        if (e.target == target) e.paused = false;
}

void Scheduler::update(double dt) {
    updating_ = true;
    // Entries added by callbacks land past n and wait for the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        if (entries_[i].repeat) {
            if (!runs(entries_[i])) continue;
            auto fn = entries_[i].every;  // the vector may grow during the call
            fn(static_cast<float>(dt));
            continue;
        }
        // Reached only by unpaused delays, so time off stage does not count. A delay of 0.05 with
        // steps of 0.02 leaves 0.03, 0.01, then -0.01, and runs on the third frame.
        entries_[i].remaining -= dt;
        if (entries_[i].remaining > kEpsilon) continue;
        // Marked before the call, so the callback already sees this delay as finished in
        // secondsToNextDelay().
        entries_[i].dead = true;
        // Moved out because the callback may add entries and reallocate the vector that holds it.
        auto fn = std::move(entries_[i].once);
        fn();
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void Scheduler::clear() {
    if (updating_) {
        for (auto& e : entries_) e.dead = true;
    } else {
        entries_.clear();
    }
}

std::optional<double> Scheduler::secondsToNextDelay() const {
    double best = std::numeric_limits<double>::infinity();
    for (auto& e : entries_)
        if (!e.dead && !e.paused && !e.repeat) best = std::min(best, std::max(0.0, e.remaining));
    // Infinity means no delay qualified; an overdue one gives 0 instead.
    if (best == std::numeric_limits<double>::infinity()) return std::nullopt;
    return best;
}

bool Scheduler::hasUpdates() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.repeat && runs(e); });
}

}  // namespace engine
