/*
 * Tests the daily life at home: toilet, shower, sleep and well. Each action is called directly,
 * and the clock, the states and the boxes are compared before and after it. Several tests make a
 * refused attempt first and supply what was lacking afterwards, so the same call shows both
 * outcomes. Where two results are compared, a lambda prepares the same start for both and changes
 * one condition.
 */
#include <gtest/gtest.h>

#include "app/controllers/player/Living.h"
#include "app/controllers/player/Time.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "support/game/WorkFixture.h"

namespace {

using rules_test::WorkTest;

class LivingTest : public WorkTest {
protected:
    static void fillBag() {
        mdl::ItemBox& bag = game().box["bag"];
        for (int i = 0; static_cast<int>(bag.things.size()) < bag.size; ++i) {
            // Each stack gets its own key, so none merge and the loop reaches the bag's size.
            mdl::addItem(game(), "bag", "stone" + std::to_string(i), 1);
        }
    }
};

TEST_F(LivingTest, TheToiletGivesDungAndMoraleThenWaits47Hours) {
    game().player.states["san"].amount = 50;
    double before = clock();
    ctr::player::shit();
    EXPECT_DOUBLE_EQ(clock() - before, 1);
    EXPECT_DOUBLE_EQ(*game().box["shit"].cd, 47);
    EXPECT_EQ(held("bag", "shit"), 4);
    EXPECT_GT(state("san"), 50 - 2) << "morale +2 against the hour's loss";
    EXPECT_EQ(achievement::counter("shit"), 1);
    EXPECT_EQ(diaryKeys().back(), "shit");

    // 47 - 46.5 leaves half an hour of the cool-down, and the 0.5 added further down ends it
    // exactly.
    ctr::player::addTime(46.5);
    // The long wait has used up food and water, so both are refilled before the next visit.
    game().player.states["full"].amount = 100;
    game().player.states["moist"].amount = 100;
    ctr::player::shit();
    EXPECT_EQ(held("bag", "shit"), 4) << "refused while the cool-down runs";
    ctr::player::addTime(0.5);
    ctr::player::shit();
    EXPECT_EQ(held("bag", "shit"), 8);
}

TEST_F(LivingTest, AFullBagAtTheToiletSpendsTheHourAndTheCoolDown) {
    fillBag();
    double before = clock();
    ctr::player::shit();
    EXPECT_DOUBLE_EQ(clock() - before, 1);
    EXPECT_DOUBLE_EQ(*game().box["shit"].cd, 47);
    // The dung is lost, but the visit still counts and its time is not given back.
    EXPECT_EQ(held("bag", "shit"), 0);
    EXPECT_EQ(achievement::counter("shit"), 1);
}

TEST_F(LivingTest, TheShowerNeedsFourWaterAndGivesMoraleCappedAt100) {
    double before = clock();
    ctr::player::shower();
    EXPECT_EQ(clock(), before) << "no water, no shower";
    EXPECT_DOUBLE_EQ(game().box["shower"].cd.value_or(0), 0);

    mdl::addItem(game(), "bag", "water", 5);
    // Close enough to 100 that the morale gain runs into the cap.
    game().player.states["san"].amount = 90;
    ctr::player::shower();
    EXPECT_EQ(held("bag", "water"), 1);
    EXPECT_DOUBLE_EQ(state("san"), 100);
    EXPECT_DOUBLE_EQ(*game().box["shower"].cd, 23);
    EXPECT_EQ(achievement::counter("bathe"), 1);
    ctr::player::shower();
    EXPECT_EQ(held("bag", "water"), 1) << "again only after the cool-down";
}

TEST_F(LivingTest, SleepGainsComeBeforeTheHoursUncappedAndAreCappedAtTheEnd) {
    // Stamina near its maximum: had the gain been capped before the hours, their losses
    // would leave it below 100.
    game().player.states["ps"].amount = 95;
    ctr::player::sleep(8, false);
    EXPECT_DOUBLE_EQ(state("ps"), 100);
    EXPECT_EQ(diaryKeys().back(), "sleep");
}

TEST_F(LivingTest, ABedOfLevelTwoDoublesTheRest) {
    auto healthAfterSleep = [this](bool secondBed) {
        useRegistry(editable());
        if (secondBed) {
            mdl::learnScience(game(), "bed_1");
            mdl::learnScience(game(), "bed_2");
        }
        // Low enough that neither sleep reaches the maximum, where the cap would hide the
        // difference.
        game().player.states["hp"].amount = 20;
        ctr::player::sleep(8, false);
        return state("hp");
    };
    double hourly = staticData::amountOf(*staticData::get().value.sleepView.canGet, "hp");
    double first = healthAfterSleep(false);
    double second = healthAfterSleep(true);
    // Whatever else the hours do to health is the same in both sleeps and cancels out in the
    // subtraction.
    EXPECT_DOUBLE_EQ(second - first, hourly * 8 * (2 - 1)) << "16 x the hourly gain against 8 x";
}

TEST_F(LivingTest, SleepingByTheFireNeedsTheResearchAndTheWoodAndBurnsIt) {
    const auto& bed = staticData::get().value.sleepView;
    give(*bed.require, 8);
    double before = clock();
    ctr::player::sleep(8, true);
    EXPECT_EQ(clock(), before) << "no heating research";

    mdl::learnScience(game(), *bed.science);
    // One length lies above the range and one below it, and neither may move the clock.
    ctr::player::sleep(11, false);
    ctr::player::sleep(0.5, false);
    EXPECT_EQ(clock(), before) << "1 to 10 hours only";

    ctr::player::sleep(8, true);
    EXPECT_DOUBLE_EQ(clock() - before, 8);
    EXPECT_EQ(held("bag", bed.require->front().key), 0);

    ctr::player::sleep(8, true);
    // The clock is still compared with the reading from the start of the test, so 8 means that the
    // second sleep added nothing.
    EXPECT_DOUBLE_EQ(clock() - before, 8) << "no wood left";
}

TEST_F(LivingTest, TheWellsWaterGoesIntoTheBagWholeOrTellsWhyNot) {
    struct Case {
        double water;
        bool bagFull;
        const char* refusal;  // why it is refused (its toast's MESSAGE key); none: the water is taken
    } cases[] = {{6, false, nullptr}, {0, false, "shihuangnotenough"}, {6, true, "bagfull"}};
    // The cases are a normal draw, an empty well and a full bag. The two refusals must leave both
    // the bag and the well as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.water);
        useRegistry(editable());
        game().box["well"].things = {mdl::ItemStack{"water", c.water, std::nullopt, std::nullopt}};
        if (c.bagFull) fillBag();
        const double before = held("bag", "water");
        EXPECT_EQ(ctr::player::takeWellWater(), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(held("bag", "water"), before);
            EXPECT_EQ(game().box["well"].things.front().amount, c.water) << "the well keeps its water";
        } else {
            EXPECT_EQ(held("bag", "water"), before + c.water);
            // The size is checked first, because the next line reads the front stack.
            ASSERT_EQ(game().box["well"].things.size(), 1u)
                << "the emptied stack stays for the night's water";
            EXPECT_EQ(game().box["well"].things.front().amount, 0);
            EXPECT_EQ(diaryKeys().back(), "wellGet");
        }
    }
}

TEST_F(LivingTest, TheFireWarmsTheHoursOfItsSleepAndNoOthers) {
    auto bodyAfterSleep = [&](bool wood) {
        useRegistry(editable());
        const auto& bed = staticData::get().value.sleepView;  // of the tables just installed
        mdl::learnScience(game(), *bed.science);
        // The wood is given in both runs, so the flag passed to sleep is the only difference.
        give(*bed.require, 4);
        game().time = mdl::GameTime{45, 8, "winter"};  // the coldest day
        // Starting from 0, the sign alone tells whether the body cooled or warmed.
        game().player.states["temp"].amount = 0;
        ctr::player::sleep(4, wood);
        return state("temp");
    };
    const double cold = bodyAfterSleep(false);
    // The warm run must come last, as the extra hour below goes on from the state it leaves.
    const double warm = bodyAfterSleep(true);
    EXPECT_LT(cold, 0);
    EXPECT_GT(warm, 0) << "the fire's warmth stands in for the winter's";
    ctr::player::addTime(1);
    EXPECT_LT(state("temp"), warm) << "the hour after the sleep is the winter's again";
}

}  // namespace
