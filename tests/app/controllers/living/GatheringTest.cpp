/*
 * Checks felling and scavenging in the field: what they cost, what they bring into the register,
 * how they drain the place's stock and when they lead to an ambush. The fixture puts the player in
 * the forest with full stamina and installs a fight controller that counts instead of fighting.
 * Tests with many rounds set the hour, the states and the stock again before each action, so that
 * only the rule under test decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Gathering.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Science.h"
#include "support/game/WorkFixture.h"

namespace {

using rules_test::WorkTest;

// Counts the ambushes the field actions start.
class CountingFight : public ctr::fight::FightApi {
public:
    void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix,
                 OnWin onWin) override {
        ++fights;
        // The monster must be the one getNightRandomMst has drawn, handed on with an empty prefix
        // set and a callback for the win.
        EXPECT_EQ(monster, "wolf");
        EXPECT_TRUE(prefix && prefix->empty());
        EXPECT_TRUE(onWin);
    }
    void tofightRobber() override {}
    std::optional<std::string> getNightRandomMst() override { return "wolf"; }
    // Stays false even after an ambush, so one counted fight does not block the gathering that
    // follows.
    bool isFighting() const override { return false; }

    int fights = 0;
};

class GatheringTest : public WorkTest {
protected:
    void SetUp() override {
        WorkTest::SetUp();
        fight = std::make_shared<CountingFight>();
        ctr::fight::install(fight);
        game().place.curCity = "forest";
        game().place.curPos = "branch";
        game().player.states["ps"].amount = 100;
    }
    void TearDown() override {
        ctr::fight::install(nullptr);
        WorkTest::TearDown();
    }
    static mdl::ResourcePool& pool(const std::string& key) {
        return game().place.places["forest"].resource->at(key);
    }
    // The states are refilled along with the hour, or hundreds of rounds would exhaust or starve
    // the player.
    static void atHour(double hour) {
        game().time.hour = hour;
        game().player.states["ps"].amount = 100;
        game().player.states["full"].amount = 100;
        game().player.states["moist"].amount = 100;
        game().player.states["hp"].amount = 100;
    }

    std::shared_ptr<CountingFight> fight;
};

TEST_F(GatheringTest, TheReducedCostIsTestedAndCharged) {
    for (int level = 1; level <= 4; ++level) mdl::learnScience(game(), "collectDec_" + std::to_string(level));
    game().player.states["ps"].amount = 3;  // below the tree's full 4, above its reduced round(4 x 0.8^4) = 2
    ctr::player::resource("tree");
    EXPECT_EQ(held("register", "wood"), 2);
    // 3 - 2 leaves at most 1. A range is tested because the passing time may take some stamina
    // too.
    EXPECT_LT(state("ps"), 3 - 2 + 1e-9);
    EXPECT_GT(state("ps"), 0);
}

TEST_F(GatheringTest, ToolsWearAndWornEquipmentShortensTheHours) {
    game().place.curCity = "mountain";
    mdl::addItem(game(), "bag", "axe", 1);
    game().equip["searchGlove"] = "searchGlove";
    const staticData::Spot& pine = staticData::get().place.find("mountain")->resource.front();
    ASSERT_EQ(pine.key, "pine");
    double before = clock();
    ctr::player::resource("pine");
    // The glove takes 0.3 off the listed hours.
    EXPECT_NEAR(clock() - before, *pine.timeNeed * (1 - 0.3), 1e-9);
    std::optional<mdl::StackAt> axe = mdl::getItem(game(), "bag", "axe");
    ASSERT_TRUE(axe);
    EXPECT_DOUBLE_EQ(axe->stack->durable.value_or(0), 1) << "the axe wears instead of being used up";
    EXPECT_EQ(held("register", "wood"), 5);
}

TEST_F(GatheringTest, TheLastUnitEmptiesThePoolAndTheNextAttemptIsRefused) {
    pool("tree").amount = 1;
    ctr::player::resource("tree");
    EXPECT_EQ(pool("tree").amount, 0);
    EXPECT_EQ(held("register", "wood"), 2);
    EXPECT_EQ(diaryKeys().back(), "resource");
    double before = clock();
    ctr::player::resource("tree");
    // Exact equality is meant: a refused attempt must not move the clock at all.
    EXPECT_EQ(clock(), before);
    EXPECT_EQ(held("register", "wood"), 2);
}

TEST_F(GatheringTest, EveningGatheringWithoutATorchMeetsAFightAboutThreeTimesInTen) {
    const int tries = 400;
    for (int i = 0; i < tries; ++i) {
        atHour(20.5);
        pool("tree").amount = 5;
        ctr::player::resource("tree");
    }
    EXPECT_EQ(held("register", "wood"), 2 * tries) << "the goods arrive whether or not a fight starts";
    // 0.3 x 400 makes 120 fights on average. The bounds of 88 and 152 lie about 3.5 standard
    // deviations away, so chance alone rarely breaks the test.
    EXPECT_GT(fight->fights, tries * 0.22);
    EXPECT_LT(fight->fights, tries * 0.38);
}

TEST_F(GatheringTest, MorningGatheringNeverMeetsAFight) {
    for (int i = 0; i < 50; ++i) {
        atHour(8);
        pool("tree").amount = 5;
        ctr::player::resource("tree");
    }
    // At the evening's rate 50 rounds would bring about 15 fights, so zero is no accident.
    EXPECT_EQ(fight->fights, 0);
}

TEST_F(GatheringTest, ATorchKeepsTheNightAwayAndWearsByTheScavengingHours) {
    mdl::addItem(game(), "bag", "torch", 1);
    double hours = *staticData::get().value.player.collectTimeNeed;
    for (int i = 0; i < 10; ++i) {
        atHour(1);
        game().place.places["forest"].things = staticData::RequireList{{"wood", 40}};
        ctr::player::collect();
    }
    EXPECT_EQ(fight->fights, 0);
    std::optional<mdl::StackAt> torch = mdl::getItem(game(), "bag", "torch");
    ASSERT_TRUE(torch);
    // The torch wears by the hours of each scavenging, not by one per use.
    EXPECT_DOUBLE_EQ(torch->stack->durable.value_or(0), 10 * hours);
}

TEST_F(GatheringTest, ScavengingDrawsATenthOfTheStockPlusThreeNeverBeyondWhatIsLeft) {
    struct Case {
        staticData::RequireList stock;
        double finds;
        bool keyRemains;
    };
    // 25 pieces give 2 + 3 = 5, with the half dropped. 2 pieces would give 0 + 3 but only 2 are
    // there, and 4 pieces give 3 and leave one.
    const Case cases[] = {
        {{{"wood", 15}, {"part", 10}}, 5, true},
        {{{"bone", 2}}, 2, false},
        {{{"bone", 1}, {"wood", 3}}, 3, true},
    };
    for (const Case& c : cases) {
        useRegistry(editable());
        game().place.curCity = "forest";
        game().player.states["ps"].amount = 100;
        game().place.places["forest"].things = c.stock;
        ctr::player::collect();
        double found = 0;
        for (const mdl::ItemStack& stack : game().box["register"].things) found += stack.amount;
        EXPECT_EQ(found, c.finds);
        EXPECT_EQ(!game().place.places["forest"].things->empty(), c.keyRemains);
    }
    EXPECT_LE(held("register", "bone"), 1) << "no find comes more often than the place held it";
}

TEST_F(GatheringTest, ScavengingNeedsAStockAndItsCost) {
    game().place.places["forest"].things = staticData::RequireList{};
    double before = clock();
    ctr::player::collect();
    game().place.places["forest"].things = staticData::RequireList{{"wood", 5}};
    // The stock is there now, so the stamina alone must refuse; the single clock check below
    // covers both attempts.
    game().player.states["ps"].amount = 1;
    ctr::player::collect();
    EXPECT_EQ(clock(), before);
    EXPECT_TRUE(game().box["register"].things.empty());
}

TEST_F(GatheringTest, EmptyingTheLastPlaceCompletesThingsall) {
    // The other places lose their stock, so the forest alone decides whether everything is empty.
    for (auto& [key, place] : game().place.places) place.things.reset();
    // 5 pieces give 0 + 3 = 3 finds and leave 2, while the later stock of 2 is taken whole.
    game().place.places["forest"].things = staticData::RequireList{{"wood", 5}};
    ctr::player::collect();
    EXPECT_FALSE(achievement::isCompleted("thingsall")) << "wood is left";
    game().place.places["forest"].things = staticData::RequireList{{"wood", 2}};
    game().player.states["ps"].amount = 100;
    ctr::player::collect();
    EXPECT_TRUE(achievement::isCompleted("thingsall"));
}

}  // namespace
