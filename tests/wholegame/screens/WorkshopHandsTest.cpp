// The workshop hands on a continued game: each order goes from the home tile
// through the table's screen and its confirmation, the goods arrive in the bag
// and home is left as it was; a refused order answers why and closes what it
// opened; an order that a thief interrupts leaves the screens for later.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/util/util.h"
#include "wholegame/screens/ScreenRun.h"
#include "wholegame/screens/WorkshopHands.h"

namespace {

using ctr::player::Workshop;

struct Stock {
    std::string key;
    double amount;
};

// The workshops' screens: none of them is left open once an action has answered.
const char* const kWorkshopScreens[] = {"Make.MakeView", "Alchemy.AlchemyView",   "Magic.MagicView",
                                        "Cook.CookView", "Dialog.CompleteDialog", "Dialog.CookDialog"};

// Across the bag's stacks: a tool or a blade takes a slot of its own.
double held(const std::string& key) {
    double amount = 0;
    if (const mdl::ItemBox* bag = mdl::findBox(mdl::current(), "bag"))
        for (const mdl::ItemStack& stack : bag->things)
            if (stack.key == key) amount += stack.amount;
    return amount;
}

double clockHours() {
    return mdl::current().time.day * 24.0 + mdl::current().time.hour;
}

class WorkshopHandsTest : public wholegame::ScreenRun {
protected:
    // A game at home owning the buildings, the bag holding the stock, the sciences learned.
    void prepare(const std::vector<std::string>& buildings, const std::vector<Stock>& stock,
                 const std::vector<std::string>& sciences = {}) {
        continueOnTheCover([&](mdl::GameSave& save) {
            for (const std::string& building : buildings) save.building[building].own = true;
            for (const Stock& item : stock) mdl::addItem(save, "bag", item.key, item.amount);
            for (const std::string& science : sciences) mdl::learnScience(save, science);
        });
    }
    // Home faces the player again, no workshop screen left behind.
    void expectHome() {
        EXPECT_EQ(hands.top(), util::getScene()) << hands.where();
        EXPECT_TRUE(hands.isOpen("Home.HomeView")) << hands.where();
        for (const char* screen : kWorkshopScreens) EXPECT_FALSE(hands.isOpen(screen)) << screen;
    }
};

struct MakeCase {
    const char* name;
    Workshop workshop;
    const char* building;
    const char* key;
    int quantity;
    std::vector<Stock> stock;
    std::vector<Stock> left;  // what the bag keeps of the stock afterwards
};

void PrintTo(const MakeCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkshopHandsMake : public WorkshopHandsTest, public ::testing::WithParamInterface<MakeCase> {};

TEST_P(WorkshopHandsMake, TheTileTheRowTheQuantityAndProduceMakeItAndHomeIsBack) {
    const MakeCase& c = GetParam();
    prepare({c.building}, c.stock);
    if (HasFatalFailure()) return;
    const double before = clockHours();
    // The hunter's bag brings a blade of its own.
    const double had = held(c.key);
    wholegame::WorkshopHands workshop(hands);
    ASSERT_TRUE(workshop.make(c.key, c.quantity, c.workshop)) << workshop.why << "; " << hands.where();
    EXPECT_EQ(workshop.why, "");
    EXPECT_EQ(held(c.key) - had, c.quantity);
    for (const Stock& item : c.left) EXPECT_EQ(held(item.key), item.amount) << item.key;
    EXPECT_GT(clockHours(), before) << "the hours of the work passed";
    expectHome();
}

INSTANTIATE_TEST_SUITE_P(
    WorkshopHands, WorkshopHandsMake,
    ::testing::Values(
        // Many of a cheap thing on the third page: the + button held up to thirty.
        MakeCase{
            "ArrowsHeldUpToThirty", Workshop::Make, "makeTable", "arrow", 30, {{"wood", 40}}, {{"wood", 10}}},
        MakeCase{"OneStickOnThePageOfBlades",
                 Workshop::Make,
                 "makeTable",
                 "stick",
                 1,
                 {{"wood", 5}},
                 {{"wood", 1}}},
        // A tool takes a bag slot of its own: one.
        MakeCase{"AnAxeOnTheFirstPage",
                 Workshop::Make,
                 "makeTable",
                 "axe",
                 1,
                 {{"wood", 4}, {"iron", 4}},
                 {{"wood", 0}, {"iron", 0}}},
        // The herbal rack lists everything on one page.
        MakeCase{"PotionsAtTheHerbalRack",
                 Workshop::Alchemy,
                 "alchemyTable",
                 "healPotion",
                 2,
                 {{"herb", 3}, {"bark", 10}},
                 {{"herb", 1}, {"bark", 0}}},
        MakeCase{"GemsAtTheStand",
                 Workshop::Magic,
                 "magicTable",
                 "gem",
                 3,
                 {{"dust", 6}, {"gold", 4}},
                 {{"dust", 0}, {"gold", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CookCase {
    const char* name;
    const char* dish;
    const char* first;
    const char* second;
    int servings;
    std::vector<Stock> stock;
    std::vector<Stock> left;
    std::vector<std::string> sciences = {};
};

void PrintTo(const CookCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkshopHandsCook : public WorkshopHandsTest, public ::testing::WithParamInterface<CookCase> {};

TEST_P(WorkshopHandsCook, ThePageTheDishAndTheServingsCookItAndHomeIsBack) {
    const CookCase& c = GetParam();
    prepare({"cooker"}, c.stock, c.sciences);
    if (HasFatalFailure()) return;
    wholegame::WorkshopHands workshop(hands);
    ASSERT_TRUE(workshop.cook(c.dish, c.first, c.second, c.servings))
        << workshop.why << "; " << hands.where();
    EXPECT_EQ(held(c.dish), c.servings);
    for (const Stock& item : c.left) EXPECT_EQ(held(item.key), item.amount) << item.key;
    EXPECT_EQ(mdl::current().cook[c.dish], 1) << "the fire pit marks the dish cooked";
    expectHome();
}

INSTANTIATE_TEST_SUITE_P(
    WorkshopHands, WorkshopHandsCook,
    ::testing::Values(CookCase{"JamOnTheFirstPage",
                               "jam",
                               "flower",
                               "fruit",
                               1,
                               {{"flower", 1}, {"fruit", 2}},
                               {{"flower", 0}, {"fruit", 1}}},
                      // The second page, twelve servings held up on the picker.
                      CookCase{"TwelveSoupsOnTheSecondPage",
                               "meatSoap",
                               "meat",
                               "water",
                               12,
                               {{"meat", 12}, {"water", 15}},
                               {{"meat", 0}, {"water", 3}}},
                      // The ingredients named the other way round find the same row, on the last page.
                      CookCase{"HotWaterOfIngredientsSwapped",
                               "hotWater",
                               "wood",
                               "water",
                               3,
                               {{"wood", 3}, {"water", 3}},
                               {{"wood", 0}, {"water", 0}}},
                      // Every recipe of the drinks learned: the last row lies below the list's window.
                      CookCase{"TheLastDrinkOfALongPage",
                               "vermouth",
                               "herb",
                               "beer",
                               2,
                               {{"herb", 2}, {"beer", 2}},
                               {{"herb", 0}, {"beer", 0}},
                               {"cookup_1", "cookup_2", "cookup_3"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<std::string> buildings;
    std::vector<Stock> stock;
    // Either a make at the tool table or a cook at the fire pit.
    const char* make;
    const char* dish;
    const char* first;
    const char* second;
    int quantity;
    const char* said;  // a part of the reason given
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkshopHandsRefused : public WorkshopHandsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(WorkshopHandsRefused, ARefusedOrderSaysWhyTakesNothingAndClosesWhatItOpened) {
    const RefusedCase& c = GetParam();
    prepare(c.buildings, c.stock);
    if (HasFatalFailure()) return;
    const double before = clockHours();
    wholegame::WorkshopHands workshop(hands);
    const bool done = c.make ? workshop.make(c.make, c.quantity, Workshop::Make)
                             : workshop.cook(c.dish, c.first, c.second, c.quantity);
    EXPECT_FALSE(done);
    EXPECT_NE(workshop.why.find(c.said), std::string::npos) << workshop.why;
    for (const Stock& item : c.stock) EXPECT_EQ(held(item.key), item.amount) << item.key;
    EXPECT_EQ(clockHours(), before);
    expectHome();
}

INSTANTIATE_TEST_SUITE_P(
    WorkshopHands, WorkshopHandsRefused,
    ::testing::Values(
        RefusedCase{"NoToolTable", {}, {{"wood", 10}}, "arrow", nullptr, nullptr, nullptr, 1, "not built"},
        RefusedCase{"NotEnoughForTheQuantity",
                    {"makeTable"},
                    {{"wood", 10}},
                    "arrow",
                    nullptr,
                    nullptr,
                    nullptr,
                    30,
                    "at most 10"},
        RefusedCase{"NothingToPayWith", {"makeTable"}, {}, "arrow", nullptr, nullptr, nullptr, 1, "dimmed"},
        // The hoe waits for a science not learned: its row is not on the page.
        RefusedCase{"ARecipeNotYetLearned",
                    {"makeTable"},
                    {{"wood", 4}, {"iron", 4}},
                    "hoe",
                    nullptr,
                    nullptr,
                    nullptr,
                    1,
                    "not listed"},
        RefusedCase{
            "NoRecipeOfThatName", {"makeTable"}, {}, "jam", nullptr, nullptr, nullptr, 1, "no recipe"},
        RefusedCase{"NoFirePit",
                    {},
                    {{"meat", 2}, {"water", 2}},
                    nullptr,
                    "meatSoap",
                    "meat",
                    "water",
                    1,
                    "not built"},
        RefusedCase{"TooFewServings",
                    {"cooker"},
                    {{"meat", 2}, {"water", 5}},
                    nullptr,
                    "meatSoap",
                    "meat",
                    "water",
                    5,
                    "at most 2"},
        RefusedCase{"ADishNotYetLearned",
                    {"cooker"},
                    {{"veg", 1}, {"water", 1}},
                    nullptr,
                    "vegSalad",
                    "veg",
                    "water",
                    1,
                    "not listed"},
        RefusedCase{"IngredientsOfAnotherDish",
                    {"cooker"},
                    {{"meat", 1}, {"wood", 1}},
                    nullptr,
                    "meatSoap",
                    "meat",
                    "wood",
                    1,
                    "no dish"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkshopHandsTest, AnOrderFromUnderADialogIsRefusedAndLeavesTheDialogAlone) {
    prepare({"makeTable"}, {{"wood", 4}});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(hands.tapNamed("btnPackage")) << hands.where();
    wholegame::Hands::wait(0.5);
    ASSERT_TRUE(hands.isOpen("Bag.BagView")) << hands.where();
    wholegame::WorkshopHands workshop(hands);
    EXPECT_FALSE(workshop.make("stick", 1, Workshop::Make));
    EXPECT_NE(workshop.why.find("from home"), std::string::npos) << workshop.why;
    EXPECT_TRUE(hands.isOpen("Bag.BagView")) << "the bag is not the workshop's to close";
    EXPECT_EQ(held("wood"), 4);
}

TEST_F(WorkshopHandsTest, AnOrderTheBagHasNoRoomForIsDimmedAnswersFalseAndClosesTheScreens) {
    continueOnTheCover([](mdl::GameSave& save) {
        save.building["makeTable"].own = true;
        mdl::addItem(save, "bag", "wood", 4);
        mdl::addItem(save, "bag", "iron", 4);
        // Knives in every free slot: an axe, which wants a slot of its own, finds none.
        for (mdl::ItemBox& bag = save.box["bag"]; static_cast<int>(bag.things.size()) < bag.size;)
            mdl::addItem(save, "bag", "knife", 1);
    });
    if (HasFatalFailure()) return;
    const double before = clockHours();
    wholegame::WorkshopHands workshop(hands);
    EXPECT_FALSE(workshop.make("axe", 1, Workshop::Make));
    EXPECT_NE(workshop.why.find("dimmed"), std::string::npos) << "the confirmation dims it: " << workshop.why;
    EXPECT_EQ(held("axe"), 0);
    EXPECT_EQ(held("wood"), 4);
    EXPECT_EQ(clockHours(), before);
    expectHome();
}

TEST_F(WorkshopHandsTest, AThiefOverTheWorkLeavesTheScreensForLeaveToClose) {
    continueOnTheCover([](mdl::GameSave& save) {
        save.building["makeTable"].own = true;
        mdl::addItem(save, "bag", "wood", 8);
        // A thief waits at home: the first hours spent there bring him out.
        save.robber.waiting = true;
    });
    if (HasFatalFailure()) return;
    const double had = held("stick");
    wholegame::WorkshopHands workshop(hands);
    ASSERT_TRUE(workshop.make("stick", 2, Workshop::Make)) << workshop.why;
    EXPECT_EQ(held("stick") - had, 2);
    ASSERT_TRUE(hands.isOpen(ctr::screens::kRobberDialog)) << hands.where();
    EXPECT_TRUE(hands.isOpen("Make.MakeView")) << "left for the pilot, under the thief";
    // The pilot's answer to the thief, and the bag panel beside him, stand outside these hands.
    ctr::screens::host()->closeDialog(ctr::screens::kRobberDialog);
    ctr::screens::host()->closeDialog("Bag.BagView");
    wholegame::Hands::wait(0.5);
    workshop.leave();
    expectHome();
}

}  // namespace
