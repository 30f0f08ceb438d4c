// A new game through the real screens, by touches on the virtual clock: it opens
// with the opening story, which a tap uncovers and a second tap fades away; then
// the hero sleeps in his bed and relieves himself, each action's hours passing
// behind the real wait overlay, draws the well's water and sets a trap, which
// pass no time at all.

#include <gtest/gtest.h>

#include "app/models/gameData/Boxes.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/DaiRuDialog.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "app/views/Dialog/WaitDialog.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "app/views/Sleep/SleepView.h"
#include "app/views/Toilet/ToiletView.h"
#include "app/views/Trap/TrapView.h"
#include "app/views/Well/WellBoxView.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;

class LivingFlowTest : public flow_test::FlowStage {
protected:
    static void tapNode(mvc::View& view, const char* name) {
        auto* node = view.ui(name);
        ASSERT_NE(node, nullptr) << name;
        tapAt(centreOf(*node));
    }
    // The home tile of a building.
    static views::HomeItem* tile(const std::string& key) {
        auto* main = util::getScene() ? util::getScene()->ui("Main") : nullptr;
        for (const auto& child : main ? main->children() : std::vector<engine::Node::Ptr>{})
            if (auto* home = dynamic_cast<views::HomeView*>(child.get()))
                for (const auto& item : home->ui("Build")->children())
                    if (auto* found = dynamic_cast<views::HomeItem*>(item.get());
                        found && found->key() == key)
                        return found;
        return nullptr;
    }
    // Taps the n-th button (from 1) of a screen's button row.
    static void tapRowButton(mvc::View& screen, size_t n) {
        auto buttons = screen.ui<views::ListButton>("btnList")->getChildren();
        ASSERT_GE(buttons.size(), n);
        tapAt(centreOf(*buttons[n - 1]));
    }
    static views::WaitDialog* overlay() {
        auto* top = util::getScene()->ui("DialogTop");
        for (const auto& child : top->children())
            if (auto* wait = dynamic_cast<views::WaitDialog*>(child.get())) return wait;
        return nullptr;
    }
    static double held(const std::string& box, const std::string& key) {
        double sum = 0;
        for (const mdl::ItemStack& stack : mdl::findBox(mdl::current(), box)->things)
            if (stack.key == key) sum += stack.amount;
        return sum;
    }
    static double clock() { return mdl::current().time.day * 24 + mdl::current().time.hour; }
};

TEST_F(LivingFlowTest, ANewGameOpensWithTheStoryAndTheHoursOfHomeLifePassBehindTheOverlay) {
    makeGame();
    app->enterScene("CoverScene");
    tapNode(*util::getScene(), "btnContinue");
    nameAndChooseProfession("Ann");
    if (HasFatalFailure()) return;

    // The opening story: a first tap uncovers the page, a second fades it out over a second.
    advance(kFade);
    auto* story = dialog<views::DaiRuDialog>("Dialog.DaiRuDialog");
    ASSERT_NE(story, nullptr);
    const auto& timeline = story->getResourceUI()->animation();
    advance(2);
    EXPECT_LT(timeline->currentFrame(), 900);
    tapAt({540, 960});
    EXPECT_DOUBLE_EQ(timeline->currentFrame(), 900);
    EXPECT_TRUE(timeline->isPaused());
    advance(1);
    EXPECT_NE(dialog<views::DaiRuDialog>("Dialog.DaiRuDialog"), nullptr)
        << "the uncovered page waits for a tap";
    tapAt({540, 960});
    advance(0.5);
    EXPECT_NE(dialog<views::DaiRuDialog>("Dialog.DaiRuDialog"), nullptr) << "fading";
    advance(0.6);
    EXPECT_TRUE(viewsIn("DialogTop").empty());

    // The bed, the washroom, the well and the trap stand at home.
    for (const char* key : {"sleepPlace", "toilet", "well", "trap"}) mdl::current().building[key].own = true;
    event::dispatch(event::onBuildData);
    advance(0.1);

    // Sleep an hour: the hours pass behind the overlay, and the bed stays open.
    ASSERT_NE(tile("sleepPlace"), nullptr);
    tapAt(centreOf(*tile("sleepPlace")->ui("Btn")));
    auto* bed = dialog<views::SleepView>("Sleep.SleepView");
    ASSERT_NE(bed, nullptr);
    advance(0.05);
    const double beforeSleep = clock();
    tapRowButton(*bed, 2);  // level up, sleep
    ASSERT_NE(overlay(), nullptr);
    EXPECT_DOUBLE_EQ(clock(), beforeSleep + 1) << "the clock moves before the overlay shows";
    tapAt({540, 1000});
    advance(0.3);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_NE(dialog<views::SleepView>("Sleep.SleepView"), nullptr);
    tapNode(*bed, "btnClose");

    // Relieve: an hour behind the overlay, then the dung in the bag.
    tapAt(centreOf(*tile("toilet")->ui("Btn")));
    auto* washroom = dialog<views::ToiletView>("Toilet.ToiletView");
    ASSERT_NE(washroom, nullptr);
    tapNode(*washroom, "btnShit");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(held("bag", "shit"), 0) << "the dung comes with the completion";
    advance(0.3);
    EXPECT_EQ(held("bag", "shit"), 4);
    tapNode(*washroom, "btnClose");

    // Draw the well's water: no time passes.
    tapAt(centreOf(*tile("well")->ui("Btn")));
    auto* well = dialog<views::WellBoxView>("Well.WellBoxView");
    ASSERT_NE(well, nullptr);
    advance(0.05);
    const double beforeWater = clock();
    const double water = held("bag", "water");
    tapRowButton(*well, 1);
    EXPECT_EQ(held("bag", "water"), water + 3);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_DOUBLE_EQ(clock(), beforeWater);
    tapNode(*well, "btnClose");

    // Set a meat trap: the bait is paid and the first slot holds it, at once.
    mdl::addItem(mdl::current(), "bag", "meat", 1);
    tapAt(centreOf(*tile("trap")->ui("Btn")));
    auto* traps = dialog<views::TrapView>("Trap.TrapView");
    ASSERT_NE(traps, nullptr);
    advance(0.05);
    auto* list = traps->ui<engine::ui::ListView>("List");
    mvc::View* meatRow = nullptr;
    for (const auto& row : list->items())
        if (auto* bait = dynamic_cast<mvc::View*>(row.get());
            bait && bait->ui("Name") &&
            bait->ui<engine::ui::Label>("Name")->string() ==
                lang::get(*staticData::get().trap.find("meatTrap")->desc))
            meatRow = bait;
    ASSERT_NE(meatRow, nullptr);
    tapAt(centreOf(*meatRow->ui("Btn")));
    const auto& slots = *mdl::current().building["trap"].list;
    ASSERT_TRUE(slots.contains(1));
    EXPECT_EQ(slots.at(1).key, "meatTrap");
    EXPECT_EQ(held("bag", "meat"), 0);
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
