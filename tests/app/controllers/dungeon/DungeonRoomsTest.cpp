// Acting on the rooms of a floor: chests and key chests, traders, stairs, the
// way home and traps, and the rope jump from the first floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/controllers/dungeon/Loot.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/util/EventIds.h"
#include "engine/base/Random.h"
#include "support/game/DungeonStage.h"

namespace {

using dungeon_stage::DungeonStage;
using game_support::FakeConfirm;
using game_support::FakeLoot;
using game_support::ScriptedRandom;

// Drives the rooms of a floor on a running game: a room is placed by a scripted draw, its slot is
// acted on, and the save, dialogs and events are compared with what should follow. Randomness goes
// through ScriptedRandom, armed just before the call that draws and verified after it, so its
// entries must stand in the order the code under test draws them. Helpers set up a room and tests
// act on it through doAction, or jump floors through useItemStair. Where an action opens a wait,
// its effects come only after game.advance. Tests that compare events clear the log or filter it,
// because setting up rooms sends events too.
class DungeonRooms : public DungeonStage {
protected:
    // A missing stack counts as 0, so a test can ask for an item that was never there or has been
    // used up.
    double held(const char* box, const char* key) const {
        auto stack = mdl::getItem(game.save(), box, key);
        return stack ? stack->stack->amount : 0;
    }
    double hp() const { return game.save().player.states.at("hp").amount; }
    // Searches from the newest entry back, so a repeated key gives its latest entry. The pointer
    // leads into the save's own diary and is good only until another entry is written.
    const mdl::MemoryEntry* lastDiary(const std::string& key) const {
        for (auto it = game.save().memory.rbegin(); it != game.save().memory.rend(); ++it) {
            if (it->key == key) return &*it;
        }
        return nullptr;
    }
    // With `floor` reached before, uncovers stairs on floor 1 (slot 1) and a seller (slot 2), then
    // jumps there with a rope; answers the stairs' slot.
    int ropeWithStairsTo(int floor) {
        progress().deepest = floor;
        mdl::addItem(game.save(), "bag", "dungeonRope");
        const int down = uncover(ctr::dungeon::kDown, 1);
        ScriptedRandom script;
        // The jump itself draws a room on the new floor, so the script must be armed before
        // useItemStair. A seller is chosen because it neither attacks nor moves the player on.
        dungeon_stage::kindDraws(script, ctr::dungeon::kSeller);
        script.between(1, 6, 1);
        EXPECT_TRUE(script.arm());
        dungeon->useItemStair(floor);
        EXPECT_EQ(script.verify(), std::nullopt);
        return down;
    }
    // Taps the slot and answers the confirmation it asks with its key.
    void tapAndAnswer(int slot, const std::string& key, int answer) {
        dungeon->doAction(slot);
        auto* ask = game.dialog<FakeConfirm>(ctr::screens::kContinueDialog);
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test's
        // later expectations still run.
        ASSERT_TRUE(ask);
        EXPECT_EQ(ask->key, key);
        ASSERT_TRUE(ask->answer(answer));
    }
    // Uncovers a trap whose item draw u x 10 falls in (low, high] of part 4, iron 3, gold 2, gem 1,
    // the slot draw giving k; answers the slot it went into.
    int uncoverTrap(int low, int high, int k = 1) {
        // The draws come in the order kind, item, slot. Rounding u x 10 up gives a step from 1 to
        // 10, and the weights cut it into part (0, 4], iron (4, 7], gold (7, 9] and gem (9, 10].
        // For example u = 0.65 gives 6.5, rounded up to 7, which is iron.
        ScriptedRandom script;
        dungeon_stage::kindDraws(script, ctr::dungeon::kTrap);
        script.real([=](double u) { return std::ceil(u * 10) > low && std::ceil(u * 10) <= high; }, "item");
        script.between(1, 6, k);
        EXPECT_TRUE(script.arm());
        // A copy of the slots from before the draw. The new room is then found by comparison,
        // since k counts free slots and need not be the slot number itself.
        const ctr::dungeon::Slots before = dungeon->rooms();
        dungeon->getNewRoom();
        EXPECT_EQ(script.verify(), std::nullopt);
        for (int slot = 1; slot <= ctr::dungeon::kSlotCount; ++slot) {
            // Slots are numbered from 1 while the array starts at 0, hence the slot - 1.
            if (!before[slot - 1] && room(slot)) return slot;
        }
        // 0 is no valid slot, so it tells the caller that no room was placed.
        return 0;
    }
    // Small chest tables: band 1 bread 1 and beer 2, band 2 a gem, each at one half.
    void smallChests() {
        // Each band is copied, given a new reward list and put back under its key, so its other
        // fields keep their design values. An entry with a count is rolled once per piece: beer 2
        // means two separate rolls at one half, each worth one beer.
        editData([](staticData::Registry& data) {
            staticData::DungeonBand one = *data.dungeon.find("1");
            one.reward = {{{{"bread", 1}}, 0.5}, {{{"beer", 2}}, 0.5}};
            staticData::DungeonBand two = *data.dungeon.find("2");
            two.reward = {{{{"gem", 1}}, 0.5}};
            data.dungeon.add("1", one);
            data.dungeon.add("2", two);
        });
    }
};

// Floor 15 rolls bands 2 and 1. The first pass yields nothing, so the chest rolls again instead of
// opening empty. The second pass hits the gem, misses one beer, hits the other and misses the
// bread, leaving gem 1 and beer 1.
TEST_F(DungeonRooms, AChestRepeatsEmptyPassesThenReplacesTheRegisterAndOpensItsLoot) {
    smallChests();
    progress().stairCount = 15;
    const int slot = uncover(ctr::dungeon::kReward, 3);
    mdl::addItem(game.save(), "register", "wood", 5);  // left over from before

    ScriptedRandom script;
    // A pass draws band 2 and then band 1, each band's entries from the last: gem, beer, beer, bread.
    script.realAtLeast(0.5).realAtLeast(0.5).realAtLeast(0.5).realAtLeast(0.5);  // nothing
    script.realBelow(0.5).realAtLeast(0.5).realBelow(0.5).realAtLeast(0.5);      // a gem and a beer
    ASSERT_TRUE(script.arm());
    // Drops the events sent while the chest was uncovered, so the count at the end speaks for the
    // opening alone.
    events.clear();
    dungeon->doAction(slot);
    EXPECT_EQ(script.verify(), std::nullopt);

    EXPECT_EQ(held("register", "wood"), 0);
    EXPECT_EQ(held("register", "gem"), 1);
    EXPECT_EQ(held("register", "beer"), 1);
    auto* loot = game.dialog<FakeLoot>(ctr::screens::kVictoryDialog);
    ASSERT_TRUE(loot);
    ASSERT_TRUE(loot->title);
    EXPECT_EQ(loot->title->en, "Chest");
    const mdl::MemoryEntry* diary = lastDiary("dungeonReward");
    ASSERT_TRUE(diary);
    ASSERT_EQ(diary->args.size(), 1u);
    // The diary keeps the loot as one text in both languages, built from the display names; the
    // item with the key beer appears there as Corn Wine.
    const auto& named = std::get<lang::LangText>(diary->args[0]);
    EXPECT_EQ(named.en, "Gem 1 Corn Wine 1");
    EXPECT_EQ(named.cn, "宝石 1 玉米酒 1");
    // Opening a chest explores its floor by one, which lowers the chance of further battles and
    // chests there.
    EXPECT_DOUBLE_EQ(progress().stairData[15], 1);
    EXPECT_FALSE(room(slot));
    EXPECT_GE(events.count(::event::onDungeonData.name), 1);
}

// Floors 11 and 20 are the two ends of band 2, and both roll band 1 as well: one gem roll, two for
// beer and one for bread, four in all. Floor 1 takes only the last three.
TEST_F(DungeonRooms, ChestsOfDeepFloorsRollEveryShallowerBand) {
    smallChests();
    const std::vector<std::string> expected = {"gem", "beer", "bread"};
    for (int floor : {11, 20}) {
        SCOPED_TRACE(floor);
        ScriptedRandom script;
        for (int n = 0; n < 4; ++n) script.realBelow(0.5);
        ASSERT_TRUE(script.arm());
        const mdl::RequireList loot = ctr::dungeon::getReward(floor);
        EXPECT_EQ(script.verify(), std::nullopt);
        EXPECT_EQ(loot, (mdl::RequireList{{"gem", 1}, {"beer", 2}, {"bread", 1}}));
    }
    ScriptedRandom floorOne;
    // Beer, beer, bread: both beers miss and the bread hits, so one pass is enough.
    floorOne.realAtLeast(0.5).realAtLeast(0.5).realBelow(0.5);
    ASSERT_TRUE(floorOne.arm());
    EXPECT_EQ(ctr::dungeon::getReward(1), (mdl::RequireList{{"bread", 1}})) << "only band 1";
    EXPECT_EQ(floorOne.verify(), std::nullopt);
}

// The rolls give one beer and the key chest doubles it to 2. The key must be in the bag before the
// room is uncovered, because the draw on floor 1 refuses a key chest without it. Opening does not
// use it up.
TEST_F(DungeonRooms, AKeyChestGivesTwiceAChestAndKeepsTheKey) {
    smallChests();
    mdl::addItem(game.save(), "bag", "dungeonKey");
    const int slot = uncover(ctr::dungeon::kUseKey, 2);
    ScriptedRandom script;
    script.realBelow(0.5).realAtLeast(0.5).realAtLeast(0.5);  // beer, beer, bread
    ASSERT_TRUE(script.arm());
    dungeon->doAction(slot);
    EXPECT_EQ(script.verify(), std::nullopt);
    EXPECT_EQ(held("register", "beer"), 2);
    EXPECT_EQ(held("bag", "dungeonKey"), 1);
    ASSERT_TRUE(game.dialog<FakeLoot>(ctr::screens::kVictoryDialog)->title);
    EXPECT_EQ(game.dialog<FakeLoot>(ctr::screens::kVictoryDialog)->title->en, "Iron chest");
    EXPECT_DOUBLE_EQ(progress().stairData[1], 1);
    EXPECT_FALSE(room(slot));
}

// One draw u picks the trader by quarters, each open below and closed above. For i = 1 the script
// asks for u in (0.25, 0.5], which must open healPotion.
TEST_F(DungeonRooms, ASellerOpensEachDungeonTraderWithTheSameChance) {
    const std::vector<std::string> traders = {"hpPotion", "healPotion", "psPotion", "scroll"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(traders[i]);
        const int slot = uncover(ctr::dungeon::kSeller, 5);
        ScriptedRandom script;
        script.real([i](double u) { return u * 4 > i && u * 4 <= i + 1; }, "trader");
        ASSERT_TRUE(script.arm());
        dungeon->doAction(slot);
        EXPECT_EQ(script.verify(), std::nullopt);
        auto* trade = game.dialog<game_support::FakeTrade>(ctr::screens::kTrade);
        ASSERT_TRUE(trade);
        EXPECT_EQ(trade->key, traders[i]);
        EXPECT_FALSE(room(slot));
        // Closed before the next round, so that the dialog found there belongs to that round's
        // trader.
        game.scene().closeDialog(ctr::screens::kTrade);
    }
}

// Both answers are tried on the same stairs: 0 must leave the room and the floor as they were, 1
// must move on and clear even the slots that were never acted on.
TEST_F(DungeonRooms, StairsAskFirstThenStartTheNextFloorWithEverySlotFree) {
    const int down = uncover(ctr::dungeon::kDown, 1);
    uncover(ctr::dungeon::kHome, 1);
    tapAndAnswer(down, "down_desc", 0);
    EXPECT_TRUE(room(down)) << "declined: the stairs wait";
    EXPECT_EQ(progress().stairCount, 1);

    events.clear();
    tapAndAnswer(down, "down_desc", 1);
    EXPECT_EQ(progress().stairCount, 2);
    EXPECT_EQ(progress().deepest, 2);
    EXPECT_EQ(progress().roomCount, 0);
    EXPECT_EQ(freeSlots(), 6);
    EXPECT_TRUE(lastDiary("downStair"));
    // One event for the stairs and one for each of the six slots make seven, including slots that
    // held nothing.
    EXPECT_EQ(events.count(::event::onDungeonItem.name), 7) << "the stairs leave, then each slot is freed";
    EXPECT_EQ(events.names().back(), ::event::onDungeonData.name);
    // A floor takes only one way home at a time, so drawing another proves the old one was
    // forgotten. With every slot free, number 1 means slot 1.
    EXPECT_EQ(uncover(ctr::dungeon::kHome, 1), 1) << "the old floor's way home no longer counts";
}

// The two hours pass on the clock as soon as the wait opens, but the player stays in the dungeon
// until the dialog has run its time. Position and view must therefore be read after game.advance.
TEST_F(DungeonRooms, TheWayHomeAsksThenTakesTwoHours) {
    const int home = uncover(ctr::dungeon::kHome, 6);
    tapAndAnswer(home, "gohome_desc", 0);
    EXPECT_TRUE(room(home));

    const double start = clock();
    tapAndAnswer(home, "gohome_desc", 1);
    EXPECT_FALSE(room(home)) << "the room leaves at once";
    auto* wait = game.dialog<game_support::FakeWait>(ctr::screens::kWaitDialog);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->key, "dungeon_goHome");
    EXPECT_NEAR(clock(), start + 2, 1e-9);
    EXPECT_EQ(game.save().place.curPos, "dungeon");
    game.advance(0.5);
    EXPECT_EQ(game.save().place.curPos, "home");
    EXPECT_EQ(game.scene().views.back(), ctr::player::kHomeView);
}

