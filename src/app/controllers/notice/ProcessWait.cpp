#include "app/controllers/notice/ProcessWait.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "app/util/event.h"
#include "engine/core/Director.h"

namespace ctr::notice::detail {

namespace {

// One waiting flow with what can wake it.
struct Waiter {
    async::detail::Suspended flow;
    engine::Scheduler::Id timer = 0;
    event::Listener listener;
};

using Waiters = std::unordered_map<uint64_t, Waiter>;

Waiters& waiters() {
    // Never destroyed: a flow still parked at exit must not run after the engine's statics.
    static Waiters* all = new Waiters();
    return *all;
}

uint64_t g_nextKey = 1;

// Wakes the flow of the key once: the other way of waking it is withdrawn first.
void wake(uint64_t key) {
    auto it = waiters().find(key);
    if (it == waiters().end()) return;
    Waiter waiter = std::move(it->second);
    waiters().erase(it);
    engine::director().scheduler().unschedule(waiter.timer);
    event::remove(waiter.listener);
    waiter.flow.resume();
}

}  // namespace

void ProcessWait::await_suspend(async::detail::FlowHandle self) {
    const uint64_t key = g_nextKey++;
    Waiter& waiter = waiters()[key];
    waiter.timer = engine::director().scheduler().scheduleOnce(nullptr, seconds_, [key] { wake(key); });
    if (event_) waiter.listener = event::addEvent(*event_, [key](engine::EventCustom&) { wake(key); });
    waiter.flow = async::detail::Suspended(self);
}

void dropWaits() {
    Waiters dropped = std::move(waiters());
    waiters().clear();
    for (auto& [key, waiter] : dropped) {
        engine::director().scheduler().unschedule(waiter.timer);
        event::remove(waiter.listener);
    }
    // Destroyed only once out of the map: their locals' destructors may start new waits.
    dropped.clear();
}

}  // namespace ctr::notice::detail
