// Dungeon fights: the enemy each floor sends, the prefixes by the floor's place
// in its band, what a victory brings, and the final boss whose defeat ends the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/util/EventIds.h"
#include "engine/base/Random.h"
#include "support/game/DungeonStage.h"

namespace {

using dungeon_stage::DungeonStage;
using game_support::FakeLoot;
using game_support::ScriptedRandom;

// Adds to DungeonStage the means to script the random draws of a fight and to start one on a
// chosen floor. The order of the scripted draws is part of what is checked: first the enemy, then
// the number of prefixes, then each prefix.
class DungeonBattle : public DungeonStage {
protected:
    // A weighted draw whose r = ceil(u x total) equals the place.
    static void landOn(ScriptedRandom& script, double total, double place) {
        // With a total of 31 and place 31, only a u above 30 / 31 fits; with a total of 30 and
        // place 1, only a u above 0 and up to 1 / 30.
        script.real([=](double u) { return std::ceil(u * total) == place; }, "enemy");
    }
    // Uncovers a battle and taps it; the fight's draws are those of a floor ending in 0.
    void fightOnARoundFloor() {
        const int slot = uncover(ctr::dungeon::kBattle);
        ScriptedRandom script;
        // Floor 100 sends its boss without a draw, so an enemy draw scripted there would be left
        // over and verify would report it.
        if (progress().stairCount != 100) script.real([](double) { return true; }, "enemy");
        // The number of prefixes is drawn on round floors too, although the result there is always
        // none.
        script.real([](double) { return true; }, "prefix count");
        // A failed assertion leaves only this helper and the test goes on, which is why tests
        // reading fights[0] assert the number of fights first.
        ASSERT_TRUE(script.arm());
        dungeon->doAction(slot);
        EXPECT_EQ(script.verify(), std::nullopt);
        EXPECT_FALSE(room(slot)) << "the room leaves as the fight starts";
    }
};

TEST_F(DungeonBattle, EnemiesComeFromTheFloorsBandAndTheBossOnlyFromFloorOneHundredOn) {
    // Band 10: singleEye 10, uang 10, superMan 10, Patriarchs 1.
    struct Case {
        int floor;
        double total;
        double place;
        const char* enemy;
    };
    // The totals are the sums of the weights in play: band 10 has 10 + 10 + 10 + 1 = 31 with the
    // boss and 30 without. Place 31 lies past the first 30, which belong to the other three, and
    // so falls to the boss.
    const Case cases[] = {
        {101, 31, 31, "Patriarchs"},  // beyond the bands, band 10 with the boss by weight
        {95, 30, 30, "superMan"},     // below floor 100 the boss is left out
        {91, 30, 1, "singleEye"},
        {1, 20, 20, "skeleton"},  // band 1: dust 10, woodMan 5, skeleton 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        ScriptedRandom script;
        landOn(script, c.total, c.place);
        ASSERT_TRUE(script.arm());
        EXPECT_EQ(ctr::dungeon::chooseEnemy(c.floor), c.enemy);
        EXPECT_EQ(script.verify(), std::nullopt);
    }
    // An empty script: a draw made for floor 100 would not match it.
    ScriptedRandom none;
    ASSERT_TRUE(none.arm());
    EXPECT_EQ(ctr::dungeon::chooseEnemy(100), "Patriarchs");
    EXPECT_EQ(none.verify(), std::nullopt) << "floor 100 draws no enemy";
}

TEST_F(DungeonBattle, AFloorWithoutABandMeetsTheNextLowerOne) {
    // The bands are copied into a new table without band 3, the one floor 25 belongs to (floors 21
    // to 30), so the floor has to fall back to band 2.
    editData([](staticData::Registry& data) {
        staticData::Table<staticData::DungeonBand> bands;
        for (const auto& band : data.dungeon) {
            if (band.key != "3") bands.add(band.key, band.row);
        }
        data.dungeon = bands;
    });
    // Looked up after the edit, so that it refers to the tables the draws will use.
    const staticData::DungeonBand& two = *staticData::get().dungeon.find("2");
    engine::random().seed(3);
    std::set<std::string> met;
    // The fixed seed makes the 200 draws repeatable. A floor that sent nobody would put "none" in
    // the set, which the next check would find missing from the band.
    for (int n = 0; n < 200; ++n) met.insert(ctr::dungeon::chooseEnemy(25).value_or("none"));
    for (const std::string& enemy : met) EXPECT_TRUE(staticData::findAmount(two.mst, enemy)) << enemy;
    // Every enemy met is in the band, so equal sizes mean that the whole band was met.
    EXPECT_EQ(met.size(), two.mst.size());
}

TEST_F(DungeonBattle, PrefixesGrowWithTheFloorsPlaceInItsBand) {
    struct Case {
        int floor;
        double u;  // the count draw, just below it
        int draws;
    };
    // Places 1 to 3 of a band bring one prefix, places 4 to 6 up to two and places 7 to 9 up to
    // three, while the tenth floor brings none. Floor 57 has place 7 in its band and so can reach
    // three.
    const Case cases[] = {
        {1, 1, 1}, {3, 1, 1},   {4, 0.5, 1}, {6, 1, 2},   {7, 0.4, 1},
        {9, 1, 3}, {9, 0.7, 2}, {10, 1, 0},  {100, 1, 0}, {57, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        ScriptedRandom script;
        // Accepts a narrow window under the chosen value, for 0.7 the draws between 0.68 and 0.7,
        // so a shifted threshold shows up as a different count.
        script.real([u = c.u](double v) { return v < u && v > u - 0.02; }, "count");
        // Each prefix draw lands on another of the six keys.
        for (int n = 0; n < c.draws; ++n) {
            // Draw n must land in its own sixth of the range: the first up to 1 / 6, the second
            // from there to 2 / 6. The keys then differ, and the size of the set equals the number
            // of draws.
            script.real([n](double v) { return v * 6 > n && v * 6 <= n + 1; }, "prefix");
        }
        ASSERT_TRUE(script.arm());
        EXPECT_EQ(ctr::dungeon::drawPrefixes(c.floor).size(), static_cast<std::size_t>(c.draws));
        EXPECT_EQ(script.verify(), std::nullopt) << "draws made";
    }
    ScriptedRandom twice;
    twice.real([](double v) { return v > 0.98; }, "count");
    // All three draws fall in the first sixth and so give the same key. Exactly three are
    // scripted, so a repeated key is not drawn again.
    for (int n = 0; n < 3; ++n) twice.real([](double v) { return v * 6 <= 1; }, "upper");
    ASSERT_TRUE(twice.arm());
    EXPECT_EQ(ctr::dungeon::drawPrefixes(9), (mdl::KeySet{"upper"})) << "a key drawn again counts once";
}

TEST_F(DungeonBattle, AWonFightExploresTheFloorAndOpensTheLootWithoutATitle) {
    progress().stairCount = 20;
    fightOnARoundFloor();
    ASSERT_EQ(fight->fights.size(), 1u);
    // Floor 20 is the last floor of band 2, not the first of band 3.
    EXPECT_TRUE(staticData::findAmount(staticData::get().dungeon.find("2")->mst, *fight->fights[0].monster));
    EXPECT_EQ(fight->fights[0].prefix, mdl::KeySet{});
    EXPECT_FALSE(game.scene().findDialog(ctr::screens::kVictoryDialog)) << "the fight runs";

    // Drops the events of uncovering and entering the room, so the count below belongs to the
    // victory alone.
    events.clear();
    ASSERT_TRUE(fight->finish(true));
    EXPECT_DOUBLE_EQ(progress().stairData[20], 1);
    EXPECT_EQ(events.count(::event::onDungeonData.name), 1);
    auto* loot = game.dialog<FakeLoot>(ctr::screens::kVictoryDialog);
    ASSERT_TRUE(loot);
    EXPECT_FALSE(loot->title);
    EXPECT_EQ(mdl::getItem(game.save(), "register", "gold")->stack->amount, 3);
}

TEST_F(DungeonBattle, AFlightOrADeathBringsNothing) {
    // An outcome set beforehand ends the fight within the tap itself, so it has to be in place
    // before the room is entered and finish is not called.
    fight->outcomes = {false};
    progress().stairCount = 10;
    fightOnARoundFloor();
    EXPECT_EQ(fight->fights.size(), 1u);
    EXPECT_EQ(progress().stairData.count(10), 0u);
    EXPECT_FALSE(game.scene().findDialog(ctr::screens::kVictoryDialog));
}

TEST_F(DungeonBattle, ABattleMayAttackAsSoonAsItIsUncovered) {
    ScriptedRandom script;
    // The draws must stand in the order getNewRoom makes them: the kind of room, its slot (3 out
    // of 1 to 6), one draw below 0.5, and then those of the fight.
    dungeon_stage::kindDraws(script, ctr::dungeon::kBattle);
    script.between(1, 6, 3).realBelow(0.5);
    // On floor 1 any count draw above 0 brings one prefix, so exactly one prefix draw follows.
    script.real([](double) { return true; }, "enemy").real([](double v) { return v > 0; }, "count");
    script.real([](double) { return true; }, "prefix");
    ASSERT_TRUE(script.arm());
    dungeon->getNewRoom();
    EXPECT_EQ(script.verify(), std::nullopt);
    ASSERT_EQ(fight->fights.size(), 1u);
    EXPECT_EQ(fight->fights[0].prefix->size(), 1u) << "floor 1 draws one prefix";
    EXPECT_FALSE(room(3));
    const auto& log = game.scene().log;
    EXPECT_NE(std::find(log.begin(), log.end(), "It lunges out of the dark before you can react!"),
              log.end());
}

TEST_F(DungeonBattle, BeatingTheFinalBossOnFloorOneHundredEndsTheGame) {
    progress().stairCount = 100;
    progress().deepest = 100;
    fight->outcomes = {true};
    fightOnARoundFloor();
    ASSERT_EQ(fight->fights.size(), 1u);
    EXPECT_EQ(fight->fights[0].monster, "Patriarchs");
    EXPECT_EQ(fight->fights[0].prefix, mdl::KeySet{}) << "no prefix on floor 100";
    EXPECT_DOUBLE_EQ(progress().stairData[100], 1);
    // Winning only sends the score. The game counts as finished once the answer arrives, so the
    // loot is checked before answerRank and the end dialog after it.
    ASSERT_EQ(game.net->rankPosts.size(), 1u) << "the ending posts the score";
    EXPECT_TRUE(game.dialog<FakeLoot>(ctr::screens::kVictoryDialog))
        << "his loot is offered, not left to be wiped";
    EXPECT_TRUE(mdl::getItem(game.save(), "register", "gold"));

    ASSERT_TRUE(game.net->answerRank(ctr::screens::RankPost{"9"}));
    EXPECT_EQ(game.save().finishGame, true);
    EXPECT_TRUE(game.scene().findDialog(ctr::screens::kEndDialog));
}

TEST_F(DungeonBattle, AfterTheEndTheBossOnlyBringsLoot) {
    // Set before the fight, this is the one difference from the test above: the same boss and the
    // same victory, but no score is posted.
    game.save().finishGame = true;
    progress().stairCount = 100;
    progress().deepest = 100;
    fight->outcomes = {true};
    fightOnARoundFloor();
    EXPECT_EQ(fight->fights.at(0).monster, "Patriarchs");
    EXPECT_TRUE(game.net->rankPosts.empty());
    EXPECT_TRUE(game.dialog<FakeLoot>(ctr::screens::kVictoryDialog));
}

}  // namespace
