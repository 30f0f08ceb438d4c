#include "app/util/async.h"

#include <stdexcept>
#include <unordered_map>

#include "app/util/event.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/NodeHooks.h"

namespace async {

namespace detail {

std::coroutine_handle<> FlowPromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<FlowPromise> self) noexcept {
    if (std::coroutine_handle<> parent = self.promise().parent) return parent;
    self.destroy();
    return std::noop_coroutine();
}

void FlowPromise::unhandled_exception() noexcept {
    if (parent) {
        error = std::current_exception();
    } else {
        report(std::current_exception());
    }
}

void report(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::log::error(std::string("async: flow failed: ") + e.what());
    } catch (...) {
        engine::log::error("async: flow failed with an unknown error");
    }
}

void start(Flow flow, std::unique_ptr<KeepAlive> keep) noexcept {
    FlowHandle handle = std::exchange(flow.handle_, {});
    handle.promise().keep = std::move(keep);
    handle.resume();
}

bool afterStart(std::shared_ptr<CallSlot> slot) noexcept {
    slot->starting = false;
    if (slot->doneDuringStart) {
        slot->flow.release();
        return false;
    }
    return true;
}

}  // namespace detail

namespace {

using detail::FlowHandle;
using detail::Suspended;

// Flows waiting on a delay, by the node the delay runs on and a key of their
// own. The scheduler's entry only names its flow, so a flow dropped with its
// scene is destroyed from the node's clean-up hook, never from inside the
// scheduler's bookkeeping (its locals may release nodes, which call back in).
using Parked = std::unordered_map<engine::Node*, std::unordered_map<uint64_t, Suspended>>;

Parked& parked() {
    // Never destroyed: flows parked at exit would otherwise run destructors after the engine's statics.
    static Parked* flows = new Parked();
    return *flows;
}

uint64_t g_nextKey = 1;
int g_hook = -1;

void dropParked(engine::Node* node) {
    auto it = parked().find(node);
    if (it == parked().end()) return;
    auto flows = std::move(it->second);
    parked().erase(it);
    // Destroying them may clean up further nodes and come back here.
    flows.clear();
}

void ensureHook() {
    if (g_hook < 0) g_hook = engine::addNodeCleanupHook(dropParked);
}

void resumeParked(engine::Node* node, uint64_t key) {
    auto it = parked().find(node);
    if (it == parked().end()) return;
    auto flow = it->second.find(key);
    if (flow == it->second.end()) return;
    Suspended waiter = std::move(flow->second);
    it->second.erase(flow);
    if (it->second.empty()) parked().erase(it);
    waiter.resume();
}

// The waiting side of waitForEvent: its listener, and the flow until the event comes.
struct EventWait {
    Suspended flow;
    std::any* payload = nullptr;
    std::weak_ptr<engine::EventListenerCustom> listener;
};

}  // namespace

void setup() {
    ensureHook();
}

namespace detail {

bool DelayAwaiter::await_suspend(FlowHandle self) {
    engine::Node* scene = engine::director().runningScene();
    if (!scene) {
        refused_ = true;
        return false;
    }
    ensureHook();
    const uint64_t key = g_nextKey++;
    auto& slot = parked()[scene][key];
    try {
        scene->scheduleOnce(seconds_, [scene, key] { resumeParked(scene, key); });
    } catch (...) {
        parked()[scene].erase(key);
        throw;
    }
    // Owned only once nothing can fail: a throw above resumes the flow with the error.
    slot = Suspended(self);
    return true;
}

void DelayAwaiter::await_resume() const {
    if (refused_) throw std::logic_error("async::delay: no running scene to wait on");
}

void EventWaitBase::await_suspend(FlowHandle self) {
    auto wait = std::make_shared<EventWait>();
    wait->payload = &payload_;
    event::Listener listener = event::detail::addFixed(
        name_,
        [wait](engine::EventCustom& ev) {
            // Removed first: only the first event after the wait began is taken.
            if (auto self = wait->listener.lock()) event::remove(self);
            if (!wait->flow) return;
            *wait->payload = ev.userData;
            Suspended waiter = std::move(wait->flow);
            waiter.resume();
        },
        1);
    wait->listener = listener;
    wait->flow = Suspended(self);
}

}  // namespace detail

}  // namespace async
