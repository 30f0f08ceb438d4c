#pragma once
// The coroutine type of the game's long flows and the ownership of a waiting
// flow. A flow that waits belongs to what will resume it (a delay, a listener,
// a completion); when that is dropped the flow is destroyed in place, so nothing
// after the wait runs and every local is released.

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace async {

class Flow;

namespace detail {

// Keeps create()'s function object (and so a lambda's captures) alive as long as its flow.
struct KeepAlive {
    virtual ~KeepAlive() = default;
};

// The function object of one created flow.
template <class F>
struct Holder final : KeepAlive {
    explicit Holder(F f) : fn(std::move(f)) {}
    F fn;
};

// The promise of every flow. A flow awaited by another is a step of it: the
// outermost flow (root) owns the steps below it through its own frame.
struct FlowPromise {
    FlowPromise() noexcept : root(this) {}

    Flow get_return_object() noexcept;
    // Flows start suspended: create() starts the outermost one, co_await a step.
    std::suspend_always initial_suspend() noexcept { return {}; }

    // A step goes back to the flow awaiting it; the outermost flow frees itself.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<FlowPromise> self) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A step hands its failure to the flow awaiting it; the outermost flow prints it.
    void unhandled_exception() noexcept;

    FlowPromise* root;                // the outermost flow, whose frame owns this one
    std::coroutine_handle<> parent;   // the flow awaiting this step; none for the outermost
    std::exception_ptr error;         // a step's failure, rethrown in its parent
    std::unique_ptr<KeepAlive> keep;  // create()'s function object
};

using FlowHandle = std::coroutine_handle<FlowPromise>;

// Owns a waiting flow: its outermost frame, and the step to resume. Dropping it
// destroys the whole flow; resume() hands the flow back to itself and runs it.
class Suspended {
public:
    Suspended() = default;
    // Takes the flow whose step `leaf` is suspending now.
    explicit Suspended(FlowHandle leaf) noexcept
        : root_(FlowHandle::from_promise(*leaf.promise().root)), leaf_(leaf) {}
    Suspended(Suspended&& other) noexcept
        : root_(std::exchange(other.root_, {})), leaf_(std::exchange(other.leaf_, {})) {}
    Suspended& operator=(Suspended&& other) noexcept {
        if (this != &other) {
            reset();
            root_ = std::exchange(other.root_, {});
            leaf_ = std::exchange(other.leaf_, {});
        }
        return *this;
    }
    Suspended(const Suspended&) = delete;
    Suspended& operator=(const Suspended&) = delete;
    ~Suspended() { reset(); }

    // Still holds a flow.
    explicit operator bool() const noexcept { return static_cast<bool>(root_); }
    // Runs the flow to its next wait or its end; this owner is empty afterwards.
    void resume() noexcept {
        FlowHandle leaf = std::exchange(leaf_, {});
        root_ = {};
        if (leaf) leaf.resume();
    }
    // Gives the flow up without running or destroying it: it is running already
    // (an operation that completed during its own start).
    void release() noexcept { root_ = {}, leaf_ = {}; }

private:
    void reset() noexcept {
        leaf_ = {};
        if (root_) std::exchange(root_, {}).destroy();
    }

    FlowHandle root_;
    FlowHandle leaf_;
};

// Writes a flow's failure to the console.
void report(std::exception_ptr error) noexcept;
// Makes the flow outermost, keeps its function object with it and runs it to its first wait.
void start(Flow flow, std::unique_ptr<KeepAlive> keep) noexcept;

// Awaiting a step: runs it at once; its failure is rethrown in the awaiting flow.
class StepAwaiter {
public:
    explicit StepAwaiter(FlowHandle step) noexcept : step_(step) {}
    StepAwaiter(const StepAwaiter&) = delete;
    StepAwaiter& operator=(const StepAwaiter&) = delete;
    ~StepAwaiter() {
        if (step_) step_.destroy();
    }
    bool await_ready() const noexcept { return !step_; }
    std::coroutine_handle<> await_suspend(FlowHandle parent) noexcept {
        step_.promise().parent = parent;
        step_.promise().root = parent.promise().root;
        return step_;
    }
    void await_resume() const {
        if (step_ && step_.promise().error) std::rethrow_exception(step_.promise().error);
    }

private:
    FlowHandle step_;
};

}  // namespace detail

// A long flow written as a coroutine. Started by async::create(), or awaited
// inside another flow (co_await step()) as one of its steps.
class [[nodiscard]] Flow {
public:
    using promise_type = detail::FlowPromise;

    Flow(Flow&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Flow& operator=(Flow&&) = delete;
    // A flow never started or awaited is dropped unrun.
    ~Flow() {
        if (handle_) handle_.destroy();
    }

    // Runs this flow as a step of the awaiting one, which goes on when it ends.
    detail::StepAwaiter operator co_await() && noexcept {
        return detail::StepAwaiter(std::exchange(handle_, {}));
    }

private:
    friend detail::FlowPromise;
    friend void detail::start(Flow flow, std::unique_ptr<detail::KeepAlive> keep) noexcept;
    explicit Flow(detail::FlowHandle handle) noexcept : handle_(handle) {}

    detail::FlowHandle handle_;
};

inline Flow detail::FlowPromise::get_return_object() noexcept {
    return Flow(FlowHandle::from_promise(*this));
}

}  // namespace async
