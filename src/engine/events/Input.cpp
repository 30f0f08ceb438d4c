/*
 * Delivers touches, wheel turns and keys to listeners bound to nodes of the running scene, and
 * typed text to a single sink. Touch starts, wheel turns and keys each walk a freshly sorted copy
 * of the listener list, so callbacks may add or remove listeners meanwhile; a removed flag on the
 * listener stops the calls such a copy would still make. A touch is offered around once, at its
 * start, and its later phases go straight to the listeners that claimed it.
 */
#include "engine/events/Input.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/NodeHooks.h"
#include "engine/core/SceneOrder.h"

namespace engine {
namespace {

// Listeners whose nodes are on stage, front-most node first.
template <class L>
std::vector<std::shared_ptr<L>> frontToBack(const std::vector<std::shared_ptr<L>>& all, bool visibleOnly) {
    const auto& ranks = drawRanks(director().runningScene());
    std::vector<std::shared_ptr<L>> out;
    for (auto& l : all) {
        Node* n = l->node();
        if (!n || !n->isRunning() || !ranks.count(n)) continue;
        if (visibleOnly && !n->isVisibleInTree()) continue;
        out.push_back(l);
    }
    // Descending rank puts the front node first. The stable sort keeps listeners of the same node
    // in registration order, and at() cannot throw because nodes without a rank were skipped
    // above.
    std::stable_sort(out.begin(), out.end(),
                     [&](const auto& a, const auto& b) { return ranks.at(a->node()) > ranks.at(b->node()); });
    return out;
}

}  // namespace

InputDispatcher::InputDispatcher() {
    // Listeners hold a bare Node pointer, so they must go when their node is cleaned up. The hook
    // captures this, which is why the destructor takes it out again.
    hookId_ = addNodeCleanupHook([this](Node* n) { removeForNode(n); });
}

InputDispatcher::~InputDispatcher() {
    removeNodeCleanupHook(hookId_);
}

TouchListenerPtr InputDispatcher::addTouchListener(TouchListenerPtr l, Node* node) {
    l->node_ = node;
    l->order_ = nextOrder_++;
    l->removed_ = false;
    touches_.push_back(l);
    return l;
}

KeyListenerPtr InputDispatcher::addKeyListener(KeyListenerPtr l, Node* node) {
    l->node_ = node;
    l->order_ = nextOrder_++;
    l->removed_ = false;
    keys_.push_back(l);
    return l;
}

void InputDispatcher::remove(const TouchListenerPtr& l) {
    if (!l) return;
    // Erasing alone would not reach the copies held by a delivery under way or by a claimed touch;
    // both test this flag before calling.
    l->removed_ = true;
    std::erase(touches_, l);
}

void InputDispatcher::remove(const KeyListenerPtr& l) {
    if (!l) return;
    l->removed_ = true;
    std::erase(keys_, l);
}

void InputDispatcher::removeForNode(Node* node) {
    std::erase_if(touches_, [&](const TouchListenerPtr& l) {
        if (l->node_ != node) return false;
        l->removed_ = true;
        return true;
    });
    std::erase_if(keys_, [&](const KeyListenerPtr& l) {
        if (l->node_ != node) return false;
        l->removed_ = true;
        return true;
    });
}

void InputDispatcher::touch(TouchPhase phase, int id, Vec2 p) {
    if (phase == TouchPhase::Began) {
        // A second start for an id still down first cancels the old touch at its last point, so
        // its claimants hear an end before the new touch is offered.
        if (active_.count(id)) touch(TouchPhase::Cancelled, id, active_[id].touch.location);
        Active a;
        a.touch = {id, p, p, p};
        for (auto& l : frontToBack(touches_, true)) {
            if (l->removed_ || !l->onBegan) continue;
            if (!l->onBegan(a.touch)) continue;
            a.claimed.push_back(l);
            if (l->swallow) break;
        }
        if (!a.claimed.empty()) active_[id] = std::move(a);
        return;
    }
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    // Copied because callbacks may change active_ and the erase below destroys the entry. Began at
    // (10, 10), then Moved to (14, 10), reports previous (10, 10), location (14, 10) and start
    // (10, 10).
    auto claimed = it->second.claimed;
    if (phase != TouchPhase::Moved) active_.erase(it);
    for (auto& l : claimed) {
        if (l->removed_) continue;
        auto& fn = phase == TouchPhase::Moved   ? l->onMoved
                   : phase == TouchPhase::Ended ? l->onEnded
                                                : l->onCancelled;
        if (fn) fn(t);
    }
}

void InputDispatcher::wheel(Vec2 p, Vec2 delta) {
    for (auto& l : frontToBack(touches_, true)) {
        if (l->removed_ || !l->onWheel) continue;
        if (l->onWheel(p, delta)) return;
    }
}

void InputDispatcher::key(Key k) {
    if (k == Key::Backspace && sink_) {
        sink_->deleteBackward();
        return;
    }
    // Hidden nodes hear keys too while they are in the running scene, and no listener can keep a
    // key from the next.
    for (auto& l : frontToBack(keys_, false)) {
        if (l->removed_ || !l->onPressed) continue;
        l->onPressed(k);
    }
}

void InputDispatcher::setTextInputSink(TextInputSink* sink) {
    if (sink == sink_) return;
    // Stored before the observer runs, so an observer that asks textInputSink() gets the new sink.
    sink_ = sink;
    if (sinkObserver_) sinkObserver_(sink);
}

void InputDispatcher::textInput(const std::string& utf8) {
    if (sink_) sink_->insertText(utf8);
}

void InputDispatcher::textComposition(const std::string& utf8) {
    if (sink_) sink_->setComposition(utf8);
}

void InputDispatcher::clear() {
    setTextInputSink(nullptr);
    // Released callbacks may destroy nodes that call back in: empty first.
    auto touches = std::move(touches_);
    auto keys = std::move(keys_);
    auto active = std::move(active_);
    touches_.clear();
    keys_.clear();
    active_.clear();
    for (auto& l : touches) l->removed_ = true;
    for (auto& l : keys) l->removed_ = true;
}

}  // namespace engine
