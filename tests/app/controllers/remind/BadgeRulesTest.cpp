// The badge rules of the home tiles, the world map's markers, the quests, the
// status and journal buttons and the achievement pages, each over a fresh game.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RemindStage.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/controllers/remind/RecipeMarks.h"
#include "app/controllers/remind/Remind.h"
#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "engine/base/Log.h"

namespace {

using remind_test::FakeBadge;
using remind_test::RemindTest;
namespace remind = ctr::remind;

using Prepare = std::function<void(mdl::GameSave&)>;

// The tests call the remind rules with a FakeBadge and check both the returned answer and what the
// badge was told to show. The tile and place tests run tables of cases, each with a new game, a
// setup step that changes the save, and then one call of the rule. The remaining tests carry one
// save through several steps, so their order matters: each expectation builds on what was learned,
// opened, completed or claimed before it. Event counts show when a change was announced.
void noChange(mdl::GameSave&) {}

// The list cases, the trap's included, share this one crop slot, so their results turn only on the
// over flag, the slot number and the building.
mdl::ProductSlot readySlot(bool over) {
    mdl::ProductSlot slot;
    slot.key = "wheatCrop";
    slot.type = "crop";
    slot.over = over;
    return slot;
}

TEST_F(RemindTest, HomeTileBadgeFollowsTheTileStatusAndTheBuilding) {
    struct Case {
        const char* name;
        const char* building;
        int status;
        Prepare setup;
        bool shown;
    };
    // The cases come in near pairs that differ in one fact, such as 10 wood against 9, so a
    // failure points at the condition that broke. The status is part of each case because it
    // decides which question is asked: a buildable tile looks at its cost, a built one at its
    // contents.
    const std::vector<Case> cases = {
        {"a buildable farm without its cost", "farm", remind::kTileBuildable, noChange, false},
        {"a buildable farm paid from bag and bin together", "farm", remind::kTileBuildable,
         [](mdl::GameSave& s) {
             // The cost may be spread over two stores: 4 fertilizer in the bag and 10 wood in
             // bigBox are enough together. With 9 wood in the next case the badge stays off.
             mdl::addItem(s, "bag", "fertilizer", 4);
             mdl::addItem(s, "bigBox", "wood", 10);
         },
         true},
        {"a buildable farm short of one wood", "farm", remind::kTileBuildable,
         [](mdl::GameSave& s) {
             mdl::addItem(s, "bag", "fertilizer", 4);
             mdl::addItem(s, "bigBox", "wood", 9);
         },
         false},
        {"a hidden tile, cost at hand", "farm", remind::kTileHidden,
         [](mdl::GameSave& s) {
             // The full cost again, this time all in the bag, so the tile's status alone keeps the
             // badge off.
             mdl::addItem(s, "bag", "fertilizer", 4);
             mdl::addItem(s, "bag", "wood", 10);
         },
         false},
        {"a farm with nothing ripe", "farm", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             s.building["farm"].list = mdl::SlotList{{1, readySlot(false)}};
         },
         false},
        {"a farm with its second slot ripe", "farm", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             // Slots are keyed by number, starting at 1. One ripe slot is enough, even when an
             // earlier one is not ripe.
             s.building["farm"].list = mdl::SlotList{{1, readySlot(false)}, {2, readySlot(true)}};
         },
         true},
        {"a ripe slot beyond the farm's size", "farm", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             // The list may hold a slot the farm does not have yet. Number 2 counted in the case
             // above, but number 3 lies past the size of a new farm and is ignored, although it is
             // ripe.
             s.building["farm"].list = mdl::SlotList{{3, readySlot(true)}};
         },
         false},
        {"a trap with a catch", "trap", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             s.building["trap"].list = mdl::SlotList{{1, readySlot(true)}};
         },
         true},
        {"a toilet whose cool-down is over", "toilet", remind::kTileBuilt, noChange, true},
        {"a toilet cooling down", "toilet", remind::kTileBuilt,
         [](mdl::GameSave& s) { s.box["shit"].cd = 10; }, false},
        {"a toilet cooling down that holds something", "toilet", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             // The same cool-down as in the case before, which hid the badge. A single item in the
             // box brings it back, so either condition is enough.
             s.box["shit"].cd = 10;
             mdl::addItem(s, "shit", "shit", 1);
         },
         true},
        {"a well with water", "well", remind::kTileBuilt, noChange, true},
        {"a dry well, no shower known", "well", remind::kTileBuilt,
         [](mdl::GameSave& s) { s.box["well"].things.clear(); }, false},
        {"a dry well, shower known and ready", "well", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             // A new game's well holds water, which alone would show the badge. It is emptied so
             // that the result depends on the shower.
             s.box["well"].things.clear();
             mdl::learnScience(s, "showerPlace");
             s.box["shower"].cd = 0;
         },
         true},
        {"a dry well, shower known but cooling down", "well", remind::kTileBuilt,
         [](mdl::GameSave& s) {
             s.box["well"].things.clear();
             mdl::learnScience(s, "showerPlace");
             // Differs from the case above only in this value: 0 means ready and shows the badge,
             // 5 hides it.
             s.box["shower"].cd = 5;
         },
         false},
        {"a tool table with new recipes", "makeTable", remind::kTileBuilt, noChange, true},
        {"a tool table whose recipes were all seen", "makeTable", remind::kTileBuilt,
         [](mdl::GameSave&) { remind::page(remind::Kind::Make, -1, nullptr, true); }, false},
        {"the fire pit never", "cooker", remind::kTileBuilt, noChange, false},
    };
    for (const Case& c : cases) {
        freshGame();
        // Must run after freshGame, which would discard its changes. The case with the seen
        // recipes ignores the save it is handed and marks them through remind::page, which works
        // on the current game.
        c.setup(game());
        // A new badge has no visible value at all. A rule that forgot to set it would thus fail
        // the cases that expect false too.
        FakeBadge badge;
        EXPECT_EQ(remind::build(c.building, c.status, &badge), c.shown) << c.name;
        EXPECT_EQ(badge.visible, c.shown) << c.name;
    }
}

