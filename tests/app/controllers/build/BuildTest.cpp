/*
 * Runs the build, upgrade and research actions of ctr::player on the game WorkTest prepares, then
 * checks the save, the clock, the events and the diary. A test puts the cost in the bag with give,
 * or learns the earlier levels of a chain with learnUpTo, and then calls the action. Costs and
 * hours are read from the installed tables, so those expectations follow a change of data, while
 * the slot gains are written here as numbers. Where a test loops over cases, the rounds share one
 * game unless the round starts it afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/controllers/player/Build.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "support/game/WorkFixture.h"

namespace {

using rules_test::WorkTest;

class BuildTest : public WorkTest {
protected:
    // Learns the levels of a chain up to (not including) `stop`, so the next one is `stop`.
    static void learnUpTo(const std::string& chain, const std::string& stop) {
        // Goes through the chain in table order and marks levels as learned without going through
        // buildingUpdate, so the slots a level brings are not added. A level already learned may
        // be passed again, and a `stop` the chain lacks would teach the whole chain.
        for (const auto& level : *staticData::get().buildingUpdate.find(chain)) {
            if (level.key == stop) return;
            mdl::learnScience(game(), level.key);
        }
    }
    // Both lookups are dereferenced unchecked, so the chain and the key must exist in the tables
    // installed at the time of the call.
    static const staticData::UpgradeLevel& level(const std::string& chain, const std::string& key) {
        return *staticData::get().buildingUpdate.find(chain)->find(key);
    }
};

TEST_F(BuildTest, RaisingTheLastMissingBuildingOwnsItAndHidesTheBuildTile) {
    // With every other building owned, the bed is the last one missing, which is the condition for
    // the build tile to hide.
    for (auto& [key, state] : game().building) {
        if (key != "sleepPlace") state.own = true;
    }
    const staticData::BuildingRow& bed = *staticData::get().building.find("sleepPlace");
    double before = clock();
    ctr::player::build("sleepPlace");
    EXPECT_FALSE(game().building["sleepPlace"].own.value_or(false)) << "nothing without the cost";
    EXPECT_EQ(clock(), before);
    EXPECT_TRUE(events.empty());

    give(bed.require);
    ctr::player::build("sleepPlace");
    EXPECT_TRUE(game().building["sleepPlace"].own.value_or(false));
    EXPECT_TRUE(game().building["build"].hide.value_or(false));
    EXPECT_DOUBLE_EQ(clock() - before, *bed.timeNeed);
    EXPECT_EQ(held("bag", "bark"), 0);
    EXPECT_EQ(achievement::counter("building"), 1);
    EXPECT_TRUE(wrote("build"));
    // Exactly one event over the whole test so far, since the refused attempt above raised none.
    EXPECT_EQ(events[::event::onItemChange.name], 1);
    EXPECT_EQ(events[::event::onBuildData.name], 1);

    // The cost is in the bag again, so only ownership can stop this build. The check reads
    // require[0] as the bark, so bark must stay the first cost in the bed's row.
    give(bed.require);
    ctr::player::build("sleepPlace");
    EXPECT_EQ(held("bag", "bark"), bed.require[0].amount) << "an owned building is not built again";
}

TEST_F(BuildTest, ABuildingWithOthersMissingKeepsTheBuildTile) {
    give(staticData::get().building.find("makeTable")->require);
    ctr::player::build("makeTable");
    EXPECT_TRUE(game().building["makeTable"].own.value_or(false));
    EXPECT_FALSE(game().building["build"].hide.value_or(false));
}

TEST_F(BuildTest, EachStorageLevelAddsFourSlotsAndTheLastCompletesItsAchievementOnce) {
    int size = game().box["bigBox"].size;
    give(level("bigBoxUpdate", "bigBoxSize_1").require);
    ctr::player::buildingUpdate("bigBoxUpdate");
    EXPECT_TRUE(mdl::checkScience(game(), "bigBoxSize_1"));
    EXPECT_EQ(game().box["bigBox"].size, size + 4);
    EXPECT_TRUE(wrote("buildingUpdate"));
    EXPECT_FALSE(achievement::isCompleted("bigBoxmax"));

    // The levels skipped here add no slots. The second paid level therefore brings the total gain
    // to 4 + 4 = 8, however long the chain is.
    learnUpTo("bigBoxUpdate", "bigBoxSize_20");
    give(level("bigBoxUpdate", "bigBoxSize_20").require);
    ctr::player::buildingUpdate("bigBoxUpdate");
    EXPECT_EQ(game().box["bigBox"].size, size + 8);
    EXPECT_TRUE(achievement::isCompleted("bigBoxmax"));

    double before = clock();
    // Paid for once more, so that the refusal comes from the end of the chain and not from an
    // empty bag.
    give(level("bigBoxUpdate", "bigBoxSize_20").require);
    ctr::player::buildingUpdate("bigBoxUpdate");
    EXPECT_EQ(clock(), before) << "no level after the last";
    EXPECT_EQ(game().box["bigBox"].size, size + 8);
}

TEST_F(BuildTest, TheWellsLastLevelCompletesItsAchievementOnlyInWinter) {
    struct Case {
        int day;
        bool completes;
    };
    for (Case c : {Case{100, false}, Case{40, true}}) {
        SCOPED_TRACE(c.day);
        mdr::init();  // no achievement complete yet
        // Installing tables starts the game over, so the day and the learned levels have to be set
        // after this line.
        useRegistry(editable());
        game().time.day = c.day;
        learnUpTo("wellUpdate", "wellDig_6");
        give(level("wellUpdate", "wellDig_6").require);
        ctr::player::buildingUpdate("wellUpdate");
        // Without this stop, the day 100 case would pass for the wrong reason if the last level
        // had not been learned at all.
        ASSERT_TRUE(mdl::checkScience(game(), "wellDig_6"));
        EXPECT_EQ(achievement::isCompleted("wellmax"), c.completes);
    }
}

TEST_F(BuildTest, TheBedsLastLevelCompletesBedmaxAndTheTankWritesItsOwnLine) {
    learnUpTo("sleepPlaceUpdate", "bed_4");
    give(level("sleepPlaceUpdate", "bed_4").require);
    ctr::player::buildingUpdate("sleepPlaceUpdate");
    EXPECT_TRUE(achievement::isCompleted("bedmax"));

    give(level("toiletUpdate", "marshGasTank").require);
    ctr::player::buildingUpdate("toiletUpdate");
    EXPECT_TRUE(mdl::checkScience(game(), "marshGasTank"));
    // The tank's upgrade ends the diary with its own key, where the storage upgrade writes
    // buildingUpdate.
    EXPECT_EQ(diaryKeys().back(), "toiletUpdate");
}

TEST_F(BuildTest, ResearchPaysWaitsAndAddsAFarmSlot) {
    const staticData::ScienceRow& row = *staticData::get().science.find("farmSize_1");
    int slots = game().building["farm"].size.value_or(0);
    double before = clock();
    give(*row.require);
    ctr::player::science("farmSize_1");
    EXPECT_TRUE(mdl::checkScience(game(), "farmSize_1"));
    EXPECT_EQ(game().building["farm"].size, slots + 1);
    EXPECT_DOUBLE_EQ(clock() - before, *row.timeNeed);
    EXPECT_TRUE(wrote("science"));

    give(*row.require);
    ctr::player::science("farmSize_1");
    EXPECT_EQ(game().building["farm"].size, slots + 1) << "a learned science is not paid for again";
    // With true as the second argument the science is granted: nothing is paid. The next call
    // grants a new level from an empty bag and still adds its slot, so the total is one slot for
    // each level learned.
    ctr::player::science("farmSize_1", true);
    EXPECT_EQ(game().building["farm"].size, slots + 1) << "nor granted a second slot";
    ctr::player::science("farmSize_2", true);
    EXPECT_EQ(game().building["farm"].size, slots + 2);
}

TEST_F(BuildTest, ABagBonusAddsOnlyAWholeSlotCountItCarries) {
    struct Case {
        const char* name;
        std::optional<double> slots;
        int added;
    };
    const Case cases[] = {
        {"a gift pack of 4", 4.0, 4},
        {"no amount", std::nullopt, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"a fraction", 2.5, 0},
        {"negative", -3.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each round because the rounds share one game: the first case leaves the bag
        // 4 slots larger, and the later ones must keep that larger size.
        int size = game().box["bag"].size;
        double before = clock();
        ctr::player::science("bagSize_1", true, c.slots);
        EXPECT_EQ(game().box["bag"].size, size + c.added);
        EXPECT_EQ(clock(), before) << "a grant takes no hours";
        EXPECT_FALSE(wrote("science")) << "a bag bonus writes no diary line";
    }
}

TEST_F(BuildTest, ResearchOfABagBonusAtTheMuralLeavesTheBagSizeSound) {
    const staticData::ScienceRow& row = *staticData::get().science.find("bagSize_1");
    int size = game().box["bag"].size;
    give(*row.require);
    // No slot count is passed, so the science is paid for and learned while the bag gains 0 slots.
    ctr::player::science("bagSize_1");
    EXPECT_TRUE(mdl::checkScience(game(), "bagSize_1"));
    EXPECT_EQ(game().box["bag"].size, size);
}

}  // namespace
