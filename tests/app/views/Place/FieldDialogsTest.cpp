// The gathering and scavenging dialogs over the real rules: what they test first, what they
// show and charge, the Get button, and the close that asks before goods are lost.

#include <gtest/gtest.h>

#include "CustomNodes/RichText.h"
#include "WorldStage.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "app/views/Dialog/ShiHuangDialog.h"
#include "app/views/Home/UiText.h"
#include "app/views/Place/CityView.h"
#include "app/views/Place/SingleItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

// Drives the gathering and scavenging dialogs through taps on a new game standing in the forest at
// hour 10. tapRow opens a dialog from the place screen's list; each test then taps the dialog's
// buttons and reads the toasts, the button row and the "register" box, which is the tray. Where a
// test writes to the save under an open dialog, it dispatches an event afterwards, since the write
// itself notifies nobody. settle comes between a tap and the checks on what the tap did.
class FieldDialogsTest : public world_test::WorldStage {
protected:
    void SetUp() override {
        WorldStage::SetUp();
        newGame();
        game->save().time.hour = 10;
        mdl::completeEvent(game->save(), "map_1");
        // The trapper has been dealt with, so that the forest's rows fit the list without scrolling.
        for (const char* met : {"forest_kesh", "forest_kesh_2", "forest_kesh_3"})
            mdl::completeEvent(game->save(), met);
        // Comes after the hour and the finished events are written, so that the place screen is
        // first built from the prepared save.
        arriveAt("forest");
        game->advance(0.1);
    }
    // Taps the place screen's row of that kind (and key, when given).
    void tapRow(const std::string& type, const std::string& key = "") {
        auto* city = game->dialog<views::CityView>(views::CityView::kScreen);
        ASSERT_NE(city, nullptr);
        // The first matching row wins, and an empty key matches on the type alone, as in
        // tapRow("collect"). Items that are not a SingleItem give a null cast and are skipped.
        for (const auto& item : city->ui<engine::ui::ListView>("List")->items()) {
            auto* row = dynamic_cast<views::SingleItem*>(item.get());
            if (row && row->type() == type && (key.empty() || row->key() == key)) {
                tap(*row->ui("Btn"));
                game->advance(0.1);
                // Leaves the loop at once, so the iteration never continues over a list that the
                // tap may have changed.
                return;
            }
        }
        // FAIL ends only this helper, not the calling test, which is why callers check the dialog
        // for null straight after tapRow.
        FAIL() << "no " << type << " row " << key;
    }
    // Hidden buttons are left out but dimmed ones are counted, so a size of 2 means that the
    // action and Get are both on show, whether or not Get can act.
    static std::vector<std::string> buttonTitles(mvc::View& dialog) {
        std::vector<std::string> titles;
        auto* row = dialog.ui<views::ListButton>("btnList");
        for (engine::ui::Button* button : row->getChildren())
            if (button->isVisible()) titles.push_back(button->titleText());
        return titles;
    }
    static std::string richText(mvc::View& dialog, const std::string& node) {
        return dialog.ui<customNodes::RichText>(node)->parsingString();
    }
    // Runs the row rebuild and the wait overlays.
    void settle() { game->advance(2); }
    void setStamina(double amount) {
        game->save().player.states["ps"].amount = amount;
        event::dispatch(event::onPlayerData);
    }
};

