// The reward collect dialog (in order, stopping at the first misfit with one
// toast, then a save written) and the busy overlay's own time.

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/views/Dialog/ShopDialog.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;

// Covers collecting from two reward boxes into a nearly full bag, and the time after which the
// busy overlay removes itself. The collect test counts slots so that the bag fills in the middle
// of the first box, then empties the bag and collects again. The overlay test steps frame by frame
// around the expected end.
class RewardAndBusyTest : public InventoryStage {};

TEST_F(RewardAndBusyTest, CollectStopsAtTheFirstMisfitWithOneToastAndSaves) {
    // A running game, so that the save request writes.
    struct Running {
        // The destructor leaves the game even when an assertion ends the test early, so no running
        // game leaks into the next test.
        Running() { EXPECT_TRUE(ctr::init::newGame()); }
        ~Running() { ctr::init::exit(); }
    } running;
    // Without this the later check for a save could pass on an old one.
    ASSERT_FALSE(mdl::isHasSaveData());
    box("bag").things.clear();
    fillUp("bag");
    // Drops the last two entries of a full bag. Of axe, hoe and shovel the first two then fit, the
    // shovel is the misfit, and the knife in the second box is not tried.
    box("bag").things.resize(box("bag").size - 2);  // two free slots
    // Large enough that the reward boxes' own size never limits what is put in.
    box("rewardBox_buy").size = 999;
    box("rewardBox_send").size = 999;
    for (const char* key : {"axe", "hoe", "shovel"}) put("rewardBox_buy", key);
    put("rewardBox_send", "knife");
    auto* dialog = ctr::screens::screenAs<views::ShopDialog>(scene->showTopDialog("Dialog.ShopDialog"));
    ASSERT_TRUE(dialog);
    dialog->onGet();
    EXPECT_EQ(keys("rewardBox_buy"), std::vector<std::string>{"shovel"});
    EXPECT_EQ(keys("rewardBox_send"), std::vector<std::string>{"knife"}) << "the second box is left alone";
    EXPECT_EQ(static_cast<int>(box("bag").things.size()), box("bag").size);
    frames(40);
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_TRUE(mdl::isHasSaveData()) << "a save was requested";

    box("bag").things.clear();
    dialog->onGet();
    EXPECT_TRUE(box("rewardBox_buy").things.empty());
    EXPECT_TRUE(box("rewardBox_send").things.empty());
    EXPECT_TRUE(scene->findDialog("Dialog.ShopDialog")) << "the dialog stays open";
}

TEST_F(RewardAndBusyTest, BusyOverlayClosesAfterItsDelay) {
    struct Case {
        std::optional<double> delay;
        int seconds;
    };
    // No delay and a delay of 0 both mean the 20 s default; a positive one is taken as given.
    for (const Case& c : {Case{std::nullopt, 20}, Case{5, 5}, Case{0, 20}}) {
        auto view = app->createView(ctr::screens::kChargeDialog);
        auto* overlay = ctr::screens::screenAs<ctr::screens::BusyScreen>(view);
        ASSERT_TRUE(overlay);
        if (c.delay) overlay->setDelay(*c.delay);
        scene->addChild(view->nodePtr());
        // At 60 frames a second a 5 s delay is 300 frames: after 298 the overlay is still
        // attached, after 301 it is gone.
        frames(c.seconds * 60 - 2);
        EXPECT_TRUE(view->nodePtr()->parent()) << c.seconds;
        frames(3);
        EXPECT_FALSE(view->nodePtr()->parent()) << c.seconds;
    }
}

}  // namespace