// The pairs stand on both sides of each step. The amounts fit the fifth root of the floor, rounded
// up, plus one: 32 gives 2 + 1 = 3, while 33 has a root just over 2 and gives 3 + 1 = 4. The exact
// powers 32 and 243 would expose a root that rounding had pushed slightly too high.
TEST_F(DungeonRooms, TrapFindsGrowWithTheFloor) {
    const std::pair<int, int> amounts[] = {{1, 2}, {2, 3}, {32, 3}, {33, 4}, {243, 4}, {244, 5}};
    for (const auto& [floor, amount] : amounts)
        EXPECT_EQ(ctr::dungeon::trapLootAmount(floor), amount) << floor;
}

// The item is fixed when the room is uncovered, and its name is already in the text the player
// reads. Springing the trap must give that same item and not draw another.
TEST_F(DungeonRooms, ATrapHurtsAndGivesTheItemItsTextNames) {
    progress().stairCount = 33;
    progress().deepest = 33;
    const int slot = uncoverTrap(4, 7, 2);  // iron
    ASSERT_TRUE(room(slot));
    EXPECT_EQ(room(slot)->desc->en, "Something glints in the rubble: Iron Ore.");
    EXPECT_EQ(room(slot)->desc->cn, "碎石里有东西在闪：铁矿。");
    const double before = hp();
    const double start = clock();

    ScriptedRandom script;
    // The first draw decides whether the trap injures, at one half, and the second sets the damage
    // from 5 to 20. The 12 scripted here must turn up in both the health and the log.
    script.realBelow(0.5).between(5, 20, 12);
    ASSERT_TRUE(script.arm());
    dungeon->doAction(slot);
    EXPECT_EQ(game.dialog<game_support::FakeWait>(ctr::screens::kWaitDialog)->key, "dungeon_trap");
    EXPECT_NEAR(clock(), start + 0.2, 1e-9);
    EXPECT_TRUE(room(slot)) << "sprung after the wait";
    game.advance(0.25);
    EXPECT_EQ(script.verify(), std::nullopt);

    EXPECT_NEAR(hp(), before - 12, 1e-9);
    const auto& log = game.scene().log;
    EXPECT_NE(std::find(log.begin(), log.end(), "It was a trap! You lose 12 health."), log.end());
    // Four pieces, the amount for floor 33, which is why the floor is set before the trap is
    // uncovered.
    EXPECT_EQ(held("register", "iron"), 4);
    auto* loot = game.dialog<FakeLoot>(ctr::screens::kVictoryDialog);
    ASSERT_TRUE(loot && loot->title);
    EXPECT_EQ(loot->title->en, "Rubble");
    EXPECT_DOUBLE_EQ(progress().stairData[33], 1);
    EXPECT_FALSE(room(slot));
}

