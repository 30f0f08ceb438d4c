// The dungeon played by touches on the real floor screen: each room kind's
// icon, Search, the rope jump's floor picker and the trader's close button,
// with what each leaves in the save and on the screen, and the refusals that
// leave nothing open.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "support/game/DungeonStage.h"
#include "wholegame/screens/DungeonHands.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

namespace scr = ctr::screens;
using game_support::ScriptedRandom;

// Common ground for the dungeon tests: rooms are placed through the dungeon's controller with
// scripted draws, while the actions under test go through DungeonHands as touches, so an arranged
// floor does not depend on the touches being checked.
class DungeonHandsRun : public wholegame::ScreenRun {
public:
    // The fixture's hands, for the tables of cases that arrange a floor from outside its methods.
    wholegame::Hands& fingers() { return hands; }

    // A stored game continued to home, then the hero on the dungeon's first floor as the mouth's
    // confirmation puts him there; unequipped, so a search draws its rooms at the plain chances.
    void enterDungeon(const std::function<void(mdl::GameSave&)>& prepare = {}) {
        // The equipment is cleared before `prepare` runs, so a test that needs something worn can
        // put it back on there.
        continueOnTheCover([&](mdl::GameSave& save) {
            save.equip.clear();
            if (prepare) prepare(save);
        });
        // A fatal assertion leaves just the function it stands in. Without this check the setup
        // would go on with a game that did not start; callers of enterDungeon() repeat the check
        // for the same reason.
        if (HasFatalFailure()) return;
        // The city is set by hand because no journey is made here. The key keeps this spelling,
        // the same one gotoCity() is given in the journey's test.
        mdl::current().place.curCity = "dunguen";
        ctr::player::goToDunguen();
        wholegame::Hands::wait(0.5);
        ASSERT_TRUE(hands.isOpen(ctr::player::kDungeonView)) << hands.where();
    }

    ctr::dungeon::DungeonController& rules() const {
        return *dynamic_cast<ctr::dungeon::DungeonController*>(ctr::dungeon::controller());
    }

    // Uncovers a room of the kind by a scripted search draw into the k-th free slot, and lets its
    // icon grow in; answers the slot it went into. A battle placed this way waits in its slot.
    int uncover(std::string_view kind, int k = 1) {
        ScriptedRandom script;
        // The draws are laid down one after another: first those that pick the kind, then the
        // trap's item, then the slot, then the battle's own. A new kind with draws of its own
        // needs its place in this order, or verify() below reports the script as not followed.
        dungeon_stage::kindDraws(script, kind);
        if (kind == ctr::dungeon::kTrap) script.real([](double) { return true; }, "trap item");
        // The slot draw counts free slots, not slot numbers: with slot 3 held, k = 3 means slot 4,
        // while on an empty floor it means slot 3.
        script.between(1, 6, k);
        // A battle takes one draw more than the other kinds; scripted at 0.5 or above, it waits in
        // its slot instead of attacking at once.
        if (kind == ctr::dungeon::kBattle) script.realAtLeast(0.5);
        // A copy taken before the draw, since the new room can be told only by comparing the slots
        // before and after it.
        const ctr::dungeon::Slots before = rules().rooms();
        EXPECT_TRUE(script.arm());
        rules().getNewRoom();
        EXPECT_EQ(script.verify(), std::nullopt) << "uncovering " << kind;
        wholegame::Hands::wait(0.6);
        // Slots are numbered from 1 and the array from 0, hence the `slot - 1`. The slot that was
        // empty before and is held now is the one the room went into.
        for (int slot = 1; slot <= ctr::dungeon::kSlotCount; ++slot) {
            if (!before[slot - 1] && rules().rooms()[slot - 1]) return slot;
        }
        // Zero is no slot's number, so a caller that goes on to index the rooms has to rule it out
        // first.
        return 0;
    }

    // A missing stack counts as an amount of 0, so a case can compare what is held without asking
    // first whether the box has the item.
    double held(const char* box, const char* key) const {
        auto stack = mdl::getItem(mdl::current(), box, key);
        return stack ? stack->stack->amount : 0;
    }
    // Hours since the start of day 1, so that times on different days compare directly: day 3 at
    // 5.5 gives 2 * 24 + 5.5 = 53.5.
    static double clock() { return (mdl::current().time.day - 1) * 24 + mdl::current().time.hour; }
    // Whether the view is open and not fading out.
    bool live(const char* screen) const { return hands.isOpen(screen); }
};

