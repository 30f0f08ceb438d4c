/*
 * Delivers named events to listeners in a fixed order: negative priorities, then node-bound
 * listeners from front to back, then the remaining priorities. Each listener is filed by name, and
 * node-bound ones also by node, so both tables must change together. Removal also sets a flag on
 * the listener, which a dispatch already under way checks in its own snapshot. A node cleanup hook
 * drops the listeners of a node.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/NodeHooks.h"
#include "engine/core/SceneOrder.h"

namespace engine {

EventDispatcher::EventDispatcher() {
    hookId_ = addNodeCleanupHook([this](Node* n) { removeForNode(n); });
}

// The hook captures this, so it must not outlive the dispatcher.
EventDispatcher::~EventDispatcher() { removeNodeCleanupHook(hookId_); }

ListenerPtr EventDispatcher::addNodeListener(const std::string& name, EventListenerCustom::Callback cb, Node* node) {
    auto l = std::make_shared<EventListenerCustom>();
    l->name_ = name;
    l->callback_ = std::move(cb);
    l->node_ = node;
    l->order_ = nextOrder_++;
    byName_[name].push_back(l);
    byNode_[node].push_back(l);
    return l;
}

ListenerPtr EventDispatcher::addFixedListener(const std::string& name, EventListenerCustom::Callback cb, int priority) {
    auto l = std::make_shared<EventListenerCustom>();
    l->name_ = name;
    l->callback_ = std::move(cb);
    l->priority_ = priority;
    l->order_ = nextOrder_++;
    byName_[name].push_back(l);
    return l;
}

void EventDispatcher::remove(const ListenerPtr& l) {
    // Removing a listener twice, or passing null, does nothing.
    if (!l || l->removed_) return;
    l->removed_ = true;
    auto it = byName_.find(l->name_);
    if (it != byName_.end()) {
        std::erase(it->second, l);
        if (it->second.empty()) byName_.erase(it);
    }
    if (l->node_) {
        auto nit = byNode_.find(l->node_);
        if (nit != byNode_.end()) {
            std::erase(nit->second, l);
            if (nit->second.empty()) byNode_.erase(nit);
        }
    }
}

void EventDispatcher::removeForNode(Node* node) {
    auto nit = byNode_.find(node);
    if (nit == byNode_.end()) return;
    // Holding the listeners here keeps their callbacks alive until both tables are updated, as
    // releasing one may destroy a node and re-enter this method.
    auto listeners = std::move(nit->second);
    byNode_.erase(nit);
    for (auto& l : listeners) {
        l->removed_ = true;
        auto it = byName_.find(l->name_);
        if (it == byName_.end()) continue;
        std::erase(it->second, l);
        if (it->second.empty()) byName_.erase(it);
    }
}

void EventDispatcher::dispatch(const std::string& name, std::any payload) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;

    // Listeners added by callbacks serve from the next dispatch: take a snapshot.
    std::vector<ListenerPtr> early, bound, late;
    const auto& ranks = drawRanks(director().runningScene());
    for (auto& l : it->second) {
        if (l->node_) {
            // Only nodes ranked under the running scene get in, so the ranks.at() calls in the
            // sort below always find their key. With no running scene the map is empty and no
            // bound listener is called.
            if (l->node_->isRunning() && ranks.count(l->node_)) bound.push_back(l);
        } else {
            (l->priority_ < 0 ? early : late).push_back(l);
        }
    }
    auto byPriority = [](const ListenerPtr& a, const ListenerPtr& b) {
        if (a->priority_ != b->priority_) return a->priority_ < b->priority_;
        // std::sort is not stable, so the registration number settles ties.
        return a->order_ < b->order_;
    };
    std::sort(early.begin(), early.end(), byPriority);
    std::sort(late.begin(), late.end(), byPriority);
    // The shared rank map is read only up to here, before callbacks can change the tree and cause
    // a rebuild.
    std::sort(bound.begin(), bound.end(), [&](const ListenerPtr& a, const ListenerPtr& b) {
        int ra = ranks.at(a->node_), rb = ranks.at(b->node_);
        if (ra != rb) return ra > rb;  // front-most first
        return a->order_ < b->order_;
    });

    // One event object serves all listeners, so a stop set by one is seen right after its callback
    // and also ends the later groups.
    EventCustom ev(name, std::move(payload));
    for (auto* group : {&early, &bound, &late}) {
        for (auto& l : *group) {
            // An earlier callback may have removed this listener after the snapshot was taken.
            if (l->removed_) continue;
            // A node may have left the stage during this dispatch.
            if (l->node_ && !l->node_->isRunning()) continue;
            l->callback_(ev);
            if (ev.isStopped()) return;
        }
    }
}

void EventDispatcher::clear() {
    // Dropping a callback may destroy a node, whose hook calls back in here:
    // empty the tables before anything is released.
    auto names = std::move(byName_);
    auto nodes = std::move(byNode_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    byName_.clear();
    byNode_.clear();
    for (auto& [name, list] : names)
        for (auto& l : list) l->removed_ = true;
}

size_t EventDispatcher::listenerCount(const std::string& name) const {
    auto it = byName_.find(name);
    // Counts registered listeners, including those whose node is off stage.
    return it == byName_.end() ? 0 : it->second.size();
}

}  // namespace engine
