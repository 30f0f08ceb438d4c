/*
 * Checks how a flow waits for a function that reports through a completion callback. Each test
 * starts a flow with async::create, keeps the completion that the started function receives, and
 * then calls, repeats or drops it by hand, reading the flow's progress from steps. Calling the
 * completion resumes the flow inside that very call, so no frames need to be stepped. The
 * completion also holds the waiting flow: when its last copy goes unanswered, the flow is
 * destroyed along with its locals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "UtilTestSupport.h"
#include "app/util/async.h"
#include "support/StageFixture.h"

namespace {

using util_test::LogCapture;
using util_test::Sentinel;

// Stands for a dialog: keeps the listener it is given until it answers or goes.
struct Dialog {
    // Once open has returned, this is where the completion lives, so destroying the dialog drops
    // it.
    std::function<void(bool)> listener;
    int opened = 0;
    void open(std::function<void(bool)> onAnswer) {
        ++opened;
        listener = std::move(onAnswer);
    }
};

class AsyncCallTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Comes after the base set-up, which provides the stage.
        async::setup();
    }
    std::vector<std::string> steps;
};

TEST_F(AsyncCallTest, BindPutsTheCompletionAtTheMarker) {
    std::vector<int> bound;
    std::function<void(int)> later;
    auto f = [&](int a, std::function<void(int)> done, int b) {
        bound = {a, b};
        later = std::move(done);
    };
    // The arguments around the marker keep their places: f receives 1, the completion, then 2,
    // which makes bound {1, 2}.
    auto op = async::bind(f, 1, async::callback, 2);
    // The flow holds a copy of op, yet the test's own op later reports being over and carries the
    // result, because copies share one state.
    async::create([&, op]() -> async::Flow {
        int result = co_await async::call(op);
        steps.push_back("got " + std::to_string(result));
    });
    EXPECT_EQ(bound, (std::vector<int>{1, 2}));
    EXPECT_FALSE(op.isOver());
    later(7);
    EXPECT_EQ(steps, std::vector<std::string>{"got 7"});
    ASSERT_TRUE(op.isOver());
    EXPECT_EQ(std::get<0>(*op.results()), 7);
}

void twoListeners(std::function<void(int)> first, std::function<void(int)> second) {
    first(1);  // the earlier marker does nothing
    second(2);
}

TEST_F(AsyncCallTest, TheLastMarkerWins) {
    async::create([this]() -> async::Flow {
        // first(1) is called before second(2), so if the earlier marker were live the flow would
        // get 1.
        int result = co_await async::call(async::bind(twoListeners, async::callback, async::callback));
        steps.push_back(std::to_string(result));
    });
    EXPECT_EQ(steps, std::vector<std::string>{"2"});
}

TEST_F(AsyncCallTest, MemberFunctionsNamedTypesAndSeveralOrNoResults) {
    auto dialog = std::make_shared<Dialog>();
    std::function<void(int, std::string)> pair;
    std::function<void()> done;
    async::create([&]() -> async::Flow {
        // For a member function the object comes first, here as a shared pointer, and the marker
        // fills the listener parameter.
        bool yes = co_await async::call(async::bind(&Dialog::open, dialog, async::callback));
        // A generic function: the completion's types are named.
        auto [count, name] = co_await async::call(
            async::bind<int, std::string>([&](auto completion) { pair = completion; }, async::callback));
        co_await async::call(
            async::AsyncFunc<>([&](std::function<void()> completion) { done = completion; }));
        steps.push_back(std::string(yes ? "yes " : "no ") + std::to_string(count) + " " + name);
    });
    // The completions must be called in this order. Each one resumes the flow up to its next wait,
    // and only there is the following completion stored; pair and done are still empty functions
    // until then.
    dialog->listener(true);
    pair(3, "wolves");
    EXPECT_TRUE(steps.empty());
    done();
    EXPECT_EQ(steps, std::vector<std::string>{"yes 3 wolves"});
}

TEST_F(AsyncCallTest, ACompletionDuringItsOwnStartGoesOnWithoutSuspending) {
    int sum = 0;
    bool finished = false;
    async::create([&]() -> async::Flow {
        // Deep enough to overflow the stack if each completion resumed the flow recursively.
        for (int i = 0; i < 100000; ++i) {
            sum +=
                co_await async::call(async::AsyncFunc<int>([](std::function<void(int)> done) { done(1); }));
        }
        finished = true;
    });
    // No frame has been stepped: all 100000 rounds, each adding 1, ran inside create.
    EXPECT_TRUE(finished);
    EXPECT_EQ(sum, 100000);
}

TEST_F(AsyncCallTest, ASecondOrLateCompletionIsIgnored) {
    std::function<void(int)> done;
    async::create([&]() -> async::Flow {
        int result =
            co_await async::call(async::AsyncFunc<int>([&](std::function<void(int)> d) { done = d; }));
        steps.push_back(std::to_string(result));
    });
    // Taken before the first call, so it shows that the once-only rule is shared by copies: 1 is
    // delivered, while 2 and 3 are ignored.
    auto copy = done;
    done(1);
    done(2);  // the flow has ended
    copy(3);
    EXPECT_EQ(steps, std::vector<std::string>{"1"});
}

TEST_F(AsyncCallTest, AListenerDroppedUnansweredDestroysTheFlow) {
    auto dialog = std::make_shared<Dialog>();
    bool released = false;
    // The dialog is captured weakly on purpose. A strong pointer would close a circle, with the
    // flow holding the dialog, the dialog its listener and the listener the flow, and the reset
    // below would then free nothing.
    async::create([&, weak = std::weak_ptr<Dialog>(dialog)]() -> async::Flow {
        Sentinel local(released);
        auto open = [weak](std::function<void(bool)> listener) {
            if (auto d = weak.lock()) d->open(std::move(listener));
        };
        co_await async::call(async::bind<bool>(open, async::callback));
        steps.push_back("after the answer");
    });
    ASSERT_EQ(dialog->opened, 1);
    EXPECT_FALSE(released);
    // The dialog takes its listener with it, which was the last hold on the flow; the flow's frame
    // goes and its Sentinel sets released.
    dialog.reset();  // closed without answering
    EXPECT_TRUE(released);
    EXPECT_TRUE(steps.empty());
}

TEST_F(AsyncCallTest, AStartThatKeepsNoCompletionDestroysTheFlowAtOnce) {
    bool released = false;
    async::create([&]() -> async::Flow {
        Sentinel local(released);
        // The start function's parameter is the only completion, and it is gone when the function
        // returns. Nothing could ever resume the flow, so it is already destroyed when create
        // returns.
        co_await async::call(async::AsyncFunc<>([](std::function<void()>) {}));
        steps.push_back("after");
    });
    EXPECT_TRUE(released);
    EXPECT_TRUE(steps.empty());
}

TEST_F(AsyncCallTest, AStartThatThrowsFailsTheFlow) {
    // Has to exist before create, because the flow fails inside that call. The exception is logged
    // and does not come out of create.
    LogCapture log;
    async::create([&]() -> async::Flow {
        co_await async::call(
            async::AsyncFunc<>([](std::function<void()>) { throw std::runtime_error("no dialog"); }));
        steps.push_back("after");
    });
    EXPECT_TRUE(log.contains("no dialog"));
    EXPECT_TRUE(steps.empty());
}

}  // namespace
