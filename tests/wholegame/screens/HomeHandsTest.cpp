// The home actions played by touches on the real screens, from a stored game
// continued on the cover: each one's effect on the game and the home screen
// left as it was; and a refused one, which answers why and leaves no screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Science.h"
#include "wholegame/screens/HomeHands.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

using Save = mdl::GameSave;
// Names run from the topmost view down, as screensOpen joins them. One view too many, such as a
// confirmation left open, makes the text differ.
constexpr const char* kHomeOnly = "Home.HomeView over MainScene";

// Writes the building into the save directly, without the build action or its cost. With slots
// given it also sets the size and an empty list, the state in which every slot is free; with 0
// both stay as the save has them.
void own(Save& save, const std::string& building, int slots = 0) {
    save.building[building].own = true;
    if (slots > 0) {
        save.building[building].size = slots;
        save.building[building].list = mdl::SlotList{};
    }
}

void give(Save& save, const std::string& key, double amount, const char* box = "bag") {
    mdl::addItem(save, box, key, amount);
}

// Sums over the stacks, since one key may lie in several of them. A box that is not found counts
// as 0.
double held(const Save& save, const std::string& key, const char* box = "bag") {
    const mdl::ItemBox* found = mdl::findBox(save, box);
    double total = 0;
    if (found)
        for (const mdl::ItemStack& stack : found->things)
            if (stack.key == key) total += stack.amount;
    return total;
}

// A missing building or list counts as nothing planted, so a check can call this without testing
// for either.
std::size_t planted(const Save& save, const std::string& building) {
    auto found = save.building.find(building);
    return found == save.building.end() || !found->second.list ? 0 : found->second.list->size();
}

// One row of the tables below. prepare changes the save before it is continued, act plays one
// action and hands on its answer, and check looks at the game's data while the test bodies look at
// the screens.
struct Case {
    const char* name;
    std::function<void(Save&)> prepare;
    std::function<bool(wholegame::HomeHands&)> act;
    // What the action changed, from the game before it to the game after.
    std::function<void(const Save& before, const Save& after)> check;
};

// GoogleTest finds this by the argument's type and prints the name in its messages in place of the
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class HomeHandsRun : public wholegame::ScreenRun, public ::testing::WithParamInterface<Case> {
protected:
    // Plays the case's action on its prepared game; the game before it is kept in `before`.
    bool play(wholegame::HomeHands& home) {
        continueOnTheCover(GetParam().prepare);
        // A fatal assertion returns only from the function it stands in, so it has to be asked
        // about here and again in the test body. Without that the touches would go on with no game
        // continued.
        if (HasFatalFailure()) return false;
        EXPECT_EQ(hands.screensOpen(), kHomeOnly);
        // Copied after the continue, so check compares with the game as the action found it,
        // whatever prepare has changed.
        before = mdl::current();
        return GetParam().act(home);
    }
    Save before;
};

// Two empty classes, because a parameter table is bound to a fixture by its name: each gets its
// own cases and its own expectations.
class HomeHandsDone : public HomeHandsRun {};
class HomeHandsRefused : public HomeHandsRun {};

// The answer, the game and the open screens are checked with EXPECT, so one run can report on all
// three. An action that answers true but leaves a dialog open fails on the last line.
TEST_P(HomeHandsDone, TheActionTakesAndHomeIsLeftAsItWas) {
    wholegame::HomeHands home(hands);
    const bool done = play(home);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(done) << home.why << " (" << hands.where() << ")";
    GetParam().check(before, mdl::current());
    EXPECT_EQ(hands.screensOpen(), kHomeOnly) << hands.where();
}

// check runs for refusals as well, where it shows that the game did not get the effect asked for.
// The last line shows that fail closed whatever the action had opened before it stopped.
TEST_P(HomeHandsRefused, TheActionAnswersWhyAndClosesWhatItOpened) {
    wholegame::HomeHands home(hands);
    const bool done = play(home);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(done) << hands.where();
    EXPECT_FALSE(home.why.empty());
    GetParam().check(before, mdl::current());
    EXPECT_EQ(hands.screensOpen(), kHomeOnly) << home.why << " (" << hands.where() << ")";
}