TEST_F(FieldDialogsTest, GatheringTestsTheCostFirstShowsWhatItChargesAndGetActsOnlyWithGoods) {
    // Left in the tray before the dialog opens, so the emptiness checked below can only come from
    // the opening itself.
    mdl::addItem(game->save(), "register", "stone", 1);
    tapRow("resource", "tree");
    auto* dialog = game->dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(mdl::findBox(game->save(), "register")->things.empty()) << "a fresh tray";
    EXPECT_EQ(game->scene().bagNoMask, true) << "the bag opens beside it, without its mask";
    settle();
    // Fetches the buttons anew on each call, because settle lets the row be rebuilt and a kept
    // pointer could then be stale. The front button is the action, the back one Get.
    auto row = [&] { return dialog->ui<views::ListButton>("btnList")->getChildren(); };
    ASSERT_EQ(buttonTitles(*dialog).size(), 2u) << "Get is in the row from the start";
    EXPECT_FALSE(row().back()->isBright()) << "dimmed while the tray is empty";
    tap(*row().back());
    settle();
    // Fatal on purpose: back() on an empty list of toasts would be undefined.
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), message("trayempty")) << "a dimmed Get says why";

    // Nothing left and too tired: the cost is named first.
    for (auto& [key, pool] : *game->save().place.places["forest"].resource) pool.amount = 0;
    // Both refusals now apply, empty pools and no stamina, so the toast shows which is tested
    // first. Raising stamina to 100 afterwards leaves only the empty pools to complain about.
    setStamina(0);
    tap(*row().front());
    settle();
    EXPECT_EQ(toasts().back(), message("notenough"));
    setStamina(100);
    tap(*row().front());
    settle();
    EXPECT_EQ(toasts().back(), message("resourcenotenough"));

    (*game->save().place.places["forest"].resource)["tree"].amount = 3;
    event::dispatch(event::onItemChange);
    // Taken before the tap and compared after the goods arrive, to show that Get lighting up does
    // not shift the action button under the player's finger.
    const engine::Vec2 at = row().front()->convertToWorldSpace({0, 0});
    tap(*row().front());
    settle();
    EXPECT_FALSE(mdl::findBox(game->save(), "register")->things.empty()) << "the yield waits in the tray";
    ASSERT_EQ(buttonTitles(*dialog).size(), 2u);
    EXPECT_TRUE(row().back()->isBright()) << "Get lights up with the goods";
    EXPECT_EQ(row().front()->convertToWorldSpace({0, 0}), at) << "the action button keeps its place";
    tap(*row().back());
    settle();
    EXPECT_TRUE(mdl::findBox(game->save(), "register")->things.empty());
    EXPECT_FALSE(row().back()->isBright()) << "dimmed again once the goods are taken";
}

TEST_F(FieldDialogsTest, AMissingToolDimsTheActionAndIsNamed) {
    // Finished before arriving, so that the mine is entered with this event already done.
    mdl::completeEvent(game->save(), "miner");
    arriveAt("mine");
    game->advance(0.1);
    tapRow("resource", "ironVein");
    auto* dialog = game->dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen);
    ASSERT_NE(dialog, nullptr);
    settle();
    engine::ui::Button* mine = dialog->ui<views::ListButton>("btnList")->getChildren().front();
    EXPECT_FALSE(mine->isBright()) << "no pickaxe: the action cannot act";
    tap(*mine);
    settle();
    ASSERT_FALSE(toasts().empty());
    const std::string pickaxe = lang::get(*staticData::get().item.find("pickaxe")->name);
    // Searches for the name inside the toast instead of comparing the whole text, so the wording
    // around it may change. The name comes from the item table in the current language.
    EXPECT_NE(toasts().back().find(pickaxe), std::string::npos) << toasts().back();
    EXPECT_TRUE(mdl::findBox(game->save(), "register")->things.empty()) << "nothing mined";

    mdl::addItem(game->save(), "bag", "pickaxe", 1);
    event::dispatch(event::onItemChange);
    settle();
    // Fetched again, since the row may have been rebuilt after the bag changed.
    mine = dialog->ui<views::ListButton>("btnList")->getChildren().front();
    EXPECT_TRUE(mine->isBright()) << "follows the bag";
    tap(*mine);
    settle();
    EXPECT_FALSE(mdl::findBox(game->save(), "register")->things.empty()) << "the pickaxe mines";
}

TEST_F(FieldDialogsTest, TheShownCostFollowsTheLearnedReductions) {
    tapRow("resource", "tree");
    auto* dialog = game->dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen);
    ASSERT_NE(dialog, nullptr);
    const std::string before = richText(*dialog, "Require");
    for (int level = 1; level <= 4; ++level)
        mdl::learnScience(game->save(), "collectDec_" + std::to_string(level));
    // No settle follows, so the cost text has to change during the dispatch itself.
    event::dispatch(event::onPlayerData);
    EXPECT_NE(richText(*dialog, "Require"), before) << "the shown cost is the reduced one the rules charge";
}

