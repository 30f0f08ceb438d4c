/*
 * Runs workshop orders, cooking, trap baiting and crops through ctr::player and compares the hours
 * on the clock with what chargedHours announces. Materials are put in the bag first, then the
 * action is called, and the bag, the achievement counters, the events and the diary show what it
 * did. Refused orders are checked just as closely, since they must leave the clock and the bag as
 * they were. Installing tables starts a fresh game, so it comes before any science or item a test
 * needs.
 */
#include <gtest/gtest.h>

#include "app/controllers/player/Production.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "support/game/WorkFixture.h"

namespace {

using ctr::player::Workshop;
using rules_test::WorkTest;

class ProductionTest : public WorkTest {
protected:
    // Installs tables whose hoe recipe takes `hours` per unit.
    void hoeTakes(double hours) {
        auto tables = editable();
        // The row is copied, changed and added back under the same key, so everything but the time
        // stays as shipped.
        staticData::RecipeRow hoe = *tables->make.find("hoe");
        hoe.timeNeed = hours;
        tables->make.add("hoe", hoe);
        useRegistry(tables);
    }
};

TEST_F(ProductionTest, MakingThreeOfATwoHourRecipeAtMakeSpeedTwoTakes384Hours) {
    hoeTakes(2);
    mdl::learnScience(game(), "makeSpeed_1");
    mdl::learnScience(game(), "makeSpeed_2");
    // Three units of 2 hours are 6 hours, and the two speed levels leave 0.64 of them: 6 x 0.64 =
    // 3.84.
    EXPECT_NEAR(*ctr::player::chargedHours(game(), Workshop::Make, "hoe", 3), 3.84, 1e-9);

    give(*staticData::get().make.find("hoe")->require, 3);
    double before = clock();
    ctr::player::make("hoe", 3);
    EXPECT_NEAR(clock() - before, 3.84, 1e-9);
    EXPECT_EQ(held("bag", "hoe"), 3);
    EXPECT_EQ(held("bag", "wood"), 0);
    EXPECT_EQ(achievement::counter("tool"), 3) << "the made item's type counts";
    EXPECT_TRUE(wrote("make"));
}

TEST_F(ProductionTest, AlchemyAndMagicIgnoreMakeSpeed) {
    mdl::learnScience(game(), "makeSpeed_1");
    mdl::learnScience(game(), "makeSpeed_2");
    const auto& fertilizer = *staticData::get().alchemy.find("fertilizer");
    // The full time of three units is expected although both speed levels are learned; the speed
    // would bring it down to 0.64 of that.
    EXPECT_DOUBLE_EQ(*ctr::player::chargedHours(game(), Workshop::Alchemy, "fertilizer", 3),
                     *fertilizer.timeNeed * 3);
    const auto& spell = staticData::get().magic.entries().front();
    EXPECT_DOUBLE_EQ(*ctr::player::chargedHours(game(), Workshop::Magic, spell.key, 2),
                     *spell.row.timeNeed * 2);

    give(*fertilizer.require, 3);
    double before = clock();
    ctr::player::alchemy("fertilizer", 3);
    EXPECT_DOUBLE_EQ(clock() - before, *fertilizer.timeNeed * 3);
    EXPECT_EQ(held("bag", "fertilizer"), 3);
    EXPECT_EQ(achievement::counter("alchemy"), 3);
}

TEST_F(ProductionTest, AnOrderThatCannotBePaidChangesNothing) {
    double before = clock();
    // Three refusals in a row: no materials in the bag, a count of 0 and a key without a recipe.
    // As nothing is reset between them, the checks below cover all three.
    ctr::player::make("hoe", 1);
    ctr::player::make("hoe", 0);
    ctr::player::make("noSuchRecipe", 1);
    EXPECT_EQ(clock(), before);
    EXPECT_TRUE(events.empty());
    // A count of 0 gives an empty optional and not 0 hours, so a caller has to test the result
    // before reading it.
    EXPECT_FALSE(ctr::player::chargedHours(game(), Workshop::Make, "hoe", 0));
}

TEST_F(ProductionTest, CookingTwoServingsAtCookerLevelTwoTakesPointSevenOfTheBaseTimesTwo) {
    mdl::learnScience(game(), "cooker_1");
    // The factor of 0.7 holds for level 2 only, so the test stops here if the starting level is
    // ever counted differently. Two servings then take 1.4 times the base hours.
    ASSERT_EQ(mdl::getScienceLevel(game(), "cookerUpdate"), 2) << "cooker_0 counts from the start";
    double base = *staticData::get().value.cookTimeNeed;
    EXPECT_NEAR(*ctr::player::chargedHours(game(), Workshop::Cook, "mixJuice", 2), 0.7 * 2 * base, 1e-9);

    mdl::addItem(game(), "bag", "carrot", 2);
    mdl::addItem(game(), "bag", "fruit", 5);
    double before = clock();
    ctr::player::cook("carrot", "fruit", 2, "mixJuice");
    EXPECT_NEAR(clock() - before, 0.7 * 2 * base, 1e-9) << "the hours shown are the hours charged";
}

TEST_F(ProductionTest, CookingTheChosenRowYieldsItsDish) {
    struct Case {
        std::optional<std::string> dish;
        std::string yields;
    };
    // One pair of ingredients makes more than one dish, so the caller names the row; with no dish
    // named, the pair yields vegSalads. The pair is passed as fruit and carrot here and the other
    // way round elsewhere, so its order does not matter.
    for (const Case& c :
         {Case{"mixJuice", "mixJuice"}, Case{"vegSalads", "vegSalads"}, Case{std::nullopt, "vegSalads"}}) {
        SCOPED_TRACE(c.yields);
        // Gives each case a new game. Otherwise the fruit left over, the dishes and the counter of
        // the case before would add up.
        useRegistry(editable());
        mdl::addItem(game(), "bag", "carrot", 2);
        mdl::addItem(game(), "bag", "fruit", 5);
        ctr::player::cook("fruit", "carrot", 2, c.dish);
        EXPECT_EQ(held("bag", c.yields), 2);
        EXPECT_EQ(held("bag", c.yields == "mixJuice" ? "vegSalads" : "mixJuice"), 0);
        EXPECT_EQ(held("bag", "carrot"), 0);
        // Each serving takes one of both ingredients, so two servings leave 5 - 2 = 3 fruit.
        EXPECT_EQ(held("bag", "fruit"), 3);
        EXPECT_TRUE(wrote("cook"));
        EXPECT_EQ(game().cook[c.yields], 1) << "the dish is marked cooked";
        // Cooking counts once per order, not per serving, whereas make and alchemy count the units
        // made.
        EXPECT_EQ(achievement::counter("cook"), 1) << "and counted";
    }
}

TEST_F(ProductionTest, CookingIsRefusedWithoutTheIngredientsOrForADishOfAnotherPair) {
    mdl::addItem(game(), "bag", "carrot", 1);
    mdl::addItem(game(), "bag", "fruit", 1);
    double before = clock();
    // Two servings need two of each and the bag holds one. The next order could be paid, but juice
    // is not a dish of this pair.
    ctr::player::cook("carrot", "fruit", 2, "mixJuice");
    ctr::player::cook("carrot", "fruit", 1, "juice");
    EXPECT_EQ(clock(), before);
    EXPECT_EQ(held("bag", "carrot"), 1);
    EXPECT_EQ(held("bag", "juice"), 0);
    EXPECT_FALSE(game().cook.contains("mixJuice")) << "a refused dish is not marked cooked";
}

TEST_F(ProductionTest, BaitingWithEveryTrapSlotTakenPaysNothingAndPassesNoHours) {
    const std::string bait = staticData::get().trap.entries().back().key;
    const staticData::TrapRow& row = staticData::get().trap.entries().back().row;
    int slots = game().building["trap"].size.value_or(0);
    // Pays for one trap more than there are slots, so that the last attempt can fail only for want
    // of a slot.
    give(row.require, slots + 1);
    double before = clock();
    for (int i = 0; i < slots; ++i) ctr::player::addTrap(bait);
    EXPECT_EQ(game().building["trap"].list->size(), static_cast<std::size_t>(slots));
    EXPECT_EQ(achievement::counter("trap"), slots);
    const double woodLeft = held("bag", row.require[0].key);

    ctr::player::addTrap(bait);
    EXPECT_EQ(held("bag", row.require[0].key), woodLeft);
    EXPECT_EQ(clock(), before) << "baiting takes no hours";
    EXPECT_EQ(achievement::counter("trap"), slots);
}

TEST_F(ProductionTest, ACropGrowsDuringItsOwnPlantingHours) {
    const staticData::ProduceRow& wheat = *staticData::get().crop.find("wheatCrop");
    give(wheat.require);
    ctr::player::addCrop("wheatCrop");
    const mdl::ProductSlot* slot = mdl::getProductItem(game(), "farm", 1);
    ASSERT_NE(slot, nullptr);
    // The slot already holds the hours of its own planting, so it must be filled before those
    // hours pass; filled afterwards, it would start from 0.
    EXPECT_DOUBLE_EQ(slot->time.value_or(0), *wheat.timeNeed);
    EXPECT_EQ(held("bag", "hoe"), 1) << "the hoe wears instead of being used up";
    EXPECT_EQ(held("bag", "seed"), 0);
    EXPECT_EQ(achievement::counter("farm"), 1);
    EXPECT_EQ(diaryKeys().back(), "crop");
}

TEST_F(ProductionTest, AReadyCropWaitsInItsSlotWhileTheBagIsFull) {
    // A finished slot: the 12 wheat are what the bag receives later, and 77 comes back in the move
    // entry together with the crop's key.
    mdl::ProductSlot ready{"wheatCrop", {}, "crop", 48, 77, true, "wheat", 12};
    game().building["farm"].list->emplace(1, ready);
    mdl::ItemBox& bag = game().box["bag"];
    // Each stone has a key of its own and so takes a new slot. With no wheat stack among them, the
    // harvest has nothing to join and needs a free slot.
    for (int i = 0; static_cast<int>(bag.things.size()) < bag.size; ++i) {
        mdl::addItem(game(), "bag", "stone" + std::to_string(i), 1);
    }
    ctr::player::getProductItem("farm", 1);
    EXPECT_NE(mdl::getProductItem(game(), "farm", 1), nullptr);
    EXPECT_EQ(held("bag", "wheat"), 0);

    // Frees exactly one slot, which is enough because the 12 wheat go in as one stack.
    bag.things.pop_back();
    ctr::player::getProductItem("farm", 1);
    EXPECT_EQ(mdl::getProductItem(game(), "farm", 1), nullptr);
    EXPECT_EQ(held("bag", "wheat"), 12);
    ASSERT_EQ(mdt::data().move.size(), 1u);
    EXPECT_EQ(mdt::data().move[0], (mdt::MoveEntry{"wheatCrop", 77}));
    // One event for two attempts: the one with the full bag raised none.
    EXPECT_EQ(events[::event::onItemChange.name], 1);
    EXPECT_EQ(events[::event::onBuildData.name], 0);
    EXPECT_EQ(diaryKeys().back(), "cropGet");
}

TEST_F(ProductionTest, AGrowingSlotGivesNothing) {
    // Not finished yet and without a yield, so the call must leave the slot alone and raise no
    // event.
    mdl::ProductSlot growing{"wheatCrop", {}, "crop", 3, 78, false, std::nullopt, std::nullopt};
    game().building["farm"].list->emplace(1, growing);
    ctr::player::getProductItem("farm", 1);
    EXPECT_NE(mdl::getProductItem(game(), "farm", 1), nullptr);
    EXPECT_TRUE(events.empty());
}

}  // namespace
