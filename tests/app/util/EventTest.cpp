#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "app/util/event.h"
#include "support/StageFixture.h"

namespace {

class EventTest : public testing_support::StageFixture {
protected:
    // A listener that records its name and optionally stops the event.
    event::Callback recorder(std::string who, bool stop = false) {
        return [this, who, stop](engine::EventCustom& ev) {
            order.push_back(who);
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
    const Case cases[] = {
        {"nobody stops", false, false, {"dialog", "screen", "fixed"}},
        {"the dialog stops", true, false, {"dialog"}},
        {"the screen stops", false, true, {"dialog", "screen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        // The fixed listener is registered first: registration order does not beat the node-bound kind.
        auto fixed = event::addEvent("onCheckGive", recorder("fixed"));
        auto onScreen = event::addNodeEvent("onCheckGive", recorder("screen", c.screenStops), mainView.get());
        auto onDialog = event::addNodeEvent("onCheckGive", recorder("dialog", c.dialogStops), dialog.get());
        event::dispatch("onCheckGive");
        EXPECT_EQ(order, c.expected);
        for (const event::Listener& l : {fixed, onScreen, onDialog}) event::remove(l);
    }
}

TEST_F(EventTest, PayloadArrivesAsUserDataAndMayBeEmpty) {
    std::vector<std::any> seen;
    event::addEvent("onItemChange", [&](engine::EventCustom& ev) { seen.push_back(ev.userData); });
    event::dispatch("onItemChange", std::string("rope"));
    event::dispatch("onItemChange");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(seen[0]), "rope");
    EXPECT_FALSE(seen[1].has_value());
    // A name nobody listens to: nothing happens.
    event::dispatch("onNobody", 1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventTest, RemovedListenersAndRemovedViewsHearNothingMore) {
    int selfRemoving = 0, onView = 0;
    event::Listener self;
    self = event::addEvent("onTick", [&](engine::EventCustom&) {
        ++selfRemoving;
        event::remove(self);
    });
    auto view = box(scene, "view", {0, 0, 10, 10});
    event::addNodeEvent(
        "onTick", [&](engine::EventCustom&) { ++onView; }, view.get());
    event::dispatch("onTick");
    view->removeFromParent();
    event::dispatch("onTick");
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(onView, 1);
}

TEST_F(EventTest, NodeListenerWithoutNodeIsRefused) {
    util_test::LogCapture log;
    int calls = 0;
    EXPECT_EQ(event::addNodeEvent(
                  "onTick", [&](engine::EventCustom&) { ++calls; }, nullptr),
              nullptr);
    event::dispatch("onTick");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains("without a node"));
    event::remove(nullptr);
}

}  // namespace