// Names a case of a table by its text, letters and digits only.
std::string caseName(std::string_view text) {
    // GoogleTest takes only letters, digits and underscores in a case's name and wants each name
    // once per suite, so two texts must differ in more than punctuation: "floor zero" becomes
    // floor_zero, and "floor-zero" would clash with it. The cast matters because isalnum() is
    // undefined for negative char values.
    std::string name;
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// What a room's touch leaves behind, checked after act() answered true.
struct RoomCase {
    std::string_view kind;
    // Runs after the touch; `hoursBefore` is the clock() reading taken just before it, for kinds
    // whose touch costs time.
    std::function<void(DungeonHandsRun&, double hoursBefore)> after;
};

const RoomCase kRoomCases[] = {
    {ctr::dungeon::kReward,
     [](DungeonHandsRun& run, double) {
         EXPECT_TRUE(run.live(scr::kVictoryDialog)) << "the chest's finds come in the loot dialog";
         // The finds still lie in the register while the dialog shows them; an empty register here
         // would mean they had been collected behind it.
         EXPECT_FALSE(mdl::findBox(mdl::current(), "register")->things.empty());
     }},
    {ctr::dungeon::kUseKey,
     [](DungeonHandsRun& run, double) {
         EXPECT_TRUE(run.live(scr::kVictoryDialog));
         // The test put a single key into the bag, so 1 means that opening the chest did not use
         // it up.
         EXPECT_EQ(run.held("bag", "dungeonKey"), 1) << "the key opens every chest and stays";
     }},
    {ctr::dungeon::kTrap,
     [](DungeonHandsRun& run, double before) {
         EXPECT_GT(clock(), before) << "springing the trap took its time";
         EXPECT_TRUE(run.live(scr::kVictoryDialog)) << "the trap's item comes in the loot dialog";
     }},
    {ctr::dungeon::kBattle,
     [](DungeonHandsRun& run, double) {
         EXPECT_TRUE(run.live(scr::kFightDialog)) << "the fight is left open for the caller";
     }},
    {ctr::dungeon::kDown,
     [](DungeonHandsRun& run, double) {
         EXPECT_EQ(mdl::current().dungeon.stairCount, 2) << "the stairs' question was answered yes";
         EXPECT_FALSE(run.live(scr::kContinueDialog));
         EXPECT_TRUE(run.live(ctr::player::kDungeonView));
         // The question's fade swallows no touch of the next action on the new floor.
         wholegame::DungeonHands next(run.fingers());
         EXPECT_TRUE(next.search()) << next.why;
         // The count belongs to the new floor: one search makes it 1, whatever was uncovered on
         // the floor above.
         EXPECT_EQ(mdl::current().dungeon.roomCount, 1);
     }},
    {ctr::dungeon::kHome,
     [](DungeonHandsRun& run, double before) {
         EXPECT_EQ(mdl::current().place.curPos, "home");
         EXPECT_GE(clock(), before + 2) << "the way home took its hours";
         EXPECT_TRUE(run.live(ctr::player::kHomeView));
         EXPECT_FALSE(run.live(scr::kContinueDialog));
     }},
};

void PrintTo(const RoomCase& room, std::ostream* out) {
    *out << room.kind;
}

class DungeonHandsRooms : public DungeonHandsRun, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(DungeonHandsRooms, TheRoomIsTouchedOnItsIconAndDoesWhatItsKindDoes) {
    const RoomCase& room = GetParam();
    // Each kind gets the key, though just the locked chest asks for it, so one setup serves the
    // whole table.
    enterDungeon([](mdl::GameSave& save) { mdl::addItem(save, "bag", "dungeonKey"); });
    if (HasFatalFailure()) return;
    // Another room beside it, so the touch must find the right slot.
    const int other = uncover(ctr::dungeon::kSeller, 3);
    // The seller went into slot 3 of the empty floor, so the first free slot is 1 and the two
    // icons stand apart.
    const int slot = uncover(room.kind, 1);
    ASSERT_NE(slot, 0);
    // Read after both rooms are placed, so the hours compared later are those of the touch alone.
    const double before = clock();

    wholegame::DungeonHands dungeon(hands);
    ASSERT_TRUE(dungeon.actOn(room.kind)) << dungeon.why << "; " << hands.where();
    // The way home takes the hero off the floor, so the slots are looked at only while he still
    // stands in the dungeon. The slot may be empty or hold another kind; what it must not hold is
    // the room just used.
    if (mdl::current().place.curPos == "dungeon") {
        EXPECT_FALSE(rules().rooms()[slot - 1] && rules().rooms()[slot - 1]->room == room.kind)
            << "the room was left";
    }
    // The stairs and the way home leave this floor behind, and with it the neighbouring room, so
    // those two kinds are not held to this.
    if (room.kind != ctr::dungeon::kDown && room.kind != ctr::dungeon::kHome) {
        EXPECT_TRUE(rules().rooms()[other - 1]) << "the room beside it stays";
    }
    room.after(*this, before);
}

INSTANTIATE_TEST_SUITE_P(, DungeonHandsRooms, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return caseName(info.param.kind); });