// The damage is drawn even when the trap does not injure, so the script must still hold it. The 20
// must not reach the player's health, while the find is given as usual: 2 gems on floor 1.
TEST_F(DungeonRooms, ATrapWithoutInjuryStillGivesItsFind) {
    const int slot = uncoverTrap(9, 10);  // a gem
    const double before = hp();
    ScriptedRandom script;
    script.realAtLeast(0.5).between(5, 20, 20);
    ASSERT_TRUE(script.arm());
    dungeon->doAction(slot);
    game.advance(0.25);
    EXPECT_EQ(script.verify(), std::nullopt);
    EXPECT_NEAR(hp(), before, 1e-9);
    EXPECT_EQ(held("register", "gem"), 2);
}

// With 10 health, 12 damage kills. The death has to end the action before the loot, the victory
// dialog and the removal of the room, or a dead player would be handed a find.
TEST_F(DungeonRooms, ADeadlyTrapLeavesItsRoomAndGrantsNothing) {
    const int slot = uncoverTrap(0, 4);  // parts
    game.save().player.states["hp"].amount = 10;
    ScriptedRandom script;
    script.realBelow(0.5).between(5, 20, 12);
    ASSERT_TRUE(script.arm());
    dungeon->doAction(slot);
    game.advance(0.25);
    EXPECT_TRUE(game.save().isDead);
    EXPECT_TRUE(game.scene().findDialog(ctr::screens::kDeathDialog));
    EXPECT_TRUE(room(slot));
    EXPECT_EQ(held("register", "part"), 0);
    EXPECT_FALSE(game.scene().findDialog(ctr::screens::kVictoryDialog));
}

