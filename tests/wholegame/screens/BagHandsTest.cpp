// The bag's hands on the real screens of a continued game: each action changes
// the boxes or the worn items as the player's touches would, leaves no screen of
// its own open, and a refused one answers false with its reason.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/controllers/player/Views.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "wholegame/screens/BagHands.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

using wholegame::BagHands;

constexpr const char* kOurScreens[] = {"Bag.BagView", "Bag.BigBoxView", "Equip.EquipView",
                                       "Dialog.ItemInformation"};

mdl::ItemBox& boxOf(mdl::GameSave& save, const std::string& key) {
    return save.box[key];
}

std::vector<std::string> keys(const std::string& key) {
    std::vector<std::string> out;
    for (const mdl::ItemStack& stack : mdl::current().box[key].things) out.push_back(stack.key);
    return out;
}

double held(const std::string& boxKey, const std::string& item) {
    double total = 0;
    for (const mdl::ItemStack& stack : mdl::current().box[boxKey].things)
        if (stack.key == item) total += stack.amount;
    return total;
}

// The bag emptied and given these stacks, one each, in order.
void fill(mdl::GameSave& save, const std::string& key, const std::vector<std::string>& items) {
    boxOf(save, key).things.clear();
    for (const std::string& item : items) mdl::addItem(save, key, item, 1);
}

// As many distinct materials and dishes as the box has slots, after the stacks it holds.
void crowd(mdl::GameSave& save, const std::string& key) {
    mdl::ItemBox& target = boxOf(save, key);
    for (const auto& entry : staticData::get().item) {
        if (static_cast<int>(target.things.size()) >= target.size) break;
        const std::string type = entry.row.type.value_or("");
        if ((type == "met" || type == "cooked") && !mdl::getItem(save, key, entry.key))
            mdl::addItem(save, key, entry.key, 1);
    }
}

// The hero stands in the place, its screen shown (a stored game always continues at home).
void standIn(const std::string& place) {
    mdl::current().place.curCity = place;
    if (place == "dunguen") {
        ctr::player::goToDunguen();
    } else {
        ctr::player::enterView(ctr::player::kCityView);
    }
    wholegame::Hands::wait(0.5);
}

void ownBin(mdl::GameSave& save) {
    save.building["bigBox"].own = true;
}

class BagHandsRun : public wholegame::ScreenRun {
protected:
    void expectNothingOfOursOpen(const BagHands& bag) {
        for (const char* screen : kOurScreens)
            EXPECT_FALSE(hands.isOpen(screen)) << screen << "; " << bag.why;
    }
};

TEST_F(BagHandsRun, UseEatsTheStackAtThePositionEvenFarDownTheBagAndClosesTheBag) {
    continueOnTheCover([](mdl::GameSave& save) {
        fill(save, "bag", {"wood"});
        // A bag raised to 30 slots: the last one lies below the panel's first rows, so the list
        // is scrolled to it.
        boxOf(save, "bag").size = 30;
        crowd(save, "bag");
        boxOf(save, "bag").things.pop_back();
        mdl::addItem(save, "bag", "water", 3);
    });
    if (HasFatalFailure()) return;
    BagHands bag(hands);
    const int pos = static_cast<int>(mdl::current().box["bag"].things.size());
    const double moist = mdl::current().player.states["moist"].amount;

    ASSERT_TRUE(bag.use(pos)) << bag.why << "; " << hands.where();
    EXPECT_EQ(held("bag", "water"), 2);
    EXPECT_GT(mdl::current().player.states["moist"].amount, moist) << "the water was drunk";
    expectNothingOfOursOpen(bag);

    // Called again at once, it opens the bag afresh and drinks another.
    ASSERT_TRUE(bag.use(pos)) << bag.why << "; " << hands.where();
    EXPECT_EQ(held("bag", "water"), 1);
    expectNothingOfOursOpen(bag);
}

TEST_F(BagHandsRun, ALeftoverPanelOfOursIsClosedButAStrangersDialogStopsTheAction) {
    continueOnTheCover([](mdl::GameSave& save) { fill(save, "bag", {"water", "water"}); });
    if (HasFatalFailure()) return;
    BagHands bag(hands);
    // A bag left open (as after a fight broke off an action) closes by leave().
    ASSERT_TRUE(hands.tapNamed("btnPackage"));
    wholegame::Hands::wait(0.5);
    ASSERT_TRUE(hands.isOpen("Bag.BagView"));
    bag.leave();
    wholegame::Hands::wait(0.5);
    expectNothingOfOursOpen(bag);
    // An action closes such a leftover first.
    ASSERT_TRUE(hands.tapNamed("btnPackage"));
    wholegame::Hands::wait(0.5);
    ASSERT_TRUE(bag.use(1)) << bag.why << "; " << hands.where();
    EXPECT_EQ(held("bag", "water"), 1);
    expectNothingOfOursOpen(bag);

    // A dialog the hands do not own is left for the pilot, and nothing is done under it.
    ASSERT_TRUE(hands.tapNamed("Setting"));
    wholegame::Hands::wait(0.5);
    ASSERT_TRUE(hands.isOpen("Setting.SettingView")) << hands.where();
    EXPECT_FALSE(bag.use(1));
    EXPECT_NE(bag.why.find("Setting.SettingView is open"), std::string::npos) << bag.why;
    EXPECT_EQ(held("bag", "water"), 1);
    EXPECT_TRUE(hands.isOpen("Setting.SettingView"));
    expectNothingOfOursOpen(bag);
}

