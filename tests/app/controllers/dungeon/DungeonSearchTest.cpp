// Searching the dungeon: the time a search costs, what it uncovers and where
// the room goes, the chances of battles and chests, and the rooms a floor refuses.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>

#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/dungeon/RoomDraw.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/util/EventIds.h"
#include "engine/base/Random.h"
#include "support/game/DungeonStage.h"

namespace {

using ctr::dungeon::RoomData;
using dungeon_stage::DungeonStage;
using game_support::ScriptedRandom;

// Follows a search from the choice to the room it uncovers: time passes in a wait, a kind is
// drawn, and the room goes into one of six slots or is only announced. Some tests run the whole
// search, others call getNewRoom or drawRoomKind directly to look at one step. Scripted draws fix
// the order in which battle, chest, weighted kind and exploration penalty are asked, while seeded
// runs cover outcomes that only show over many draws. The kind depends on the save and on the
// rooms already held, so tests change those between draws.
class DungeonSearch : public DungeonStage {};

TEST_F(DungeonSearch, ASearchPassesTwoHoursThenUncoversOneRoom) {
    const double start = clock();
    // The kind is drawn before the slot, so the script lists them in that order. Number 4 is slot
    // 4 because every slot is free.
    ScriptedRandom script;
    dungeon_stage::kindDraws(script, ctr::dungeon::kSeller);
    script.between(1, 6, 4);
    ASSERT_TRUE(script.arm());
    dungeon->doChoice("search");
    auto* wait = game.dialog<game_support::FakeWait>(ctr::screens::kWaitDialog);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->key, "dungeon");
    // The clock moves on when the wait opens, ahead of the room; only the dialog's running time
    // delays the draw.
    EXPECT_NEAR(clock(), start + 2, 1e-9);
    EXPECT_FALSE(room(4)) << "the room shows once the wait is over";

    game.advance(0.5);
    EXPECT_EQ(script.verify(), std::nullopt);
    ASSERT_TRUE(room(4));
    EXPECT_EQ(room(4)->room, "seller");
    EXPECT_EQ(room(4)->idx, 4);
    EXPECT_EQ(room(4)->desc->en, "A strange man squats by a lamp, his goods spread out.");
    EXPECT_EQ(progress().roomCount, 2) << "entering counts the first room";
    ASSERT_EQ(events.count(::event::onDungeonItem.name), 1);
    // The room's event must be the first one sent: any_cast by value throws if the front entry
    // carries another type.
    EXPECT_EQ(std::any_cast<RoomData>(events.entries().front().payload), *room(4));
    for (const char* name :
         {::event::onItemChange.name, ::event::onDungeonData.name, ::event::onPlayerData.name})
        EXPECT_GE(events.count(name), 1) << name;
}

// Time passes before the room is drawn, so the hero can die in between. The search must then stop
// short of the draw: the count stays at the 1 from entering and no battle begins.
TEST_F(DungeonSearch, AHeroWhoDiesWhileSearchingUncoversNothing) {
    game.save().player.states["moist"].amount = 0.1;  // thirst ends him within the two hours
    engine::random().seed(3);
    dungeon->doChoice("search");
    game.advance(0.5);
    EXPECT_TRUE(game.save().isDead);
    EXPECT_EQ(freeSlots(), 6);
    EXPECT_EQ(progress().roomCount, 1);
    EXPECT_TRUE(fight->fights.empty());
}

