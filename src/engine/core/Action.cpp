#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

// --- base actions -------------------------------------------------------------

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    const bool finished = elapsed_ + kTimeEpsilon >= duration_;
    update(finished ? 1.0f : static_cast<float>(elapsed_ / duration_));
    done_ = finished;
}

void ActionInstant::step(float) {
    update(1);
}

void ActionInstant::update(float) {
    if (done_) return;
    done_ = true;  // first: execute() may end up stopping this very action
    execute();
}

// --- manager ------------------------------------------------------------------

ActionManager::Entry* ActionManager::find(Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::find(Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

Action* ActionManager::add(std::unique_ptr<Action> action, Node* target, bool paused) {
    if (!action || !target) return nullptr;
    Action* raw = action.get();
    Entry* entry = find(target);
    if (!entry) {
        // Appending keeps the indexes update() is walking valid.
        index_[target] = entries_.size();
        entries_.push_back(Entry{target, {}, paused});
        entry = &entries_.back();
    } else if (std::none_of(entry->actions.begin(), entry->actions.end(),
                            [](auto& a) { return a != nullptr; })) {
        // Only emptied slots left: possibly a new node at a freed node's address.
        entry->paused = paused;
    }
    entry->actions.push_back(std::move(action));
    raw->startWithTarget(target);
    return raw;
}

template <class Pred>
std::vector<std::unique_ptr<Action>> ActionManager::take(Entry& entry, Pred pred) {
    std::vector<std::unique_ptr<Action>> removed;
    for (auto& slot : entry.actions) {
        if (!slot || !pred(*slot)) continue;
        slot->stop();
        removed.push_back(std::move(slot));
        holes_ = true;
    }
    return removed;
}

void ActionManager::dispose(std::vector<std::unique_ptr<Action>> removed) {
    if (updating_) {
        for (auto& a : removed) graveyard_.push_back(std::move(a));
        return;
    }
    // The lists must be whole before the actions die: their destructors may
    // release nodes, which come back here to drop their own actions.
    compact();
}

void ActionManager::removeAll(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    dispose(take(*entry, [](const Action&) { return true; }));
}

void ActionManager::removeByTag(Node* target, int tag) {
    Entry* entry = find(target);
    if (!entry) return;
    dispose(take(*entry, [tag](const Action& a) { return a.tag() == tag; }));
}

void ActionManager::pause(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resume(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

size_t ActionManager::count(Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](auto& a) { return a != nullptr; }));
}

bool ActionManager::hasRunning() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.paused &&
               std::any_of(e.actions.begin(), e.actions.end(), [](auto& a) { return a != nullptr; });
    });
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries and actions added during the walk sit past these counts and wait
    // for the next frame; removed ones leave empty slots, so indexes stay valid.
    // Every access goes through the vectors again because they may grow.
    const size_t nodes = entries_.size();
    for (size_t i = 0; i < nodes; ++i) {
        const size_t n = entries_[i].actions.size();
        for (size_t j = 0; j < n && !entries_[i].paused; ++j) {
            Action* action = entries_[i].actions[j].get();
            if (!action) continue;
            action->step(dt);
            auto& slot = entries_[i].actions[j];
            if (slot.get() != action || !action->isDone()) continue;
            action->stop();
            graveyard_.push_back(std::move(slot));
            holes_ = true;
        }
    }
    updating_ = false;
    compact();
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    // dead is freed here, with the lists whole again.
}

void ActionManager::clear() {
    std::vector<std::unique_ptr<Action>> removed;
    for (auto& entry : entries_)
        for (auto& a : take(entry, [](const Action&) { return true; })) removed.push_back(std::move(a));
    dispose(std::move(removed));
}

void ActionManager::compact() {
    if (!holes_) return;
    holes_ = false;
    for (auto& entry : entries_) std::erase(entry.actions, nullptr);
    std::erase_if(entries_, [](const Entry& e) { return e.actions.empty(); });
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].target] = i;
}

}  // namespace engine