// Both rooms start from one shared design entry whose text holds the placeholder %s1. The name
// must be filled into the room's own copy; written into the design entry, it would leave the
// second trap showing the first one's item.
TEST_F(DungeonRooms, EachTrapNamesItsOwnItemFromTheUnchangedDesignText) {
    const int first = uncoverTrap(0, 4, 1);
    const int second = uncoverTrap(9, 10, 1);
    EXPECT_EQ(room(first)->item, "part");
    EXPECT_EQ(room(first)->desc->en, "Something glints in the rubble: Parts.");
    // Number 1 means the first free slot, and slot 1 already holds the first trap.
    ASSERT_EQ(second, 2);
    EXPECT_EQ(room(second)->item, "gem");
    EXPECT_EQ(room(second)->desc->en, "Something glints in the rubble: Gem.");
    EXPECT_EQ(staticData::get().value.dungeonRoom.find("trap")->desc->en,
              "Something glints in the rubble: %s1.");
}

// The floor asked for is held between 2 and the deepest floor reached: 500 becomes 50, and both 1
// and -4 become 2.
TEST_F(DungeonRooms, TheRopeJumpStaysWithinTheFloorsReachedAndUsesOneRope) {
    progress().deepest = 50;
    mdl::addItem(game.save(), "bag", "dungeonRope", 4);
    // Never the first floor, where the rope is tied and the player stands.
    const std::pair<int, int> jumps[] = {{37, 37}, {500, 50}, {1, 2}, {-4, 2}};
    double ropes = 4;
    // The room drawn on arrival is not scripted here, so a fixed seed keeps the run repeatable.
    engine::random().seed(5);
    for (const auto& [asked, reached] : jumps) {
        SCOPED_TRACE(asked);
        // The rope works only from the first floor, so each round goes back there before jumping.
        progress().stairCount = 1;
        dungeon->clearRooms();
        dungeon->useItemStair(asked);
        EXPECT_EQ(progress().stairCount, reached);
        EXPECT_EQ(progress().roomCount, 1) << "one room drawn at once";
        EXPECT_EQ(progress().deepest, 50);
        // Every jump costs one rope, even when the floor was adjusted; the expected number goes
        // from 4 down to 0.
        EXPECT_EQ(held("bag", "dungeonRope"), --ropes);
        fight->finish(false);  // a battle that attacked at once
    }
}