TEST_F(DungeonHandsRun, TheJourneyToTheMouthEndsInItsQuestionWhoseYesEntersTheFirstFloor) {
    continueOnTheCover([](mdl::GameSave& save) {
        for (const char* done :
             {"tramp", "tramp_1", "tramp_11", "tramp_2", "tramp_3", "map_1", "map_2", "giveScroll"})
            save.event.things.insert(done);
        mdl::addItem(save, "bag", "torch");
    });
    if (HasFatalFailure()) return;
    wholegame::DungeonHands dungeon(hands);
    // The same hands are used again below, so this also shows that a refusal does not stand in the
    // way of a later action.
    EXPECT_FALSE(dungeon.enter()) << "nothing asks at home";
    EXPECT_FALSE(dungeon.why.empty());

    ctr::player::gotoCity("dunguen");
    // At most 40 waits of half a second, 20 seconds in all: a journey that does not end fails at
    // the assertion below instead of hanging the run.
    for (int hop = 0; hop < 40 && ctr::player::isTravelling(); ++hop) wholegame::Hands::wait(0.5);
    hands.settle();
    ASSERT_TRUE(live(scr::kContinueDialog)) << hands.where();
    ASSERT_TRUE(dungeon.enter()) << dungeon.why << "; " << hands.where();
    EXPECT_EQ(mdl::current().place.curPos, "dungeon");
    EXPECT_EQ(mdl::current().dungeon.stairCount, 1);
    // A search straight after entering shows that the floor takes touches at once, with no fade
    // left to swallow them.
    EXPECT_TRUE(dungeon.search()) << dungeon.why;
}

TEST_F(DungeonHandsRun, TheSellersTraderOpensAndIsClosedByItsButtonOrByLeave) {
    enterDungeon();
    if (HasFatalFailure()) return;
    wholegame::DungeonHands dungeon(hands);
    EXPECT_FALSE(dungeon.closeSeller()) << "no trader is open yet";
    EXPECT_FALSE(dungeon.why.empty());

    uncover(ctr::dungeon::kSeller, 1);
    ASSERT_TRUE(dungeon.actOn(ctr::dungeon::kSeller)) << dungeon.why;
    ASSERT_TRUE(live(scr::kTrade)) << hands.where();
    EXPECT_TRUE(dungeon.closeSeller()) << dungeon.why;
    EXPECT_FALSE(live(scr::kTrade));

    // A second trader is needed because the first dialog is closed by now; this one is left to
    // leave(), which must bring the floor's screen back to the front.
    uncover(ctr::dungeon::kSeller, 1);
    ASSERT_TRUE(dungeon.actOn(ctr::dungeon::kSeller)) << dungeon.why;
    ASSERT_TRUE(live(scr::kTrade));
    dungeon.leave();
    EXPECT_FALSE(live(scr::kTrade));
    EXPECT_EQ(hands.front()->getName(), ctr::player::kDungeonView) << hands.where();
}

TEST_F(DungeonHandsRun, SearchUncoversARoomForItsHoursUntilEverySlotIsHeld) {
    enterDungeon();
    if (HasFatalFailure()) return;
    wholegame::DungeonHands dungeon(hands);
    const int rooms = mdl::current().dungeon.roomCount;
    const double before = clock();
    // This search is not scripted, so what it finds differs from run to run; the checks below hold
    // for any kind of room.
    ASSERT_TRUE(dungeon.search()) << dungeon.why;
    EXPECT_EQ(mdl::current().dungeon.roomCount, rooms + 1);
    EXPECT_GE(clock(), before + ctr::dungeon::kStepTime);
    EXPECT_FALSE(live(scr::kWaitDialog)) << "the search's hours have passed";

    // Whatever it found is put aside (a battle that attacked is not this test's matter).
    if (live(scr::kFightDialog)) return;
    rules().clearRooms();
    // With the floor cleared, asking for the first free slot each time fills slots 1 to 6 in turn.
    for (int slot = 1; slot <= ctr::dungeon::kSlotCount; ++slot) uncover(ctr::dungeon::kReward, 1);
    wholegame::Hands::wait(0.1);
    const double full = clock();
    EXPECT_FALSE(dungeon.search()) << "six rooms held: no Search is offered";
    EXPECT_NE(dungeon.why.find("Search"), std::string::npos) << dungeon.why;
    // Equality, not a bound: a refused search must not cost any time at all.
    EXPECT_EQ(clock(), full);
    EXPECT_EQ(hands.front()->getName(), ctr::player::kDungeonView) << hands.where();
}