// Each refusal must come before any side effect: no time spent, no dialog, no floor or room change
// and, over the whole table, no event sent. Slots 0 and 7 lie just outside the valid range of 1 to
// 6.
TEST_F(DungeonSearch, RefusedCallsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(DungeonSearch&)> call;
    };
    const Case cases[] = {
        {"another choice", [](DungeonSearch& t) { t.dungeon->doChoice("dig"); }},
        {"a free slot", [](DungeonSearch& t) { t.dungeon->doAction(3); }},
        {"slot 0", [](DungeonSearch& t) { t.dungeon->doAction(0); }},
        {"slot 7", [](DungeonSearch& t) { t.dungeon->doAction(7); }},
        {"the rope without a rope", [](DungeonSearch& t) { t.dungeon->useItemStair(1); }},
        {"a search at home",
         [](DungeonSearch& t) {
             // The position is put back inside the call, so a case added after it would still
             // start in the dungeon.
             t.game.save().place.curPos = "home";
             t.dungeon->doChoice("search");
             t.game.save().place.curPos = "dungeon";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double start = clock();
        const std::size_t opened = game.scene().opened.size();
        c.call(*this);
        EXPECT_DOUBLE_EQ(clock(), start);
        EXPECT_EQ(game.scene().opened.size(), opened);
        EXPECT_EQ(progress().stairCount, 1);
        EXPECT_EQ(progress().roomCount, 1);
        EXPECT_EQ(freeSlots(), 6);
    }
    EXPECT_TRUE(events.entries().empty());
}

// The refusal has to come before the wait, or the player would pay two hours for a room that has
// no place to go.
TEST_F(DungeonSearch, NoSearchWithSixRoomsWaiting) {
    for (int n = 0; n < 6; ++n) uncover(ctr::dungeon::kSeller);
    ASSERT_EQ(freeSlots(), 0);
    const double start = clock();
    dungeon->doChoice("search");
    EXPECT_DOUBLE_EQ(clock(), start);
    EXPECT_FALSE(game.dialog<game_support::FakeWait>(ctr::screens::kWaitDialog));
}

TEST_F(DungeonSearch, TheDrawnNumberCountsFreeSlotsAndWrapsAroundAfterSlotSix) {
    // Slots 1, 2, 3 and 5 hold rooms: the free ones are 4 and 6.
    EXPECT_EQ(uncover(ctr::dungeon::kSeller, 1), 1);
    EXPECT_EQ(uncover(ctr::dungeon::kSeller, 1), 2);
    EXPECT_EQ(uncover(ctr::dungeon::kSeller, 1), 3);
    // With slots 1 to 3 held, the free ones are 4, 5 and 6, and number 2 picks the second of them.
    EXPECT_EQ(uncover(ctr::dungeon::kSeller, 2), 5);
    // The number runs through the free slots and starts over at their end. With 4 and 6 free,
    // number 3 leaves (3 - 1) mod 2 = 0, the first free slot, 4; number 6 leaves 5 mod 2 = 1,
    // which is slot 6.
    const std::map<int, int> slotOfNumber = {{1, 4}, {2, 6}, {3, 4}, {4, 6}, {5, 4}, {6, 6}};
    for (const auto& [number, slot] : slotOfNumber) {
        SCOPED_TRACE(number);
        EXPECT_EQ(uncover(ctr::dungeon::kTrap, number), slot);
        // The trap has taken one of the two free slots, so the whole layout is rebuilt before the
        // next number is tried.
        dungeon->clearRooms();
        uncover(ctr::dungeon::kSeller, 1);
        uncover(ctr::dungeon::kSeller, 1);
        uncover(ctr::dungeon::kSeller, 1);
        uncover(ctr::dungeon::kSeller, 2);
    }
}

// getNewRoom can be called directly with all slots full. The room still counts, but it gets no
// slot, sends no event and, if it is a battle, must not start a fight the player never saw.
TEST_F(DungeonSearch, ARoomDrawnWithEverySlotHeldIsDroppedUnseen) {
    for (int n = 0; n < 6; ++n) uncover(ctr::dungeon::kSeller);
    const ctr::dungeon::Slots before = dungeon->rooms();
    const int count = progress().roomCount;
    events.clear();
    EXPECT_EQ(uncover(ctr::dungeon::kBattle), 0);
    EXPECT_EQ(dungeon->rooms(), before);
    EXPECT_EQ(progress().roomCount, count + 1);
    EXPECT_EQ(events.count(::event::onDungeonItem.name), 0);
    EXPECT_TRUE(fight->fights.empty()) << "a dropped battle never attacks";
}

// An empty room still draws a slot number, and the event carries it as idx along with the text,
// but the slot stays free for the next room.
TEST_F(DungeonSearch, AnEmptyRoomOnlyShowsItsText) {
    ScriptedRandom script;
    dungeon_stage::kindDraws(script, ctr::dungeon::kEmpty);
    script.between(1, 6, 2);
    ASSERT_TRUE(script.arm());
    dungeon->getNewRoom();
    EXPECT_EQ(freeSlots(), 6);
    ASSERT_EQ(events.count(::event::onDungeonItem.name), 1);
    const auto sent = std::any_cast<RoomData>(events.entries().front().payload);
    EXPECT_EQ(sent.room, "empty");
    EXPECT_EQ(sent.idx, 2);
    EXPECT_EQ(sent.desc->en, "Nothing here but cold stone.");
}

TEST_F(DungeonSearch, ChancesFollowEquipmentAndExploration) {
    struct Case {
        double degree;
        std::vector<std::string> worn;
        double battle;
        double reward;
    };
    const Case cases[] = {
        {0, {}, 0.5, 0.4},
        {9, {}, 0.4, 0.32},  // a fifth explored
        {45, {}, 0, 0},
        {60, {"probeHat"}, 0, 0},     // past the full degree nothing grows back through the factor
        {0, {"probeHat"}, 0.3, 0.4},  // a factor above 1 lowers the chance
        {0, {"luckyShoe"}, 0.5, 0.52},
        {0, {"luckyShoe", "compass"}, 0.5, 1 - 0.6 * 0.8 * 0.85},
        {22.5, {"luckyShoe"}, 0.25, 0.26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        // Worn items are cleared for each case so they do not add up. Each is stored under its own
        // name, which keeps two items from overwriting one another.
        game.save().equip.clear();
        for (const std::string& item : c.worn) game.save().equip[item] = item;
        progress().stairData[1] = c.degree;
        EXPECT_NEAR(ctr::dungeon::getBattleChance(game.save()), c.battle, 1e-12);
        EXPECT_NEAR(ctr::dungeon::getRewardChance(game.save()), c.reward, 1e-12);
    }
}

// At degree 45 the battle and chest chances are 0 and the penalty, 45 / 45, empties whatever else
// is drawn; only stairs and the way home escape it.
TEST_F(DungeonSearch, AFullyExploredFloorYieldsOnlyEmptyRoomsButItsWaysOnAndOut) {
    progress().stairData[1] = 45;
    engine::random().seed(11);
    int stairs = 0, home = 0;
    for (int n = 0; n < 300; ++n) {
        // Drawing a kind does not place a room, so the slots stay free and neither way is refused
        // for being held already. The bounds below, 30 and 15 of 300 draws, are loose on purpose.
        const std::string kind = ctr::dungeon::drawRoomKind(game.save(), dungeon->rooms());
        stairs += kind == ctr::dungeon::kDown;
        home += kind == ctr::dungeon::kHome;
        EXPECT_TRUE(kind == ctr::dungeon::kEmpty || kind == ctr::dungeon::kDown ||
                    kind == ctr::dungeon::kHome)
            << kind;
    }
    // Left to the exploration, a bare floor would hold the player with no way on and none out.
    EXPECT_GT(stairs, 30) << "the stairs are never used up";
    EXPECT_GT(home, 15) << "nor the way home";
}

// At degree 9 the battle chance is 0.5 x 0.8 = 0.4 and the penalty 9 / 45 = 0.2. The battle is
// drawn first and the penalty afterwards, so even a battle already won by the draw can turn into
// an empty room.
TEST_F(DungeonSearch, TheExplorationPenaltyTurnsAnyRoomEmpty) {
    progress().stairData[1] = 9;
    ScriptedRandom script;
    script.realBelow(0.4).realBelow(9.0 / 45);  // a battle, then the penalty
    ASSERT_TRUE(script.arm());
    EXPECT_EQ(ctr::dungeon::drawRoomKind(game.save(), dungeon->rooms()), "empty");
    EXPECT_EQ(script.verify(), std::nullopt);
}

// The weighted draw lands on `first`, which the floor refuses, then on a seller.
bool refusedThenSeller(DungeonSearch& t, std::string_view first) {
    ScriptedRandom script;
    // Misses the battle and then the chest, whose bare chances are 0.5 and 0.4. These bounds hold
    // only on an unexplored floor with nothing worn.
    script.realAtLeast(0.5).realAtLeast(0.4);
    dungeon_stage::weightedDraw(script, first);
    // After a refusal only the weighted draw is repeated; battle and chest are not asked again.
    dungeon_stage::weightedDraw(script, ctr::dungeon::kSeller);
    // The exploration penalty is drawn even at degree 0, so the script needs an entry for it, and
    // any value passes.
    script.realAtLeast(0);
    if (!script.arm()) return false;
    const std::string kind = ctr::dungeon::drawRoomKind(t.game.save(), t.dungeon->rooms());
    return kind == "seller" && !script.verify();
}

// The weighted draw lands on `first`, which the floor takes.
bool taken(DungeonSearch& t, std::string_view first) {
    // The same misses, then a single weighted draw. If the floor refused the kind, a further
    // weighted draw would follow and the script would no longer fit.
    ScriptedRandom script;
    script.realAtLeast(0.5).realAtLeast(0.4);
    dungeon_stage::weightedDraw(script, first);
    script.realAtLeast(0);
    if (!script.arm()) return false;
    return ctr::dungeon::drawRoomKind(t.game.save(), t.dungeon->rooms()) == first && !script.verify();
}

// The helpers only draw a kind, so a room taken by them is not held afterwards. That is why stairs
// and way home are refused only after uncover has really placed them, and why holding the stairs
// does not block the way home.
TEST_F(DungeonSearch, KeyChestsNeedTheKeyAndStairsAndWaysHomeComeOneAtATime) {
    EXPECT_TRUE(refusedThenSeller(*this, "useKey")) << "no key in the bag";
    mdl::addItem(game.save(), "bag", "dungeonKey");
    EXPECT_TRUE(taken(*this, "useKey"));

    EXPECT_TRUE(taken(*this, "down"));
    EXPECT_TRUE(taken(*this, "home"));
    uncover(ctr::dungeon::kDown);
    EXPECT_TRUE(refusedThenSeller(*this, "down"));
    EXPECT_TRUE(taken(*this, "home"));
    uncover(ctr::dungeon::kHome);
    EXPECT_TRUE(refusedThenSeller(*this, "home"));
}

// No key is in the bag at any point here. Setting finishGame reverses both rules: stairs become
// possible on floor 100, and key chests need the key again.
TEST_F(DungeonSearch, FloorOneHundredHasNoStairsUntilTheEndButKeyChestsWithoutAKey) {
    progress().stairCount = 100;
    progress().deepest = 100;
    EXPECT_TRUE(refusedThenSeller(*this, "down"));
    EXPECT_TRUE(taken(*this, "useKey")) << "no key needed before the end";

    game.save().finishGame = true;
    EXPECT_TRUE(taken(*this, "down"));
    EXPECT_TRUE(refusedThenSeller(*this, "useKey"));
}

}  // namespace