// The two refusals are tried apart: first on floor 1 without a rope, then with a rope on floor 4.
// The second must also leave the rope in the bag.
TEST_F(DungeonRooms, TheRopeIsRefusedOffTheFirstFloorAndWithoutARope) {
    progress().deepest = 20;
    dungeon->useItemStair(10);
    EXPECT_EQ(progress().stairCount, 1) << "no rope";

    mdl::addItem(game.save(), "bag", "dungeonRope");
    progress().stairCount = 4;
    dungeon->useItemStair(10);
    EXPECT_EQ(progress().stairCount, 4);
    EXPECT_EQ(held("bag", "dungeonRope"), 1);
    EXPECT_EQ(progress().roomCount, 1);
}

TEST_F(DungeonRooms, TheRopeJumpLeavesTheFirstFloorsRoomsBehind) {
    const int down = ropeWithStairsTo(37);
    std::vector<int> freed;
    for (const auto& entry : events.entries()) {
        // The log mixes payload types, and the pointer form of any_cast gives null for the others
        // instead of throwing. A RoomData without a text announces a freed slot.
        const auto* room = std::any_cast<ctr::dungeon::RoomData>(&entry.payload);
        if (room && !room->desc) freed.push_back(room->idx);
    }
    EXPECT_EQ(progress().stairCount, 37);
    EXPECT_EQ(freed, std::vector<int>{down}) << "the screen closes the stairs' slot";
    EXPECT_EQ(room(1)->room, "seller") << "the one room uncovered on the new floor";
    for (int slot = 2; slot <= ctr::dungeon::kSlotCount; ++slot) EXPECT_FALSE(room(slot)) << slot;
    EXPECT_EQ(held("bag", "dungeonRope"), 0);
}

