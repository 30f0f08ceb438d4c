/*
 * Checks who receives a named event and in what order. Listeners bound to a node are served from
 * the front-most node backwards, then fixed listeners by rising priority number, until one stops
 * the event. Each test registers listeners that append to a shared list of calls, dispatches, and
 * compares the list.
 */
#include <functional>

#include "engine/core/Director.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

class EventDispatcherTest : public StageFixture {
protected:
    EventDispatcher& bus() { return director().events(); }
    // A listener on node n that records its name and optionally stops the event.
    void listen(const Node::Ptr& n, bool stop = false) {
        // The name and the stop flag are captured by value, since both are gone when listen
        // returns. The bus gets a plain pointer, so listening does not keep the node alive.
        bus().addNodeListener("ev", [this, name = n->name(), stop](EventCustom& e) {
            calls.push_back(name);
            if (stop) e.stopPropagation();
        }, n.get());
    }
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, OrderTable) {
    struct Case {
        const char* what;
        bool frontStops;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"front dialog answers and stops", true, {"dialog"}},
                          Case{"nobody stops", false, {"dialog", "screen", "fixed1", "fixed2"}}}) {
        SCOPED_TRACE(c.what);
        // Fixed listeners have no node to end with, so those of the previous case would otherwise
        // answer again.
        bus().clear();
        calls.clear();
        auto screen = box(scene, "screen", {});
        auto dialog = box(scene, "dialog", {}, 10);
        // Added in reverse on purpose: the number 2 must come after 1 whatever the order of
        // arrival.
        bus().addFixedListener("ev", [&](EventCustom&) { calls.push_back("fixed2"); }, 2);
        bus().addFixedListener("ev", [&](EventCustom&) { calls.push_back("fixed1"); }, 1);
        listen(screen);
        listen(dialog, c.frontStops);
        bus().dispatch("ev");
        EXPECT_EQ(calls, c.expected);
        scene->removeAllChildren();
    }
}

TEST_F(EventDispatcherTest, NodeBoundComesBeforeFixedAndCanStopIt) {
    auto view = box(scene, "view", {});
    bus().addFixedListener("ev", [&](EventCustom&) { calls.push_back("fixed"); });
    listen(view, true);
    bus().dispatch("ev");
    EXPECT_EQ(calls, std::vector<std::string>{"view"});
}

TEST_F(EventDispatcherTest, DeeperAndLaterNodesAreFurtherInFront) {
    auto layer = box(scene, "layer", {});
    auto inner = box(layer, "inner", {});
    auto sibling = box(scene, "sibling", {});
    auto below = box(scene, "below", {}, -1);
    for (auto* n : {&layer, &inner, &sibling, &below}) listen(*n);
    bus().dispatch("ev");
    // This is drawing order reversed. The nodes draw as below, layer, inner, sibling, so what is
    // painted last hears the event first.
    EXPECT_EQ(calls, (std::vector<std::string>{"sibling", "inner", "layer", "below"}));
}

TEST_F(EventDispatcherTest, OffStageNodesAreNotServedUntilBack) {
    auto view = box(scene, "view", {});
    listen(view);
    // Keeps the listener but takes its node off stage; adding the node back is enough to be served
    // again, with no new registration.
    view->removeFromParent(false);
    bus().dispatch("ev");
    EXPECT_TRUE(calls.empty());
    scene->addChild(view);
    bus().dispatch("ev");
    EXPECT_EQ(calls, std::vector<std::string>{"view"});
}

TEST_F(EventDispatcherTest, ListenersEndWithTheirNode) {
    auto view = box(scene, "view", {});
    listen(view);
    view->removeFromParent();  // cleanup
    // Putting the node back does not revive a listener that the cleanup removed.
    scene->addChild(view);
    bus().dispatch("ev");
    EXPECT_TRUE(calls.empty());
    auto gone = box(scene, "gone", {});
    listen(gone);
    gone->removeFromParent(false);
    gone.reset();
    EXPECT_EQ(bus().listenerCount("ev"), 0u);
}

TEST_F(EventDispatcherTest, RemovalAndAdditionDuringADispatch) {
    ListenerPtr second;
    bus().addFixedListener("ev", [&](EventCustom&) {
        calls.push_back("first");
        // Captured by reference because second is assigned only after this lambda is built.
        // Removed in mid-dispatch, it must not be called even though its turn was still to come.
        bus().remove(second);
        bus().addFixedListener("ev", [&](EventCustom&) { calls.push_back("added"); });
    });
    second = bus().addFixedListener("ev", [&](EventCustom&) { calls.push_back("second"); });
    bus().dispatch("ev");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    bus().dispatch("ev");
    // The second dispatch calls the listener added during the first, but not the further one added
    // during itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventDispatcherTest, SelfRemovalAndNestedDispatch) {
    ListenerPtr once;
    once = bus().addFixedListener("outer", [&](EventCustom&) {
        // The listener removes itself while it runs and must still finish, including the nested
        // dispatch. The second "outer" therefore finds nobody.
        bus().remove(once);
        calls.push_back("outer");
        bus().dispatch("inner");
        calls.push_back("outer done");
    });
    bus().addFixedListener("inner", [&](EventCustom&) { calls.push_back("inner"); });
    bus().dispatch("outer");
    bus().dispatch("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer done"}));
}

TEST_F(EventDispatcherTest, PayloadsCarryAnyValueIncludingFunctions) {
    bool answered = false;
    bool empty = false;
    bus().addFixedListener("ask", [&](EventCustom& e) {
        std::any_cast<std::function<void(bool)>>(e.userData)(true);
    });
    bus().addFixedListener("plain", [&](EventCustom& e) { empty = !e.userData.has_value(); });
    // any_cast needs the exact stored type, so the lambda is wrapped in std::function first;
    // stored bare, it would make the cast throw.
    bus().dispatch("ask", std::function<void(bool)>([&](bool yes) { answered = yes; }));
    bus().dispatch("plain");
    bus().dispatch("nobody listens");
    EXPECT_TRUE(answered);
    EXPECT_TRUE(empty);
}