// The first level of every upgrade chain stands in a new game's save.
void chainsStart(Save& save) {
    // upgrade refuses a chain for which getUpdateKey finds no next level. The cases below go one
    // up from here, as from bed_0 to bed_1 or from wellDig_0 to wellDig_1.
    for (const char* level : {"bed_0", "bigBoxSize_0", "wellDig_0", "toiletPlace"})
        mdl::learnScience(save, level);
}

// Each prepare gives what the action's own checks ask for, such as ownership, materials and
// earlier research, so that it can run through to finish.
const Case kDone[] = {
    {"BuildTheBed", [](Save& s) { give(s, "bark", 2); },
     [](wholegame::HomeHands& h) { return h.build("sleepPlace"); },
     [](const Save&, const Save& after) {
         EXPECT_TRUE(after.building.at("sleepPlace").own.value_or(false));
         EXPECT_EQ(held(after, "bark"), 0) << "the cost is paid";
     }},
    {"LearnOnTheSecondTab",
     [](Save& s) {
         // The table must be owned, because learn reaches the mural through its tile.
         own(s, "scienceTable");
         give(s, "wood", 8);
         give(s, "part", 4);
     },
     [](wholegame::HomeHands& h) { return h.learn("meterial"); },
     [](const Save&, const Save& after) { EXPECT_TRUE(mdl::checkScience(after, "meterial")); }},
    {"RaiseTheBed",
     [](Save& s) {
         chainsStart(s);
         own(s, "sleepPlace");
         give(s, "wood", 20);
     },
     [](wholegame::HomeHands& h) { return h.upgrade("sleepPlaceUpdate"); },
     [](const Save&, const Save& after) { EXPECT_TRUE(mdl::checkScience(after, "bed_1")); }},
    {"RaiseTheBinBesideTheBag",
     [](Save& s) {
         chainsStart(s);
         own(s, "bigBox");
         give(s, "wood", 4);
         give(s, "part", 4);
     },
     [](wholegame::HomeHands& h) { return h.upgrade("bigBoxUpdate"); },
     [](const Save&, const Save& after) { EXPECT_TRUE(mdl::checkScience(after, "bigBoxSize_1")); }},
    {"DigTheWellDeeper",
     [](Save& s) {
         chainsStart(s);
         own(s, "well");
         give(s, "pickaxe", 1);
         give(s, "wood", 4);
     },
     [](wholegame::HomeHands& h) { return h.upgrade("wellUpdate"); },
     [](const Save&, const Save& after) { EXPECT_TRUE(mdl::checkScience(after, "wellDig_1")); }},
    {"BuildTheShowerPlaceOverTheWell",
     [](Save& s) {
         chainsStart(s);
         own(s, "well");
         give(s, "wood", 30);
     },
     [](wholegame::HomeHands& h) { return h.upgrade("showerUpdate"); },
     [](const Save&, const Save& after) { EXPECT_TRUE(mdl::checkScience(after, "showerPlace")); }},
    {"BuildTheTankOverTheWashroom",
     [](Save& s) {
         chainsStart(s);
         own(s, "toilet");
         give(s, "wood", 100);
     },
     [](wholegame::HomeHands& h) { return h.upgrade("toiletUpdate"); },
     [](const Save&, const Save& after) { EXPECT_TRUE(mdl::checkScience(after, "marshGasTank")); }},
    {"SleepThreeHours", [](Save& s) { own(s, "sleepPlace"); },
     [](wholegame::HomeHands& h) { return h.sleep(3, false); },
     [](const Save& before, const Save& after) { EXPECT_DOUBLE_EQ(after.time.hour, before.time.hour + 3); }},
    {"SleepByTheFireBurnsWood",
     [](Save& s) {
         own(s, "sleepPlace");
         // Without this research the tile opens the bed that has no fire switch, and sleep refuses
         // a heated night.
         mdl::learnScience(s, "heatedBed");
         give(s, "wood", 10);
     },
     [](wholegame::HomeHands& h) { return h.sleep(2, true); },
     [](const Save& before, const Save& after) {
         EXPECT_DOUBLE_EQ(after.time.hour, before.time.hour + 2);
         // Asks only for a drop, so the case does not depend on how much wood two hours burn.
         EXPECT_LT(held(after, "wood"), 10) << "the fire burned wood";
     }},
    {"CollectFromTheSecondPage",
     [](Save& s) {
         own(s, "farm", 4);
         // Fills all four slots, then runs production far enough for slot 4 to be ready, which
         // collect demands before it opens the farm. The wanted cell is not on the first page, so
         // this case goes through the loop that turns the pages.
         for (int n = 0; n < 4; ++n) mdl::addCrop(s, "wheatCrop");
         mdl::productCrop(s, 100);
     },
     [](wholegame::HomeHands& h) { return h.collect("farm", 4); },
     [](const Save&, const Save& after) {
         EXPECT_GT(held(after, "wheat"), 0);
         EXPECT_FALSE(after.building.at("farm").list->contains(4)) << "the slot is free again";
         EXPECT_TRUE(after.building.at("farm").list->contains(1)) << "the other slots keep theirs";
     }},
    {"PlantTheLastRowOfTheFarm",
     [](Save& s) {
         own(s, "farm", 2);
         give(s, "fertilizer", 2);
         give(s, "water", 10);
         give(s, "wood", 2);
         give(s, "hoe", 1);
     },
     [](wholegame::HomeHands& h) { return h.plant("wood"); },
     [](const Save&, const Save& after) {
         // An ASSERT, because the next line reads the first entry and an empty list has none. It
         // ends this check only; the test body goes on to look at the screens.
         ASSERT_EQ(planted(after, "farm"), 1u);
         EXPECT_EQ(after.building.at("farm").list->begin()->second.key, "wood");
     }},
    {"BrewBeer",
     [](Save& s) {
         own(s, "alco", 2);
         give(s, "water", 6);
         give(s, "wheat", 6);
     },
     [](wholegame::HomeHands& h) { return h.brew("beer"); },
     [](const Save&, const Save& after) {
         ASSERT_EQ(planted(after, "alco"), 1u);
         EXPECT_EQ(after.building.at("alco").list->begin()->second.key, "beer");
     }},
    {"SetTheSeedBait",
     [](Save& s) {
         own(s, "trap", 2);
         give(s, "seed", 2);
     },
     [](wholegame::HomeHands& h) { return h.setTrap("seedTrap"); },
     [](const Save&, const Save& after) {
         ASSERT_EQ(planted(after, "trap"), 1u);
         EXPECT_EQ(after.building.at("trap").list->begin()->second.key, "seedTrap");
     }},
    {"TakeTheWellsWater",
     [](Save& s) {
         own(s, "well");
         // Cleared first, so that the water given next is the well's only stack and position 1 is
         // the one to ask for.
         s.box["well"].things.clear();
         give(s, "water", 5, "well");
     },
     [](wholegame::HomeHands& h) { return h.takeFromWell(1, 5); },
     [](const Save& before, const Save& after) {
         EXPECT_DOUBLE_EQ(held(after, "water"), held(before, "water") + 5);
         EXPECT_DOUBLE_EQ(held(after, "water", "well"), 0);
     }},
    {"ShowerOverTheWell",
     [](Save& s) {
         own(s, "well");
         // Learned directly in place of building it, since this key is what shower asks for before
         // it opens the well.
         mdl::learnScience(s, "showerPlace");
         give(s, "water", 10);
     },
     [](wholegame::HomeHands& h) { return h.shower(); },
     [](const Save& before, const Save& after) { EXPECT_LT(held(after, "water"), held(before, "water")); }},
    {"RelieveInTheWashroom", [](Save& s) { own(s, "toilet"); },
     [](wholegame::HomeHands& h) { return h.toilet(); },
     [](const Save&, const Save& after) { EXPECT_GT(held(after, "shit"), 0); }},
};