class BagHandsAway : public BagHandsRun, public ::testing::WithParamInterface<const char*> {};

// Away from home the bag button is there as well, in a place and in the dungeon; wearing too.
TEST_P(BagHandsAway, UseAndWearWorkThere) {
    continueOnTheCover([](mdl::GameSave& save) { fill(save, "bag", {"meat", "jacket"}); });
    if (HasFatalFailure()) return;
    standIn(GetParam());
    ASSERT_FALSE(hands.isOpen("Home.HomeView")) << hands.where();
    BagHands bag(hands);
    ASSERT_TRUE(bag.use(1)) << bag.why << "; " << hands.where();
    EXPECT_EQ(held("bag", "meat"), 0);
    expectNothingOfOursOpen(bag);
    ASSERT_TRUE(bag.wear("jacket")) << bag.why << "; " << hands.where();
    EXPECT_TRUE(mdl::current().equip.contains("jacket"));
    expectNothingOfOursOpen(bag);
}

INSTANTIATE_TEST_SUITE_P(BagHands, BagHandsAway, ::testing::Values("forest", "dunguen"));

// A refusal: what the hands were asked, on what prepared game, and a word of the reason.
struct Refusal {
    const char* what;
    void (*prepare)(mdl::GameSave&);
    bool (*act)(BagHands&);
    const char* said;
    const char* place = "home";
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class BagHandsRefusal : public BagHandsRun, public ::testing::WithParamInterface<Refusal> {};

// Each refusal leaves the boxes and the worn jacket as they were, and no screen of ours open.
TEST_P(BagHandsRefusal, AnswersWhyAndLeavesTheGameAsItWas) {
    continueOnTheCover([](mdl::GameSave& save) {
        fill(save, "bag", {"wood", "water"});
        fill(save, "bigBox", {"knife"});
        save.equip["jacket"] = "jacket";
        GetParam().prepare(save);
    });
    if (HasFatalFailure()) return;
    if (GetParam().place != std::string("home")) standIn(GetParam().place);
    const auto bagBefore = keys("bag");
    const auto binBefore = keys("bigBox");
    BagHands bag(hands);
    EXPECT_FALSE(GetParam().act(bag));
    EXPECT_NE(bag.why.find(GetParam().said), std::string::npos) << bag.why;
    EXPECT_EQ(keys("bag"), bagBefore);
    EXPECT_EQ(keys("bigBox"), binBefore);
    EXPECT_TRUE(mdl::current().equip.contains("jacket"));
    expectNothingOfOursOpen(bag);
}

void ownBinOnly(mdl::GameSave& save) {
    ownBin(save);
}

void fullBag(mdl::GameSave& save) {
    ownBin(save);
    crowd(save, "bag");
}

INSTANTIATE_TEST_SUITE_P(
    BagHands, BagHandsRefusal,
    ::testing::Values(
        Refusal{"a material offers no use", ownBinOnly, [](BagHands& b) { return b.use(1); }, "offer no"},
        Refusal{"an empty slot is not used", ownBinOnly, [](BagHands& b) { return b.use(5); },
                "nothing at slot 5"},
        Refusal{"no move away from home", ownBinOnly, [](BagHands& b) { return b.move("bag", "bigBox", 1); },
                "not shown", "forest"},
        Refusal{"no move without a bin", [](mdl::GameSave& save) { save.building.erase("bigBox"); },
                [](BagHands& b) { return b.move("bag", "bigBox", 1); }, "not built"},
        Refusal{"no fetch into a full bag", fullBag, [](BagHands& b) { return b.move("bigBox", "bag", 1); },
                "no room"},
        Refusal{"no move of a missing stack", ownBinOnly,
                [](BagHands& b) { return b.moveAll("bigBox", "bag", {9}); }, "nothing at slot 9"},
        Refusal{"no positions low to high", ownBinOnly,
                [](BagHands& b) {
                    return b.moveAll("bag", "bigBox", {1, 2});
                },
                "high to low"},
        Refusal{"no move to another box", ownBinOnly, [](BagHands& b) { return b.move("bag", "well", 1); },
                "not from bag to well"},
        Refusal{"no wearing what the bag lacks", ownBinOnly, [](BagHands& b) { return b.wear("ironArm"); },
                "holds no ironArm"},
        Refusal{"no wearing a material", ownBinOnly, [](BagHands& b) { return b.wear("wood"); }, "offer no"},
        Refusal{"no taking off an empty slot", ownBinOnly, [](BagHands& b) { return b.takeOff("head"); },
                "nothing is worn as head"},
        Refusal{"no taking off into a full bag", fullBag, [](BagHands& b) { return b.takeOff("body"); },
                "no room"}));

TEST_F(BagHandsRun, MovesCarryWholeStacksBothWaysThroughTheBin) {
    continueOnTheCover([](mdl::GameSave& save) {
        ownBin(save);
        fill(save, "bag", {"wood", "iron", "meat", "fur"});
        mdl::addItem(save, "bag", "wood", 4);
        fill(save, "bigBox", {"knife"});
    });
    if (HasFatalFailure()) return;
    BagHands bag(hands);

    ASSERT_TRUE(bag.move("bag", "bigBox", 1)) << bag.why << "; " << hands.where();
    EXPECT_EQ(held("bag", "wood"), 0);
    EXPECT_EQ(held("bigBox", "wood"), 5) << "the whole stack moved";
    expectNothingOfOursOpen(bag);

    // Several stacks high to low with the bin opened once.
    ASSERT_TRUE(bag.moveAll("bag", "bigBox", {3, 1})) << bag.why << "; " << hands.where();
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"meat"});
    EXPECT_EQ(keys("bigBox"), (std::vector<std::string>{"knife", "wood", "fur", "iron"}));
    expectNothingOfOursOpen(bag);

    ASSERT_TRUE(bag.move("bigBox", "bag", 1)) << bag.why << "; " << hands.where();
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"meat", "knife"}));
    expectNothingOfOursOpen(bag);
}