TEST_F(FieldDialogsTest, ClosingWithGoodsAsksAndCancellingKeepsEverything) {
    tapRow("resource", "tree");
    auto* dialog = game->dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen);
    ASSERT_NE(dialog, nullptr);
    // Puts goods straight into the tray, so the test needs neither stamina nor a gathering to
    // reach the state where closing asks.
    mdl::addItem(game->save(), "register", "wood", 2);
    event::dispatch(event::onItemChange);
    tap(*dialog->ui("btnClose"));
    auto* ask = game->dialog<game_support::FakeConfirm>("Dialog.ContinueDialog");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->key, "dropitem_desc");
    // Answer 0 cancels and leaves dialog and goods alone; answer 1, given further down, confirms
    // the loss.
    EXPECT_TRUE(ask->answer(0));
    game->advance(0.5);
    EXPECT_EQ(game->dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen), dialog) << "still open";
    EXPECT_FALSE(mdl::findBox(game->save(), "register")->things.empty());

    tap(*dialog->ui("btnClose"));
    ask = game->dialog<game_support::FakeConfirm>("Dialog.ContinueDialog");
    ASSERT_NE(ask, nullptr);
    // Held weakly: the dialog is released once it has faded out.
    const std::weak_ptr<engine::Node> held = dialog->shared_from_this();
    EXPECT_TRUE(ask->answer(1));
    game->advance(0.5);
    // Either outcome counts as closed: the node is already destroyed, or something still holds it
    // but it has no parent. The raw dialog pointer must not be used from here on.
    const auto left = held.lock();
    EXPECT_TRUE(!left || !left->parent()) << "closed";
    EXPECT_TRUE(mdl::findBox(game->save(), "register")->things.empty()) << "the goods are lost";
}

TEST_F(FieldDialogsTest, ScavengingTestsTheFindsFirstShowsKindsAndEmptiesItsChipsWhenAllIsTaken) {
    tapRow("collect");
    auto* dialog = game->dialog<views::ShiHuangDialog>(views::ShiHuangDialog::kScreen);
    ASSERT_NE(dialog, nullptr);
    settle();
    // Makes sure there are chips to begin with, so that the count of 0 later on shows they were
    // removed.
    EXPECT_GT(dialog->ui("tvRichText")->children().size(), 0u);
    EXPECT_EQ(buttonTitles(*dialog).front(), views::uiText("collect")) << "whatever the row is called";

    setStamina(0);
    tap(*dialog->ui<views::ListButton>("btnList")->getChildren().front());
    settle();
    EXPECT_EQ(toasts().back(), message("neednotenough"));

    // Only two units left: one scavenging takes both, never more than the place held.
    game->save().place.places["forest"].things = staticData::RequireList{{"wood", 2}};
    setStamina(100);
    tap(*dialog->ui<views::ListButton>("btnList")->getChildren().front());
    settle();
    EXPECT_EQ(mdl::findBox(game->save(), "register")->things.size(), 1u);
    // The place held 2 wood, so the tray gets one stack of exactly 2 and the place is left with
    // nothing.
    EXPECT_DOUBLE_EQ(mdl::findBox(game->save(), "register")->things.front().amount, 2);
    EXPECT_EQ(dialog->ui("tvRichText")->children().size(), 0u) << "no find left, no chip left";
    EXPECT_EQ(buttonTitles(*dialog).size(), 2u) << "Get stays while goods wait";

    // Now both the finds and the stamina are missing. The order is the reverse of gathering, where
    // the same double lack names the cost first.
    setStamina(0);
    tap(*dialog->ui<views::ListButton>("btnList")->getChildren().front());
    settle();
    EXPECT_EQ(toasts().back(), message("shihuangnotenough")) << "the finds are named before the cost";
}

}  // namespace
