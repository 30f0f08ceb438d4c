// A new game's values, a second new game in one run, and the completion of
// created and loaded saves.

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {
namespace {

using test::ModelTest;

// Findings of the missing-file check are tolerated; one of another kind fails and prints its text.
TEST(FixtureData, ReadsWithoutFaults) {
    for (const staticData::Finding& finding : test::fixtureData().findings) {
        EXPECT_EQ(finding.check, "missing-file") << finding.toString();
    }
}

// The bag and trade sizes are asserted rather than expected, because the indexing after them would
// run past the end of a shorter vector.
TEST_F(ModelTest, NewGameValues) {
    EXPECT_EQ(game.time, (GameTime{1, 6, "autumn"}));
    const ItemBox& bag = game.box.at("bag");
    EXPECT_EQ(bag.size, 16);
    ASSERT_EQ(bag.things.size(), 1u);
    EXPECT_EQ(bag.things[0], (ItemStack{"stick", 1, std::nullopt, std::nullopt}));
    EXPECT_EQ(game.box.at("bigBox").size, 16);
    EXPECT_TRUE(game.box.at("bigBox").things.empty());
    EXPECT_EQ(held("well", "water"), 3);
    EXPECT_EQ(game.box.at("scienceTable").learned,
              (KeySet{"wellDig_0", "bigBoxSize_0", "cooker_0", "bed_0", "toiletPlace"}));
    EXPECT_EQ(game.box.size(), 22u);
    EXPECT_EQ(game.building.size(), 13u);
    EXPECT_EQ(game.building.at("build").own, true);
    EXPECT_EQ(game.building.at("farm").size, 2);
    EXPECT_EQ(game.building.at("farm").list, SlotList{});
    EXPECT_FALSE(game.building.at("well").own);
    EXPECT_EQ(game.robber.lastDate, 50);
    EXPECT_FALSE(game.robber.waiting);
    ASSERT_EQ(game.trade.size(), 3u);
    EXPECT_EQ(game.trade[0], (TradeOffer{"wood", 40, 200}));
    EXPECT_EQ(game.trade[1].trade, "iron");
    EXPECT_EQ(game.trade[2].trade, "part");
    // Only home starts visited and created; created is optional, so an unset value counts as false
    // here.
    for (const auto& [key, place] : game.place.places) {
        EXPECT_EQ(place.visited, key == "home") << key;
        EXPECT_EQ(place.created.value_or(false), key == "home") << key;
    }
    const PlaceState& town = game.place.places.at("town");
    EXPECT_EQ(town.resource->at("corn"), (ResourcePool{15, 0}));
    EXPECT_EQ(town.mst->at("wolf"), (ResourcePool{3, 0}));
    EXPECT_EQ(town.things, (RequireList{{"part", 20}, {"wood", 20}}));
    EXPECT_FALSE(game.place.places.at("lake").resource) << "no spots, no pools";
    EXPECT_EQ(game.place.curCity, "home");
    EXPECT_EQ(game.place.curPos, "home");
    EXPECT_EQ(state("ps"), 100);
    EXPECT_EQ(state("full"), 70);
    EXPECT_EQ(state("moist"), 80);
    EXPECT_EQ(game.checkTimes, -1);
    EXPECT_EQ(game.dungeon, (DungeonProgress{1, 1, 1, {}}));
    EXPECT_EQ(game.seqItem, 0);
    EXPECT_EQ(game.profession, "beginner");
    EXPECT_FALSE(game.isDead);
    EXPECT_FALSE(game.playerName || game.finishGame || game.guideNo || game.shared);
}

// Dirties fields of many kinds, then starts over on the same object: one of them that init failed
// to reset would show up in the comparison with the copy taken first.
TEST_F(ModelTest, SecondNewGameEqualsAFreshOne) {
    const GameSave fresh = game;
    game.playerid = "device-7";
    game.playerName = "Ug";
    game.profession = "survivor";
    game.skill["melee"] = 3;
    game.guideNo = 9;
    game.finishGame = true;
    game.shared = true;
    game.debugRequire.insert("wood");
    openEvent(game, "first");
    // Here first gets visit number 1 and once gets 2, so the check for 1 at the end fails if the
    // counter or the old events outlive init.
    openEvent(game, "once");
    completeEvent(game, "first");
    game.achievement.click.insert("kill1");
    game.time = GameTime{40, 13.5, "winter"};
    game.box.at("bag").things.clear();
    game.isDead = true;

    ASSERT_TRUE(init(game));
    GameSave expected = fresh;
    expected.playerid = "device-7";  // the device's ranking id outlives games
    EXPECT_EQ(game, expected);
    openEvent(game, "once");
    EXPECT_EQ(game.event.value.at("once").order, 1) << "the visit counter starts afresh";
}

// init needs an installed registry. Without one it answers false and must leave the running game
// as it was, so a failed start cannot lose progress.
TEST_F(ModelTest, NewGameBeforeTheDataIsLoadedChangesNothing) {
    staticData::install(nullptr);
    game.playerName = "Ug";
    const GameSave before = game;
    EXPECT_FALSE(init(game));
    EXPECT_EQ(game, before);
}

// Cuts pieces out of a complete save to imitate one written before they existed; initupdate has to
// fill each gap with a default.
TEST_F(ModelTest, InitupdateCompletesOldSaves) {
    game.place.places.erase("lake");
    game.seqItem.reset();
    game.profession.reset();
    // Progress in this older form maps each key to a flag. Only kill1 is true, so only kill1 is
    // reported to the services as completed, and kill100 is dropped.
    game.achievement.things = Json{{"kill1", true}, {"kill100", false}};
    initupdate(game);
    EXPECT_EQ(game.place.places.at("lake"), PlaceState{}) << "a place new to the data, not visited";
    EXPECT_EQ(game.seqItem, 0);
    EXPECT_EQ(game.profession, "beginner");
    EXPECT_FALSE(game.achievement.things) << "old progress is taken over, not kept in the save";
    EXPECT_EQ(services->completed, KeySet{"kill1"});
}

// Edits the first game's stack and state, then starts a second one. If init handed out the
// registry's own objects, other would read 99 and 1 instead of 1 and 100.
TEST_F(ModelTest, PresetsAreCopiedNotShared) {
    game.box.at("bag").things[0].amount = 99;
    game.player.states.at("hp").amount = 1;
    GameSave other;
    ASSERT_TRUE(init(other));
    EXPECT_EQ(other.box.at("bag").things[0].amount, 1);
    EXPECT_EQ(other.player.states.at("hp").amount, 100);
}

}  // namespace
}  // namespace mdl
