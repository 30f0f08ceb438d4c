// Badges follow their reminder rule on bind and on every `onRemindChange` and
// `onBuildData`; hide() goes to the rule's "_hide" companion. The quest icon
// shows exactly the flag its query sets.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/util/event.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/ui/Label.h"

using engine::director;

namespace {

// Checks reminder badges and the quest icon against rules and a query that the tests register
// themselves. A badge gets its number either directly through setCount or from a bound rule, which
// is asked at bind and again on each reminder or build event; the quest icon asks its query when
// given a quest. Rules and query are registered through free functions in views and not on a
// widget, so teardown resets them after each test.
class BadgesTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        start();
    }
    void TearDown() override {
        // The registered rules capture locals of the test body by reference, so they must be gone
        // before anything could ask them again.
        views::clearRemindRules();
        views::setQuestQuery({});
        CommonStage::TearDown();
    }
    std::shared_ptr<views::Remind> badge(std::optional<std::string> layout = std::nullopt) {
        auto view = app->createViewAs<views::Remind>("Common.Remind", layout);
        sceneView->addChild(view->nodePtr());
        return view;
    }
    static std::string count(views::Remind& b) { return b.ui<engine::ui::Label>("Text_1")->string(); }
};

TEST_F(BadgesTest, SetCountHidesAtZeroOrBelowAndShowsTheNumber) {
    auto plain = badge();
    struct Case {
        int n;
        bool shown;
    };
    // Shown and hidden counts alternate, so 12 also proves that a badge hidden by 0 comes back.
    for (Case c : {Case{1, true}, Case{0, false}, Case{12, true}, Case{-1, false}}) {
        plain->setCount(c.n);
        EXPECT_EQ(plain->isVisible(), c.shown) << c.n;
        if (c.shown) {
            EXPECT_EQ(count(*plain), std::to_string(c.n));
        }
    }

    auto flash = badge(views::Remind::kFlashLayout);
    flash->setCount(3);
    director().stepFrames(5);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_FALSE(flash->ui("Text_1")->isVisible()) << "the flash look shows only the dot";
    EXPECT_TRUE(flash->ui("Sprite_1_0")->isVisible());
}

TEST_F(BadgesTest, BoundRuleIsAskedOnBindAndOnEveryRemindOrBuildEvent) {
    // Stands for the game state behind the rule: the test changes this number, and the badge shows
    // it only once the rule is asked again.
    int unseen = 2;
    std::vector<views::RemindKey> asked;
    views::setRemindRule("make_page", [&](const views::RemindKey& key, views::Remind& b) {
        asked.push_back(key);
        b.setCount(unseen);
    });
    // Lowers the number first and dispatches afterwards, so the rule asked through the event
    // already reads the new value. With the order reversed the badge would keep the old count.
    views::setRemindRule("make_page_hide", [&](const views::RemindKey&, views::Remind&) {
        --unseen;
        event::dispatch(event::onRemindChange);
    });
    auto bound = badge();
    auto unbound = badge();
    unbound->setCount(7);

    bound->bind("make_page", 2);
    // Binding asks the rule at once, before any event, and passes on the key given to bind.
    EXPECT_EQ(asked, std::vector<views::RemindKey>{2});
    EXPECT_EQ(count(*bound), "2");

    unseen = 0;
    event::dispatch(event::onRemindChange);
    EXPECT_FALSE(bound->isVisible());
    unseen = 4;
    event::dispatch(event::onBuildData);
    EXPECT_TRUE(bound->isVisible());
    EXPECT_EQ(count(*bound), "4");
    // One call from bind, one from onRemindChange and one from onBuildData.
    EXPECT_EQ(asked.size(), 3u);

    // Runs the _hide rule, whose event asks the main rule a fourth time: 4 becomes 3, and the
    // badge stays visible because something is still unseen.
    bound->hide();
    EXPECT_EQ(count(*bound), "3") << "the _hide rule marks seen and the change is shown";
    EXPECT_EQ(count(*unbound), "7") << "an unbound badge ignores the events";
    // With no rule bound there is no companion to run, so hide() leaves the badge as it was.
    unbound->hide();
    EXPECT_TRUE(unbound->isVisible());

    bound->bind("other");
    event::dispatch(event::onRemindChange);
    // Still four: neither the bind to a name without a rule nor the event after it reaches the old
    // one.
    EXPECT_EQ(asked.size(), 4u) << "a second bind replaces the rule; a missing rule changes nothing";
}

TEST_F(BadgesTest, QuestIconShowsTheFlagItsQuerySets) {
    views::setQuestQuery([](const std::string& key) {
        // The conditional picks which field is set to true: done for "hunt", notDone for any other
        // key.
        views::QuestFlags f;
        (key == "hunt" ? f.done : f.notDone) = true;
        return f;
    });
    auto icon = app->createViewAs<views::QuestIcon>("Common.QuestIcon");
    for (const char* name : {"Accept", "NotDone", "Done"}) EXPECT_FALSE(icon->ui(name)->isVisible()) << name;
    icon->onQuest("hunt");
    EXPECT_TRUE(icon->ui("Done")->isVisible());
    EXPECT_FALSE(icon->ui("NotDone")->isVisible());
    // Going from one quest to another must also clear the flag shown before.
    icon->onQuest("walk");
    EXPECT_TRUE(icon->ui("NotDone")->isVisible());
    EXPECT_FALSE(icon->ui("Done")->isVisible());
    icon->onUsual();
    for (const char* name : {"Accept", "NotDone", "Done"}) EXPECT_FALSE(icon->ui(name)->isVisible()) << name;

    // Without a query the same key that showed Done above leaves all three hidden.
    views::setQuestQuery({});
    icon->onQuest("hunt");
    for (const char* name : {"Accept", "NotDone", "Done"}) EXPECT_FALSE(icon->ui(name)->isVisible()) << name;
}

}  // namespace
