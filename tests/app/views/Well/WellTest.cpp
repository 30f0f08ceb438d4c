// The well and its shower in the main scene: the water it holds and what taking
// it answers, the dig levels and the winter, and the shower with its cool-down.

#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Well/WellBoxView.h"
#include "app/views/Well/WellItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screens/LivingStage.h"

namespace {

// Fixture for the well and its shower. The well is marked as owned in the save, and English is set
// for the literal texts compared below.
class WellTest : public living_test::LivingStage {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        enter();
        mdr::setLanguage("en");
        mdl::current().building["well"].own = true;
    }
    static std::string message(const char* key) {
        return lang::get(*staticData::get().value.message.find(key));
    }
    static std::string labelOf(mvc::View& view, const char* name) {
        return view.ui<engine::ui::Label>(name)->string();
    }
    // The buttons in their order on screen. Their number changes with the state of the well, so
    // the tests fetch them anew for each check.
    static std::vector<engine::ui::Button*> row(mvc::View& well) {
        auto buttons = well.ui<views::ListButton>("btnList")->getChildren();
        return buttons;
    }
};

TEST_F(WellTest, TakingTheWaterEmptiesTheWellAndEachRefusalSaysWhy) {
    auto& well = open<views::WellBoxView>("Well.WellBoxView");
    EXPECT_EQ(labelOf(well, "level"), "1");
    EXPECT_EQ(labelOf(well, "production"), "3");
    EXPECT_EQ(labelOf(well, "waternum"), "3");
    ASSERT_EQ(row(well).size(), 3u) << "take, shower, dig";
    EXPECT_TRUE(row(well)[0]->isBright());
    const double before = held("bag", "water");
    // Called on the view and not through the button, so the refusals can be tested while the
    // button is dimmed. The single frame afterwards lets the labels and buttons follow.
    well.onGetWater();
    advance(1.0 / 60);
    EXPECT_EQ(held("bag", "water"), before + 3);
    EXPECT_EQ(labelOf(well, "waternum"), "0");
    EXPECT_FALSE(row(well)[0]->isBright());
    well.onGetWater();
    EXPECT_EQ(toasts().back(), message("shihuangnotenough"));

    // A full bag without water answers first, even with the well empty.
    mdl::ItemBox& bag = *mdl::findBox(mdl::current(), "bag");
    bag.things.clear();
    for (int i = 0; i < bag.size; ++i) bag.things.push_back({"pickaxe", 1, 1000 + i, std::nullopt});
    // The well is empty and the bag is full here, so both refusals would apply. The toast shows
    // which check comes first.
    well.onGetWater();
    advance(1.5);  // toasts show one after another
    EXPECT_EQ(toasts().back(), message("bagfull"));
    // With a water stack in the full bag the water joins it.
    bag.things.back() = {"water", 2, 2000, std::nullopt};
    // The well is refilled by hand with 5, and the 2 already in the bag make 7. No place is free,
    // so the water can only have gone onto that stack.
    mdl::findBox(mdl::current(), "well")->things.front().amount = 5;
    well.onGetWater();
    EXPECT_EQ(held("bag", "water"), 7);
}

TEST_F(WellTest, DeeperLevelsYieldMoreAndWinterFreezesTheYield) {
    auto& well = open<views::WellBoxView>("Well.WellBoxView");
    // The level is 1 plus the digs learned, so six of them give level 7, and the yield goes from 3
    // to 9. The dig button then leaves the row, which drops from three to two.
    for (const char* level : {"wellDig_1", "wellDig_2", "wellDig_3", "wellDig_4", "wellDig_5", "wellDig_6"})
        mdl::learnScience(mdl::current(), level);
    event::dispatch(event::onBuildData);
    advance(1.0 / 60);
    EXPECT_EQ(labelOf(well, "level"), "7");
    EXPECT_EQ(labelOf(well, "production"), "9");
    EXPECT_EQ(row(well).size(), 2u) << "no digging below the last level";
    // Only the season changes, yet the yield label shows a word in place of its number, and does
    // so within the event, without waiting for a frame.
    mdl::current().time.season = "winter";
    event::dispatch(event::onBuildData);
    EXPECT_EQ(labelOf(well, "production"), "Frozen");
}

TEST_F(WellTest, TheShowerTakesWaterForMoraleAndThenRestsADay) {
    mdl::learnScience(mdl::current(), "showerPlace");
    // The shower uses 4 water. The 1 given here does not have to cover that alone, as the 3 in the
    // bin count as well.
    give("bag", "water", 1);
    give("bigBox", "water", 3);
    mdl::current().player.states["san"].amount = 90;
    auto& shower = open<views::WellItem>("Well.WellItem");
    advance(living_test::kFade);
    EXPECT_FALSE(shower.ui("Panel_update")->isVisible());
    EXPECT_TRUE(shower.ui("Panel_shower")->isVisible());
    auto& button = *shower.ui<engine::ui::Button>("btnShower");
    EXPECT_TRUE(button.isBright()) << "the bag's water and the bin's together";
    // Read after opening instead of assumed to be 1, because the bag may have held water before.
    const double bagWater = held("bag", "water");
    tap(button);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(labelOf(shower, "cooldown_1"), "(ready in 23 h)");
    EXPECT_FALSE(button.isBright());
    advance(0.3);
    EXPECT_EQ(mdl::current().player.states["san"].amount, 100);
    // Compares the sum of both stores, so the check does not depend on which of them pays first:
    // the bag's amount plus 3 from the bin, less 4.
    EXPECT_EQ(held("bag", "water") + held("bigBox", "water"), bagWater + 3 - 4);
    tap(button);
    EXPECT_EQ(toasts().back(), message("notshower"));
}

}  // namespace