TEST_F(BagHandsRun, ABinThatFillsUpMidwayTakesWhatFitsAndTheMovesAnswerFalse) {
    continueOnTheCover([](mdl::GameSave& save) {
        ownBin(save);
        // Nothing the bin holds already: each stack needs a slot of its own.
        fill(save, "bag", {"water", "knife", "jacket"});
        fill(save, "bigBox", {});
        crowd(save, "bigBox");
        boxOf(save, "bigBox").things.pop_back();
    });
    if (HasFatalFailure()) return;
    BagHands bag(hands);
    EXPECT_FALSE(bag.moveAll("bag", "bigBox", {3, 2, 1}));
    EXPECT_NE(bag.why.find("bag slot 2 stayed"), std::string::npos) << bag.why;
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"water", "knife"}))
        << "the jacket went in, the rest stayed";
    EXPECT_EQ(keys("bigBox").back(), "jacket");
    expectNothingOfOursOpen(bag);
}

TEST_F(BagHandsRun, AStackFarDownAFullSizedBinIsScrolledToAndFetched) {
    continueOnTheCover([](mdl::GameSave& save) {
        ownBin(save);
        fill(save, "bag", {});
        fill(save, "bigBox", {});
        boxOf(save, "bigBox").size = 96;
        crowd(save, "bigBox");
    });
    if (HasFatalFailure()) return;
    const auto bin = keys("bigBox");
    ASSERT_GE(bin.size(), 90u);
    BagHands bag(hands);
    const std::vector<int> last = {static_cast<int>(bin.size()), static_cast<int>(bin.size()) - 1};
    ASSERT_TRUE(bag.moveAll("bigBox", "bag", last)) << bag.why << "; " << hands.where();
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{bin.back(), bin[bin.size() - 2]}));
    expectNothingOfOursOpen(bag);
}

TEST_F(BagHandsRun, WearAndTakeOffGoThroughTheDetailsAndTheEquipmentScreen) {
    continueOnTheCover([](mdl::GameSave& save) { fill(save, "bag", {"wood", "jacket"}); });
    if (HasFatalFailure()) return;
    BagHands bag(hands);

    ASSERT_TRUE(bag.wear("jacket")) << bag.why << "; " << hands.where();
    EXPECT_TRUE(mdl::current().equip.contains("jacket"));
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"wood"});
    expectNothingOfOursOpen(bag);

    ASSERT_TRUE(bag.takeOff("body")) << bag.why << "; " << hands.where();
    EXPECT_FALSE(mdl::current().equip.contains("jacket"));
    EXPECT_EQ(held("bag", "jacket"), 1);
    expectNothingOfOursOpen(bag);

    // By the worn item's key as well as by its slot.
    ASSERT_TRUE(bag.wear("jacket")) << bag.why;
    ASSERT_TRUE(bag.takeOff("jacket")) << bag.why << "; " << hands.where();
    EXPECT_FALSE(mdl::current().equip.contains("jacket"));
}

}  // namespace