// The cases stop at different depths. Eleven hours or an empty slot are refused before home is
// touched, while a short cost is found with the build confirmation already open; in both, home
// must be alone at the end.
const Case kRefused[] = {
    {"BuildWithTheCostShort", [](Save&) {}, [](wholegame::HomeHands& h) { return h.build("sleepPlace"); },
     [](const Save&, const Save& after) {
         // at throws when there is no entry, so the case also counts on the save listing buildings
         // that are not built yet.
         EXPECT_FALSE(after.building.at("sleepPlace").own.value_or(false));
     }},
    {"BuildAHiddenTile", [](Save& s) { give(s, "fertilizer", 4), give(s, "wood", 10); },
     [](wholegame::HomeHands& h) { return h.build("farm"); },
     [](const Save&, const Save& after) { EXPECT_FALSE(after.building.at("farm").own.value_or(false)); }},
    {"LearnWithTheNeedsShort", [](Save& s) { own(s, "scienceTable"); },
     [](wholegame::HomeHands& h) { return h.learn("meterial"); },
     [](const Save&, const Save& after) { EXPECT_FALSE(mdl::checkScience(after, "meterial")); }},
    {"LearnWhatTheMuralDoesNotList",
     [](Save& s) {
         // The table stands and materials are at hand, which leaves the row missing from the mural
         // as the reason for the refusal.
         own(s, "scienceTable");
         give(s, "wood", 20);
         give(s, "part", 8);
     },
     [](wholegame::HomeHands& h) { return h.learn("heatedBed"); },
     [](const Save&, const Save& after) { EXPECT_FALSE(mdl::checkScience(after, "heatedBed")); }},
    {"RaiseAChainNoScreenOffers",
     [](Save& s) {
         // cookerUpdate is not in the table that upgrade searches, so the refusal comes before
         // ownership or price is looked at.
         own(s, "cooker");
         give(s, "wood", 4);
         give(s, "iron", 4);
     },
     [](wholegame::HomeHands& h) { return h.upgrade("cookerUpdate"); },
     [](const Save&, const Save& after) { EXPECT_FALSE(mdl::checkScience(after, "cooker_1")); }},
    {"SleepByAFireWithoutWood",
     [](Save& s) {
         // The heating is learned but there is no wood: the bed opens, the switch does not stay
         // on, and sleep stops before its final button, so the clock must not have moved.
         own(s, "sleepPlace");
         mdl::learnScience(s, "heatedBed");
     },
     [](wholegame::HomeHands& h) { return h.sleep(2, true); },
     [](const Save& before, const Save& after) { EXPECT_DOUBLE_EQ(after.time.hour, before.time.hour); }},
    {"SleepElevenHours", [](Save& s) { own(s, "sleepPlace"); },
     [](wholegame::HomeHands& h) { return h.sleep(11, false); },
     [](const Save& before, const Save& after) { EXPECT_DOUBLE_EQ(after.time.hour, before.time.hour); }},
    {"CollectAnEmptySlot", [](Save& s) { own(s, "farm", 2); },
     [](wholegame::HomeHands& h) { return h.collect("farm", 1); },
     [](const Save&, const Save& after) { EXPECT_EQ(planted(after, "farm"), 0u); }},
    {"BaitWithEverySlotTaken",
     [](Save& s) {
         // One slot with one bait in it leaves none free. addTrap runs in prepare, before the copy
         // in before is taken, so the seeds compared are those at hand when the action begins.
         own(s, "trap", 1);
         give(s, "seed", 4);
         mdl::addTrap(s, "seedTrap");
     },
     [](wholegame::HomeHands& h) { return h.setTrap("seedTrap"); },
     [](const Save& before, const Save& after) { EXPECT_EQ(held(after, "seed"), held(before, "seed")); }},
    {"TakeFromADryWell",
     [](Save& s) {
         own(s, "well");
         s.box["well"].things.clear();
     },
     [](wholegame::HomeHands& h) { return h.takeFromWell(1, 1); },
     [](const Save& before, const Save& after) { EXPECT_EQ(held(after, "water"), held(before, "water")); }},
    {"ShowerWithoutTheShowerPlace",
     [](Save& s) {
         // With water at hand, the missing shower place is what refuses.
         own(s, "well");
         give(s, "water", 10);
     },
     [](wholegame::HomeHands& h) { return h.shower(); },
     [](const Save& before, const Save& after) { EXPECT_EQ(held(after, "water"), held(before, "water")); }},
    {"RelieveWhileTheWashroomCoolsDown",
     [](Save& s) {
         own(s, "toilet");
         // Puts a running cooldown on the key toilet asks about; with more than 0 left it refuses
         // before opening the washroom.
         s.box["shit"].cd = 5;
     },
     [](wholegame::HomeHands& h) { return h.toilet(); },
     [](const Save&, const Save& after) { EXPECT_EQ(held(after, "shit"), 0); }},
};