// The floor is raised to 100 only after the stairs are uncovered, because the draw refuses stairs
// there until the game is finished. Acting on them must remove the room without asking and without
// going past floor 100.
TEST_F(DungeonRooms, StairsOnTheLastFloorDoNotPassTheBoss) {
    progress().deepest = 100;
    const int down = uncover(ctr::dungeon::kDown, 1);
    progress().stairCount = 100;  // stairs still waiting when the last floor is reached
    ASSERT_EQ(room(down)->room, "down");

    dungeon->doAction(down);
    EXPECT_FALSE(game.dialog<FakeConfirm>(ctr::screens::kContinueDialog)) << "nothing to ask";
    EXPECT_FALSE(room(down)) << "the stairs crumble";
    EXPECT_EQ(progress().stairCount, 100);
    EXPECT_EQ(progress().deepest, 100);
}

// Floor, count and a held room are set to leftovers first, so that entering has something to
// reset. The room count becomes 1 and not 0, since the entrance counts as a room although it fills
// no slot.
TEST_F(DungeonRooms, EnteringTheDungeonStartsOnTheFirstFloorWithNoRoomOpen) {
    uncover(ctr::dungeon::kSeller);
    progress().stairCount = 5;
    progress().roomCount = 3;
    ctr::player::goToDunguen();
    EXPECT_EQ(progress().stairCount, 1);
    EXPECT_EQ(progress().roomCount, 1);
    EXPECT_EQ(freeSlots(), 6);
}

}  // namespace