TEST_F(RemindTest, PlaceMarkerShowsUntilTheVisitAndEveryOfferedQuestWasOpened) {
    struct Case {
        const char* name;
        Prepare setup;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"never visited", noChange, true},
        {"visited, the tramp never opened", [](mdl::GameSave& s) { s.place.places["forest"].visited = true; },
         true},
        {"visited, every offered quest opened",
         [](mdl::GameSave& s) {
             s.place.places["forest"].visited = true;
             mdl::openEvent(s, "tramp");
         },
         false},
        {"visited, the tramp done and his next quest offered, unopened",
         [](mdl::GameSave& s) {
             s.place.places["forest"].visited = true;
             mdl::openEvent(s, "tramp");
             // Completing the tramp puts his next quest on offer, so the marker that opening him
             // had removed comes back. A visited place can therefore show its marker again.
             mdl::completeEvent(s, "tramp");
         },
         true},
    };
    for (const Case& c : cases) {
        freshGame();
        c.setup(game());
        FakeBadge badge;
        EXPECT_EQ(remind::place("forest", &badge), c.shown) << c.name;
        EXPECT_EQ(badge.visible, c.shown) << c.name;
    }
}

TEST_F(RemindTest, AQuestBadgeGoesWithItsFirstVisit) {
    // With the visit out of the way, only the unopened quest can keep the place's marker on, so
    // the last check follows from eventVisited alone.
    game().place.places["forest"].visited = true;
    FakeBadge quest;
    EXPECT_TRUE(remind::event("tramp", &quest));
    EXPECT_TRUE(remind::event("tramp")) << "without a badge the rule only answers";

    ctr::quest::eventVisited("tramp");
    EXPECT_FALSE(remind::event("tramp", &quest));
    EXPECT_EQ(quest.visible, false);
    EXPECT_FALSE(remind::place("forest", nullptr)) << "the place had only that quest to offer";
}

