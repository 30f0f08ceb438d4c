/*
 * Checks the event bus at compile time and at run time. The static assertions settle which
 * listener and payload types an id accepts; the cases then dispatch ids and look at who heard
 * them, in what order and how often. The ordering case gathers names in a vector of the fixture,
 * while the others keep their counts in locals that the listeners capture by reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "app/util/event.h"
#include "engine/core/Director.h"
#include "support/StageFixture.h"

namespace {

// The bus's own cases, apart from the game's events.
constexpr event::Id<> kTick{"tick"};
constexpr event::Id<> kAsk{"ask"};
constexpr event::Id<std::string> kNamed{"named"};

// A listener must take the payload its id names: anything else does not compile.
template <class P, class F>
concept Listens = requires(F f) {
    // The call sits inside a requires expression, so a wrong listener type makes the concept false
    // instead of breaking the build. That lets the assertions below state refusals as well.
    event::addEvent(event::Id<P>{"x"}, f);
};
template <class P, class V>
concept Sends = requires(V v) {
    event::dispatch(event::Id<P>{"x"}, v);
};
using OnText = void (*)(engine::EventCustom&, const std::string&);
using OnNumber = void (*)(engine::EventCustom&, const int&);
using OnNothing = void (*)(engine::EventCustom&);
static_assert(Listens<std::string, OnText> && !Listens<std::string, OnNumber>);
static_assert(!Listens<std::string, OnNothing> && !Listens<void, OnText> && Listens<void, OnNothing>);
// A string literal converts to the std::string payload, an int does not, and an id without a
// payload takes no value at all.
static_assert(Sends<std::string, const char*> && !Sends<std::string, int> && !Sends<void, int>);

class EventTest : public testing_support::StageFixture {
protected:
    // A listener that records its name and optionally stops the event.
    event::HandlerOf<void> recorder(std::string who, bool stop = false) {
        return [this, who, stop](engine::EventCustom& ev) {
            order.push_back(who);
            // The name is recorded before the stop, so the listener that stops the event still
            // appears in the expected list.
            if (stop) ev.stopPropagation();
        };
    }
    std::vector<std::string> order;
};

TEST_F(EventTest, FrontDialogFirstThenScreenThenFixedPriority) {
    auto mainView = box(scene, "main", {0, 0, 1080, 1920});
    auto dialog = box(scene, "dialog", {0, 0, 500, 500}, 10);
    struct Case {
        const char* name;
        bool dialogStops, screenStops;
        std::vector<std::string> expected;
    };
    // When the screen stops the event, the dialog and the screen have already recorded themselves
    // and only "fixed" is missing.
    const Case cases[] = {
        {"nobody stops", false, false, {"dialog", "screen", "fixed"}},
        {"the dialog stops", true, false, {"dialog"}},
        {"the screen stops", false, true, {"dialog", "screen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        // The fixed listener is registered first: registration order does not beat the node-bound kind.
        auto fixed = event::addEvent(kAsk, recorder("fixed"));
        auto onScreen = event::addNodeEvent(kAsk, recorder("screen", c.screenStops), mainView.get());
        auto onDialog = event::addNodeEvent(kAsk, recorder("dialog", c.dialogStops), dialog.get());
        event::dispatch(kAsk);
        EXPECT_EQ(order, c.expected);
        // A listener left over from this round would record its name again in the next case.
        for (const event::Listener& l : {fixed, onScreen, onDialog}) event::remove(l);
    }
}

TEST_F(EventTest, AListenerReceivesThePayloadItsIdNames) {
    std::vector<std::string> seen;
    auto listener =
        event::addEvent(kNamed, [&](engine::EventCustom&, const std::string& text) { seen.push_back(text); });
    event::dispatch(kNamed, "rope");
    EXPECT_EQ(seen, std::vector<std::string>{"rope"});
    // What skips the ids (a bare name, another payload) never reaches the listener as a wrong type.
    engine::director().events().dispatch(kNamed.name, 1);
    // Both calls use the name "named", one with an int and one with no payload; the count stays at
    // the single "rope".
    engine::director().events().dispatch(kNamed.name);
    EXPECT_EQ(seen.size(), 1u);
    event::remove(listener);
}

TEST_F(EventTest, RemovedListenersAndRemovedViewsHearNothingMore) {
    int selfRemoving = 0, onView = 0;
    event::Listener self;
    // The handler needs the handle that addEvent returns only after the lambda is built, so it
    // captures the variable by reference and reads it at dispatch.
    self = event::addEvent(kTick, [&](engine::EventCustom&) {
        ++selfRemoving;
        event::remove(self);
    });
    auto view = box(scene, "view", {0, 0, 10, 10});
    event::addNodeEvent(
        kTick, [&](engine::EventCustom&) { ++onView; }, view.get());
    event::dispatch(kTick);
    // The local pointer still holds the view, so it is leaving the scene, not being destroyed,
    // that must silence its listener.
    view->removeFromParent();
    event::dispatch(kTick);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(onView, 1);
}

TEST_F(EventTest, NodeListenerWithoutNodeIsRefused) {
    util_test::LogCapture log;
    int calls = 0;
    EXPECT_EQ(event::addNodeEvent(
                  kTick, [&](engine::EventCustom&) { ++calls; }, nullptr),
              nullptr);
    event::dispatch(kTick);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains("without a node"));
    // A refused registration hands back null, so removing null has to be harmless.
    event::remove(nullptr);
}

}  // namespace
