// The quest icon's three states by visit and wants, and the query as the quest
// icon widget's registry receives it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/controllers/questicon/QuestIcon.h"
#include "app/models/gameData/QuestProgress.h"
#include "support/game/WorkFixture.h"

namespace {

using rules_test::WorkTest;

// The tests reduce the flags returned by questicon::event to one Icon and compare it over a table
// of saves, then read the same answer through an installed query. Wants weigh more than the visit:
// with everything wanted in the bag the icon is Done even for a quest that was not opened.
// Otherwise an opened quest gives NotDone and an unopened one Accept.
class QuestIconTest : public WorkTest {};
namespace questicon = ctr::questicon;

enum class Icon { Accept, NotDone, Done };

Icon iconOf(const questicon::Flags& f) {
    // This check does not stop the test, so the line below still picks an icon if several flags
    // are set, with done first.
    EXPECT_EQ(int{f.accept} + int{f.notDone} + int{f.done}, 1) << "exactly one flag";
    return f.done ? Icon::Done : f.notDone ? Icon::NotDone : Icon::Accept;
}

TEST_F(QuestIconTest, QuestIconByVisitAndWants) {
    // tramp wants 2 herbs; tramp_1 wants nothing.
    struct Case {
        const char* name;
        const char* quest;
        bool visited;
        std::function<void(mdl::GameSave&)> give;
        Icon icon;
    };
    auto none = [](mdl::GameSave&) {};
    // The herb counts sit on both sides of the want of 2: one gives NotDone, two give Done. Two
    // herbs in bigBox do not count. An unknown quest gives Accept, not the Done of a quest without
    // wants.
    const std::vector<Case> cases = {
        {"never opened", "tramp", false, none, Icon::Accept},
        {"opened, wants not at hand", "tramp", true, none, Icon::NotDone},
        {"opened, one herb short", "tramp", true, [](mdl::GameSave& s) { mdl::addItem(s, "bag", "herb", 1); },
         Icon::NotDone},
        {"opened, herbs in the bag", "tramp", true,
         [](mdl::GameSave& s) { mdl::addItem(s, "bag", "herb", 2); }, Icon::Done},
        {"never opened, herbs in the bag", "tramp", false,
         [](mdl::GameSave& s) { mdl::addItem(s, "bag", "herb", 2); }, Icon::Done},
        {"opened, herbs only in the storage bin", "tramp", true,
         [](mdl::GameSave& s) { mdl::addItem(s, "bigBox", "herb", 2); }, Icon::NotDone},
        {"wants nothing, never opened", "tramp_1", false, none, Icon::Done},
        {"no such quest", "nobody", false, none, Icon::Accept},
    };
    for (const Case& c : cases) {
        // Each case needs a new save. Otherwise the storage bin case would still find the two
        // herbs put in the bag by the case before it and come out as Done.
        useRegistry(editable());
        if (c.visited) mdl::openEvent(game(), c.quest);
        c.give(game());
        EXPECT_EQ(iconOf(questicon::event(c.quest)), c.icon) << c.name;
    }
}

TEST_F(QuestIconTest, QuestIconQueryReachesTheRegistryInFlagOrder) {
    struct Out {
        bool accept, notDone, done;
    };
    std::function<Out(const std::string&)> query;
    // The callback is moved into query so that it can be called after installQuery has returned.
    questicon::installQuery<Out>([&](std::function<Out(const std::string&)> q) { query = std::move(q); });
    ASSERT_TRUE(query);
    mdl::openEvent(game(), "tramp");
    const Out opened = query("tramp");
    EXPECT_TRUE(!opened.accept && opened.notDone && !opened.done);
    const Out free = query("tramp_1");
    EXPECT_TRUE(!free.accept && !free.notDone && free.done);
}

}  // namespace
