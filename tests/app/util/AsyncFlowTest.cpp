/*
 * Checks when flows resume and what ends them. async::create runs a flow at once up to its first
 * wait; stepping frames or dispatching an event then carries it on, and it records its progress in
 * steps. A delay belongs to the running scene, so replacing that scene destroys the flow waiting
 * on it together with the flows awaiting that one, while a wait for an event is not tied to a
 * scene. Sentinel locals show the moment a flow's frame is destroyed, and LogCapture shows
 * failures that no caller caught.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "app/util/async.h"
#include "app/util/event.h"
#include "support/StageFixture.h"

namespace {

using util_test::LogCapture;
using util_test::Sentinel;

class AsyncFlowTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        async::setup();
    }
    std::vector<std::string> steps;
};

// The waits only fit the flow type: awaiting them from any other coroutine does not compile.
// Events of these flows: a step's name, and a bare notice.
constexpr event::Id<std::string> kStep{"step"};
constexpr event::Id<> kNotice{"notice"};

// Any typed coroutine handle converts to coroutine_handle<>, so an await_suspend that accepts this
// one would accept every coroutine. The assertions below need the concept to be false, which
// checks the restriction at compile time.
template <class Awaiter>
concept AwaitableOutsideFlows = requires(Awaiter a, std::coroutine_handle<> h) {
    a.await_suspend(h);
};
static_assert(!AwaitableOutsideFlows<async::detail::DelayAwaiter>);
static_assert(!AwaitableOutsideFlows<async::detail::EventAwaiter<std::string>>);
static_assert(!AwaitableOutsideFlows<async::detail::CallAwaiter<int>>);

TEST_F(AsyncFlowTest, CreateRunsToTheFirstWaitAndDelayZeroResumesOnTheNextFrame) {
    async::create([this]() -> async::Flow {
        steps.push_back("before");
        // Even a delay of zero suspends, so "after" cannot appear before a frame has been stepped.
        co_await async::delay(0);
        steps.push_back("after");
    });
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    engine::director().stepFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(AsyncFlowTest, AFlowThatNeverWaitsEndsInsideCreateAndReleasesItsCaptures) {
    bool released = false;
    auto capture = std::make_shared<Sentinel>(released);
    async::create([this, capture]() -> async::Flow {
        steps.push_back("ran");
        co_return;
    });
    // Drops the test's own hold, so that only a copy of the lambda left behind could still keep
    // the Sentinel alive.
    capture.reset();
    EXPECT_EQ(steps, std::vector<std::string>{"ran"});
    EXPECT_TRUE(released) << "the lambda and its captures go with the finished flow";
}

TEST_F(AsyncFlowTest, DelayWaitsItsSecondsOnTheScene) {
    async::create([this]() -> async::Flow {
        co_await async::delay(1);
        steps.push_back("one second");
    });
    // The stage runs 60 frames to the second: after 59 the delay is still open, and the 60th ends
    // it.
    engine::director().stepFrames(59);
    EXPECT_TRUE(steps.empty());
    engine::director().stepFrames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"one second"});
}

TEST_F(AsyncFlowTest, WaitForEventTakesOnlyTheFirstEvent) {
    async::create([this]() -> async::Flow { steps.push_back(co_await async::waitForEvent(kStep)); });
    event::dispatch(kStep, "first");
    event::dispatch(kStep, "second");
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    // The wait removes its listener once it has its event, so "second" reached nobody.
    EXPECT_EQ(engine::director().events().listenerCount(kStep.name), 0u);
}

TEST_F(AsyncFlowTest, ReplacingTheSceneDestroysFlowsWaitingOnItsDelays) {
    bool outerReleased = false, innerReleased = false;
    // Kept in a variable that outlives the flow: a coroutine lambda reads its captures through the
    // lambda object, which must still exist when the step resumes.
    auto inner = [&]() -> async::Flow {
        Sentinel local(innerReleased);
        co_await async::delay(0.5);
        steps.push_back("inner after the wait");
    };
    async::create([&]() -> async::Flow {
        Sentinel local(outerReleased);
        co_await async::delay(0);
        co_await inner();
        steps.push_back("outer after the wait");
    });
    engine::director().stepFrames(1);  // now inside the step
    ASSERT_FALSE(innerReleased);
    // The scene holds inner's delay of half a second. Dropping it destroys inner, and with it
    // outer, which was waiting for inner to end.
    engine::director().replaceScene(engine::Node::create());
    EXPECT_TRUE(innerReleased);
    EXPECT_TRUE(outerReleased);
    // Two seconds, well past the half second that inner was waiting for.
    engine::director().stepFrames(120);
    EXPECT_TRUE(steps.empty());
}

TEST_F(AsyncFlowTest, ASceneReplacedDuringAFrameDropsFlowsHoldingNodes) {
    bool released = false;
    async::create([&]() -> async::Flow {
        // The flow's last hold on a node with delays of its own: releasing it reaches the scheduler.
        engine::Node::Ptr cell = engine::Node::create();
        cell->scheduleOnce(5, [] {});
        Sentinel local(released);
        co_await async::delay(1);
        steps.push_back("after the wait");
    });
    // The scene is replaced from inside a scheduled callback, at frame 30, while the flow's own
    // delay would run to frame 60. Destroying the flow releases cell, whose timer is thus removed
    // while the scheduler is still working through that frame.
    scene->scheduleOnce(0.5, [] { engine::director().replaceScene(engine::Node::create()); });
    engine::director().stepFrames(30);
    EXPECT_TRUE(released);
    // Brings the total to 90 frames, beyond the 60 after which the flow would have resumed.
    engine::director().stepFrames(60);
    EXPECT_TRUE(steps.empty());
}

TEST_F(AsyncFlowTest, AFlowThatReplacesTheSceneWaitsOnTheNewOne) {
    async::create([this]() -> async::Flow {
        co_await async::delay(0);
        // The first delay is over by now, so nothing in the old scene holds the flow and it
        // survives the change. The next delay is placed on whichever scene is running when it
        // starts, here the new one.
        engine::director().replaceScene(engine::Node::create());
        co_await async::delay(0);
        steps.push_back("on the new scene");
    });
    // One frame for each of the two zero delays.
    engine::director().stepFrames(2);
    EXPECT_EQ(steps, std::vector<std::string>{"on the new scene"});
}

TEST_F(AsyncFlowTest, AFlowWaitingForAnEventOutlivesTheScene) {
    async::create([this]() -> async::Flow {
        co_await async::waitForEvent(kNotice);
        steps.push_back("heard");
    });
    engine::director().replaceScene(engine::Node::create());
    event::dispatch(kNotice);
    EXPECT_EQ(steps, std::vector<std::string>{"heard"});
}

TEST_F(AsyncFlowTest, StepsRunInOrderAndTheirFailuresReachTheCaller) {
    auto failing = [this]() -> async::Flow {
        steps.push_back("step");
        co_await async::delay(0);
        // Thrown after a wait, when the step is being resumed by a frame and not by its caller;
        // the exception must still come out at the caller's co_await.
        throw std::runtime_error("no route");
    };
    async::create([&]() -> async::Flow {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            steps.push_back(std::string("caught ") + e.what());
        }
        steps.push_back("went on");
    });
    engine::director().stepFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"step", "caught no route", "went on"}));
}

TEST_F(AsyncFlowTest, AFailureEndsOnlyItsFlowAndIsPrinted) {
    LogCapture log;
    async::create([]() -> async::Flow {
        throw std::runtime_error("before any wait");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would come
        // from a plain function call and not from a flow.
        co_return;
    });
    EXPECT_TRUE(log.contains("before any wait"));
    // Two flows resumed by the same frame: the failing one does not stop the other or the frame.
    async::create([]() -> async::Flow {
        co_await async::delay(0);
        throw std::runtime_error("after a wait");
    });
    async::create([this]() -> async::Flow {
        co_await async::delay(0);
        steps.push_back("other flow");
        co_await async::delay(0);
        steps.push_back("next frame");
    });
    // The first frame resumes both flows, and the second ends the survivor's other wait.
    engine::director().stepFrames(2);
    EXPECT_TRUE(log.contains("after a wait"));
    EXPECT_EQ(steps, (std::vector<std::string>{"other flow", "next frame"}));
}

TEST_F(AsyncFlowTest, DelayWithoutARunningSceneFailsTheFlow) {
    LogCapture log;
    // Leaves no running scene to put a delay on. The flow fails at the co_await, still inside
    // create, and the reason goes to the log.
    engine::director().replaceScene(nullptr);
    async::create([this]() -> async::Flow {
        co_await async::delay(0);
        steps.push_back("after");
    });
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.contains("no running scene"));
}

}  // namespace