class HomeHandsInterrupted : public wholegame::ScreenRun {};

// Covers the action that answers true while a view it does not own stays on top. finish sees the
// robber dialog as a stranger and returns without calling leave, so the bed stays open and
// recorded until leave is called after the answer.
TEST_F(HomeHandsInterrupted, AThiefWaitingAtHomeStopsTheSleepOverTheBedAndLeaveClosesTheBedAfter) {
    continueOnTheCover([](Save& s) {
        own(s, "sleepPlace");
        s.robber.waiting = true;
    });
    if (HasFatalFailure()) return;
    ASSERT_EQ(hands.screensOpen(), kHomeOnly) << "the thief shows only once hours pass";
    wholegame::HomeHands home(hands);
    EXPECT_TRUE(home.sleep(2, false)) << home.why;
    EXPECT_TRUE(hands.isOpen(ctr::screens::kRobberDialog)) << hands.where();
    EXPECT_TRUE(hands.isOpen("Sleep.SleepView")) << "the bed waits under the fight: " << hands.where();

    // The pilot's answer to the fight, here a plain close of the panel and the bag beside it.
    ctr::screens::host()->closeDialog(ctr::screens::kRobberDialog);
    // The bag beside the fight is not among the action's screens, so leave would not close it and
    // the last check would find it still open.
    ctr::screens::host()->onBagHide();
    wholegame::Hands::wait(0.5);
    home.leave();
    EXPECT_EQ(hands.screensOpen(), kHomeOnly) << hands.where();
}

