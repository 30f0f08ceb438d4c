#pragma once
// Long flows of the game as coroutines on the loop thread: travel hop by hop,
// fight turns, dialogue sequences, polls. A flow is a function returning
// async::Flow; inside it a flow waits with
//   co_await async::delay(0.5);                       // on the running scene
//   std::any payload = co_await async::waitForEvent(event::onPushMessageOver);
//   bool ok = co_await async::call(async::bind(f, arg, async::callback));
//   co_await otherFlow();                             // a flow as a step of this one
// These only compile inside a flow. A waiting flow belongs to what will resume
// it; when that goes (the scene of its delay is replaced, the dialog holding its
// completion is destroyed unanswered) the flow is destroyed without running on.
// So hold no strong reference across a wait to the object that holds the
// completion: the two would keep each other alive.

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "app/util/AsyncBind.h"
#include "app/util/AsyncFlow.h"
#include "app/util/AsyncFunc.h"
#include "app/util/EventIds.h"

namespace async {

// Start-up step: lets waiting flows be dropped with the scene their delay runs on.
void setup();

// Runs fn() as a new flow at once, up to its first wait or its end. The flow
// keeps fn (and a lambda's captures) alive until it ends. A failure inside it,
// now or after a wait, is written to the console and ends only that flow.
template <class F>
void create(F fn) {
    static_assert(std::is_invocable_r_v<Flow, F&>, "async::create takes a function returning async::Flow");
    auto holder = std::make_unique<detail::Holder<F>>(std::move(fn));
    try {
        Flow flow = std::invoke(holder->fn);
        detail::start(std::move(flow), std::move(holder));
    } catch (...) {
        detail::report(std::current_exception());
    }
}

namespace detail {

// Waits on a one-shot delay of the running scene; refused (a failure of the
// flow) when no scene runs.
class [[nodiscard]] DelayAwaiter {
public:
    explicit DelayAwaiter(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(FlowHandle self);
    void await_resume() const;

private:
    double seconds_;
    bool refused_ = false;
};

// Waits for the next event of a name, through a fixed-priority listener (priority 1).
class [[nodiscard]] EventWaitBase {
public:
    explicit EventWaitBase(const char* name) : name_(name) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(FlowHandle self);

protected:
    const char* name_;
    std::any payload_;
};

// The same, resuming the flow with the payload the event's id names.
template <class P>
class [[nodiscard]] EventAwaiter : public EventWaitBase {
public:
    using EventWaitBase::EventWaitBase;
    P await_resume() {
        if constexpr (!std::is_void_v<P>) return std::any_cast<P>(std::move(payload_));
    }
};

}  // namespace detail

// Inside a flow: resumes it after the seconds on a delay of the running scene
// (0: on the next frame, never at once). Replacing the scene drops the flow.
inline detail::DelayAwaiter delay(double seconds) {
    return detail::DelayAwaiter(seconds);
}

// Inside a flow: resumes it with the payload of the next event of that id;
// only that first event is taken.
template <class P>
detail::EventAwaiter<P> waitForEvent(const event::Id<P>& id) {
    return detail::EventAwaiter<P>(id.name);
}

}  // namespace async