TEST_F(RemindTest, StatusButtonShowsTheTotemUntilItsPageWasSeen) {
    FakeBadge totem;
    remind::show("upgradePlace", totem);
    // An explicit false, not an untouched badge: show also switches a badge off.
    EXPECT_EQ(totem.visible, false) << "not learned yet";

    mdl::learnScience(game(), "upgradePlace");
    remind::show("upgradePlace", totem);
    EXPECT_EQ(totem.visible, true);

    // The first hide records the page as seen and sends onPlayerData. The second finds it already
    // seen and sends nothing, so the count stays at 1.
    remind::hide("upgradePlace");
    EXPECT_EQ(events[::event::onPlayerData.name], 1);
    remind::show("upgradePlace", totem);
    EXPECT_EQ(totem.visible, false);
    remind::hide("upgradePlace");
    EXPECT_EQ(events[::event::onPlayerData.name], 1) << "seen once is enough";
}

TEST_F(RemindTest, JournalButtonCountsOpenedUncompletedQuestsOfBothCamps) {
    FakeBadge journal;
    remind::show("event", journal);
    EXPECT_EQ(journal.count, 0);
    // A count of zero also hides the badge.
    EXPECT_EQ(journal.visible, false);

    mdl::openEvent(game(), "tramp");
    mdl::openEvent(game(), "iceTownEvent");
    mdl::openEvent(game(), "fireTownEvent");
    mdl::completeEvent(game(), "iceTownEvent");
    game().camp.choice = "ice";
    remind::show("event", journal);
    // Three quests were opened and one completed, which leaves 2. Choosing ice does not remove the
    // open quest of the fire camp from the count.
    EXPECT_EQ(journal.count, 2) << "the tramp and the other camp, which the journal no longer lists";
}

TEST_F(RemindTest, UnknownShowAndHideKeysAreLoggedAndTouchNothing) {
    std::vector<std::string> lines;
    // The sink writes into the local vector, so it has to be removed before the test ends, or a
    // later log line would reach a destroyed object. Each line is copied into a string because a
    // string_view does not own its text.
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    FakeBadge badge;
    remind::show("journal", badge);
    remind::hide("journal");
    engine::log::setSink({});
    // No value at all proves that the badge was not touched; false would mean it had been switched
    // off.
    EXPECT_FALSE(badge.visible.has_value());
    EXPECT_EQ(lines, (std::vector<std::string>{"not remind key journal", "not remind key journal"}));
    EXPECT_EQ(events[::event::onPlayerData.name], 0);
}

TEST_F(RemindTest, AchievementPagesCountCompletedUnclaimedOnes) {
    const std::vector<std::string> listed = achievement::listed(game());
    // Stops the test here if nothing is listed, since front() on an empty vector is undefined.
    ASSERT_FALSE(listed.empty());
    const std::string key = listed.front();
    const int page = staticData::get().achievement.find(key)->page.value_or(0);
    // Any page other than the achievement's own: 2 if that is page 1, otherwise 1. It must stay at
    // 0 while the achievement's page counts 1.
    const int otherPage = page == 1 ? 2 : 1;
    FakeBadge all;
    remind::achievement(all);
    EXPECT_EQ(all.count, 0);

    // Only the time between completion and claim counts: the total is 0 before this call, 1 after
    // it, and the count is back to 0 once the claim below succeeds.
    achievement::complete(game(), key);
    FakeBadge tab;
    EXPECT_EQ(remind::successPage(page, &tab), 1);
    EXPECT_EQ(tab.count, 1);
    EXPECT_EQ(remind::successPage(otherPage), 0);
    remind::achievement(all);
    EXPECT_EQ(all.count, 1);

    ASSERT_TRUE(achievement::claim(game(), key));
    EXPECT_EQ(remind::successPage(-1), 0) << "a claimed achievement is no longer waiting";
}

}  // namespace
