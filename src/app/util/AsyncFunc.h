#pragma once
// Callback-style operations a flow can wait for: an AsyncFunc begins some work
// given a completion, and co_await async::call(op) suspends the flow until the
// completion is called. The waiting flow belongs to the completion: an operation
// that drops it without calling it (a dialog closed) takes the flow with it.

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/util/AsyncFlow.h"

namespace async {

template <class... R>
class AsyncFunc;

namespace detail {

template <class... R>
class CallAwaiter;

// Shared by a started operation's completion and the flow waiting on it.
struct CallSlot {
    Suspended flow;
    bool starting = true;          // the operation's start has not returned yet
    bool doneDuringStart = false;  // it completed before the flow could suspend

    // The completion may still deliver: called neither before nor after the flow is gone.
    bool waiting() const noexcept { return flow && !doneDuringStart; }
    // Resumes the flow, or during the start lets it go on without suspending.
    void deliver() noexcept {
        if (starting) {
            doneDuringStart = true;
            return;
        }
        Suspended waiter = std::move(flow);
        waiter.resume();
    }
};

// After the operation's start: whether the flow stays suspended. Dropping the
// last hold on the slot here destroys the flow when the start kept no completion.
bool afterStart(std::shared_ptr<CallSlot> slot) noexcept;

}  // namespace detail

// An awaitable operation whose completion receives R... (none, one or several values).
template <class... R>
class AsyncFunc {
    static_assert((std::is_object_v<R> && ...), "results are values: no references, no void");

public:
    // What the work calls when it is done; calls after the first are ignored.
    using Completion = std::function<void(R...)>;
    // Begins the work, which keeps the completion until it calls it.
    using Start = std::function<void(Completion)>;
    using Results = std::tuple<R...>;

    explicit AsyncFunc(Start start) : state_(std::make_shared<State>(State{std::move(start), {}})) {}

    // Whether a completion has delivered results.
    bool isOver() const { return state_->results.has_value(); }
    // The results of the latest start's completion; empty before isOver().
    const std::optional<Results>& results() const { return state_->results; }

private:
    friend class detail::CallAwaiter<R...>;

    struct State {
        Start start;
        std::optional<Results> results;
    };

    // Begins the work. The completion records the results only while this
    // operation still exists, so it keeps no hold on it (and on what it binds).
    void start(Completion done) const {
        auto fired = std::make_shared<bool>(false);
        state_->start([weak = std::weak_ptr<State>(state_), done = std::move(done), fired](R... values) {
            if (*fired) return;
            *fired = true;
            if (auto state = weak.lock()) state->results.emplace(values...);
            done(std::move(values)...);
        });
    }

    std::shared_ptr<State> state_;
};

namespace detail {

// co_await async::call(op): starts op and waits for its completion.
template <class... R>
class [[nodiscard]] CallAwaiter {
public:
    explicit CallAwaiter(AsyncFunc<R...> op) : op_(std::move(op)) {}

    bool await_ready() const noexcept { return false; }

    bool await_suspend(FlowHandle self) {
        auto slot = std::make_shared<CallSlot>();
        std::optional<std::tuple<R...>>* out = &results_;
        // The frame keeps no hold on the operation while it waits.
        AsyncFunc<R...> op = std::move(*op_);
        op_.reset();
        slot->flow = Suspended(self);
        try {
            op.start([slot, out](R... values) {
                if (!slot->waiting()) return;
                out->emplace(std::move(values)...);
                auto keep = slot;  // the closure may be destroyed by what the flow does next
                keep->deliver();
            });
        } catch (...) {
            // The flow goes on and fails at the wait: it is not suspended, nobody may own it.
            slot->flow.release();
            error_ = std::current_exception();
            return false;
        }
        return afterStart(std::move(slot));
    }

    auto await_resume() {
        if (error_) std::rethrow_exception(error_);
        if constexpr (sizeof...(R) == 1) {
            return std::get<0>(std::move(*results_));
        } else if constexpr (sizeof...(R) > 1) {
            return std::move(*results_);
        }
    }

private:
    std::optional<AsyncFunc<R...>> op_;
    std::optional<std::tuple<R...>> results_;
    std::exception_ptr error_;
};

}  // namespace detail

// Inside a flow: co_await call(op) starts op and gives its completion's results:
// nothing, the one value, or a std::tuple of them.
template <class... R>
detail::CallAwaiter<R...> call(AsyncFunc<R...> op) {
    return detail::CallAwaiter<R...>(std::move(op));
}

}  // namespace async