// With the bag open first, openBuilding finds it among the open views and fails while mine_ is
// empty. leave then has nothing to close, and the bag stays.
TEST_F(HomeHandsInterrupted, AnActionStartsOnlyOnHomeWithNoDialogOpenAndLeavesTheOpenOneAlone) {
    // The same 2 bark pay for the bed in BuildTheBed, so the open bag is what stands in the way
    // here, not the cost.
    continueOnTheCover([](Save& s) { give(s, "bark", 2); });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(hands.tapNamed("btnPackage"));
    wholegame::Hands::wait(0.5);
    ASSERT_TRUE(hands.isOpen("Bag.BagView")) << hands.where();
    wholegame::HomeHands home(hands);
    EXPECT_FALSE(home.build("sleepPlace"));
    EXPECT_NE(home.why.find("Bag.BagView"), std::string::npos) << home.why;
    EXPECT_FALSE(mdl::current().building["sleepPlace"].own.value_or(false));
    EXPECT_TRUE(hands.isOpen("Bag.BagView")) << "the bag is not the action's to close";
}

// GoogleTest needs these names to be unique within a suite and made of letters, digits and
// underscores, so the name of a new Case must keep to that.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The first argument goes before the suite's name, so a case runs as
// Home/HomeHandsDone.TheActionTakesAndHomeIsLeftAsItWas/BuildTheBed and can be picked by that name
// in a filter.
INSTANTIATE_TEST_SUITE_P(Home, HomeHandsDone, ::testing::ValuesIn(kDone), caseName);
INSTANTIATE_TEST_SUITE_P(Home, HomeHandsRefused, ::testing::ValuesIn(kRefused), caseName);

}  // namespace