TEST_F(DungeonHandsRun, TheRopeJumpsToTheFloorPickedAndUsesTheRope) {
    enterDungeon([](mdl::GameSave& save) {
        // The picker opens at the deepest floor, 6, so reaching floor 4 takes two steps down, to 5
        // and then 4. Of the two ropes one must remain.
        save.dungeon.deepest = 6;
        mdl::addItem(save, "bag", "dungeonRope", 2);
    });
    if (HasFatalFailure()) return;
    wholegame::DungeonHands dungeon(hands);
    ASSERT_TRUE(dungeon.jumpTo(4)) << dungeon.why << "; " << hands.where();
    EXPECT_EQ(mdl::current().dungeon.stairCount, 4);
    EXPECT_EQ(held("bag", "dungeonRope"), 1);
    EXPECT_FALSE(live(scr::kJumpDungeonDialog));
}

// A refused action: how the floor is arranged first, and the call refused.
struct Refusal {
    const char* what;
    // May be empty, which leaves the plain first floor that enterDungeon() gives.
    std::function<void(DungeonHandsRun&)> arrange;
    std::function<bool(wholegame::DungeonHands&)> act;
};

// Gives the rope and leaves the deepest floor as stored, so the refusal comes from the floor asked
// for and not from a missing rope. The unused parameter lets it stand in the table as an
// `arrange`.
void withRope(DungeonHandsRun&) {
    mdl::addItem(mdl::current(), "bag", "dungeonRope");
}

const Refusal kRefusals[] = {
    {"an empty slot", {}, [](wholegame::DungeonHands& d) { return d.act(2); }},
    {"a slot number off the floor", {}, [](wholegame::DungeonHands& d) { return d.act(7); }},
    {"a kind no slot holds", {}, [](wholegame::DungeonHands& d) { return d.actOn(ctr::dungeon::kHome); }},
    {"the rope jump without a rope", [](DungeonHandsRun&) { mdl::current().dungeon.deepest = 5; },
     [](wholegame::DungeonHands& d) { return d.jumpTo(2); }},
    {"a floor never reached", withRope, [](wholegame::DungeonHands& d) { return d.jumpTo(9); }},
    {"floor zero", withRope, [](wholegame::DungeonHands& d) { return d.jumpTo(0); }},
    {"the floor the player stands on",
     [](DungeonHandsRun& run) {
         withRope(run);
         // With floors down to 5 reached, floor 1 is refused for being the first floor, not for
         // want of a deeper one.
         mdl::current().dungeon.deepest = 5;
     },
     [](wholegame::DungeonHands& d) { return d.jumpTo(1); }},
    {"the rope jump off the first floor",
     [](DungeonHandsRun& run) {
         withRope(run);
         mdl::current().dungeon.deepest = 5;
         // Takes the hero down a floor without touches. Rope and deepest floor would both allow
         // floor 3, which leaves his place off the first floor as the reason to refuse.
         run.rules().getNewStair();
     },
     [](wholegame::DungeonHands& d) { return d.jumpTo(3); }},
    {"a room covered by the bag",
     [](DungeonHandsRun& run) {
         run.uncover(ctr::dungeon::kReward);
         // The room is there to be acted on; the bag opened over it is what must cause the
         // refusal. A failed assertion leaves just this lambda, and the test looks for it after
         // arranging.
         ASSERT_TRUE(run.fingers().tapNamed("btnPackage")) << run.fingers().where();
         wholegame::Hands::wait(0.5);
     },
     [](wholegame::DungeonHands& d) { return d.actOn(ctr::dungeon::kReward); }},
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class DungeonHandsRefusals : public DungeonHandsRun, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DungeonHandsRefusals, TheRefusedActionSaysWhyAndLeavesNothingOpenOrChanged) {
    const Refusal& refusal = GetParam();
    enterDungeon();
    if (HasFatalFailure()) return;
    // Calling an empty std::function throws, so rows without an arrangement are skipped here.
    if (refusal.arrange) refusal.arrange(*this);
    if (HasFatalFailure()) return;
    // Everything is noted after arranging, because the refusal must keep the arranged state: in
    // the bag's case the view facing the player is the bag, not the floor.
    const std::string facing = hands.front()->getName();
    const ctr::dungeon::Slots rooms = rules().rooms();
    const mdl::DungeonProgress progress = mdl::current().dungeon;
    const double rope = held("bag", "dungeonRope");

    wholegame::DungeonHands dungeon(hands);
    EXPECT_FALSE(refusal.act(dungeon));
    EXPECT_FALSE(dungeon.why.empty());
    EXPECT_EQ(hands.front()->getName(), facing) << "nothing was left open: " << hands.where();
    EXPECT_FALSE(live(scr::kJumpDungeonDialog));
    // The slots and the progress are compared whole, so a change in any part their equality covers
    // shows up, not just in the one the action aims at.
    EXPECT_EQ(rules().rooms(), rooms);
    EXPECT_EQ(mdl::current().dungeon, progress);
    EXPECT_EQ(held("bag", "dungeonRope"), rope);
}

INSTANTIATE_TEST_SUITE_P(, DungeonHandsRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return caseName(info.param.what); });

}  // namespace
