#include <gtest/gtest.h>

#include "app/controllers/build/WorkFixture.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/player/Time.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"

namespace {

using rules_test::WorkTest;

class LivingTest : public WorkTest {
protected:
    static void fillBag() {
        mdl::ItemBox& bag = game().box["bag"];
        for (int i = 0; static_cast<int>(bag.things.size()) < bag.size; ++i) {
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

    ctr::player::addTime(46.5);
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
    EXPECT_EQ(held("bag", "shit"), 0);
    EXPECT_EQ(achievement::counter("shit"), 1);
}

TEST_F(LivingTest, TheShowerNeedsFourWaterAndGivesMoraleCappedAt100) {
    double before = clock();
    ctr::player::shower();
    EXPECT_EQ(clock(), before) << "no water, no shower";
    EXPECT_DOUBLE_EQ(game().box["shower"].cd.value_or(0), 0);

    mdl::addItem(game(), "bag", "water", 5);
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
    EXPECT_FALSE(mdt::data().checkwood);
}

TEST_F(LivingTest, ABedOfLevelTwoDoublesTheRest) {
    auto healthAfterSleep = [this](bool secondBed) {
        useRegistry(editable());
        if (secondBed) {
            mdl::learnScience(game(), "bed_1");
            mdl::learnScience(game(), "bed_2");
        }
        game().player.states["hp"].amount = 20;
        ctr::player::sleep(8, false);
        return state("hp");
    };
    double hourly = staticData::amountOf(*staticData::get().value.sleepView.canGet, "hp");
    double first = healthAfterSleep(false);
    double second = healthAfterSleep(true);
    EXPECT_DOUBLE_EQ(second - first, hourly * 8 * (2 - 1)) << "16 x the hourly gain against 8 x";
}

TEST_F(LivingTest, SleepingByTheFireNeedsTheResearchAndTheWoodAndBurnsIt) {
    const auto& bed = staticData::get().value.sleepView;
    give(*bed.require, 8);
    double before = clock();
    ctr::player::sleep(8, true);
    EXPECT_EQ(clock(), before) << "no heating research";

    mdl::learnScience(game(), *bed.science);
    ctr::player::sleep(11, false);
    ctr::player::sleep(0.5, false);
    EXPECT_EQ(clock(), before) << "1 to 10 hours only";

    ctr::player::sleep(8, true);
    EXPECT_DOUBLE_EQ(clock() - before, 8);
    EXPECT_EQ(held("bag", bed.require->front().key), 0);
    EXPECT_FALSE(mdt::data().checkwood);

    ctr::player::sleep(8, true);
    EXPECT_DOUBLE_EQ(clock() - before, 8) << "no wood left";
}

}  // namespace
