// Production slot cells by state and season, taking a ready yield, and the two
// fixed-question confirmations (a yes only on OK).

#include "app/util/EventIds.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/ProductItem.h"
#include "app/views/Dialog/FixedConfirm.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;
using views::ProductItem;

// Puts production slots into the game data, shows them through ProductItem cells and checks the
// texts, the progress bar and the taking of a yield; a last test taps the buttons of the two
// confirmations. slot() makes the data, cell() stores it under a building and binds a view to it,
// and text() reads a label back. Later changes to the data are followed by an event or a tap
// before the cell is read again.
class ProductAndConfirmTest : public InventoryStage {
protected:
    static mdl::ProductSlot slot(const std::string& type, bool over, double time) {
        mdl::ProductSlot s;
        s.key = "grape";
        s.type = type;
        s.over = over;
        s.time = time;
        s.seq = 77;
        s.getKey = "fruit";
        s.getValue = 3;
        // The full time against which `time` is measured: 12 of 48 gives the 25 percent expected
        // of the bar below.
        s.data.timeMax = 48;
        s.data.desc = lang::LangText{"[葡萄]", "[Grape]", "[葡萄]"};
        return s;
    }
    std::shared_ptr<ProductItem> cell(const std::string& building, const mdl::ProductSlot& s) {
        auto& record = game().building[building];
        // Replaces the building's whole list with one slot under number 1, the same number setPos
        // gets below. A second call for the same building would drop the first slot, so the tests
        // use a different building for each cell.
        record.list = mdl::SlotList{{1, s}};
        record.size = 2;
        auto made = app->createViewAs<ProductItem>(ProductItem::kScreen);
        scene->addChild(made->nodePtr());
        made->setPos(building, 1);
        return made;
    }
    static std::string text(ProductItem& c, const char* node) {
        return c.ui<engine::ui::Label>(node)->string();
    }
};

TEST_F(ProductAndConfirmTest, SlotCellsByStateAndWinter) {
    auto growing = cell("farm", slot("crop", false, 12));
    EXPECT_EQ(text(*growing, "Name"), "[Grape]");
    EXPECT_EQ(text(*growing, "Num"), "");
    EXPECT_TRUE(growing->ui("LayProgress")->isVisible());
    EXPECT_FLOAT_EQ(growing->ui<engine::ui::LoadingBar>("pbDurable")->percent(), 25);

    // Writing the season is followed by onItemChange, on which the existing cell swaps its
    // progress bar for the winter text.
    game().time.season = "winter";
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(growing->ui("LayProgress")->isVisible());
    EXPECT_EQ(text(*growing, "Num"), lang::get(*staticData::get().value.wellInWinter));

    // Winter is still set here, so this cell and the trap below are first drawn in that season.
    auto brewing = cell("alco", slot("alco", false, 24));
    EXPECT_TRUE(brewing->ui("LayProgress")->isVisible()) << "brewing goes on in winter";

    auto trap = cell("trap", slot("trap", false, 0));
    EXPECT_EQ(text(*trap, "Name"), views::uiText("bait"));
    EXPECT_EQ(text(*trap, "Num"), "[Grape]");
}

TEST_F(ProductAndConfirmTest, ReadyYieldGoesToTheBagOrStaysWithAToast) {
    box("bag").things.clear();
    auto ready = cell("alco", slot("alco", true, 48));
    EXPECT_EQ(text(*ready, "Name"), views::itemName("fruit"));
    EXPECT_EQ(text(*ready, "Num"), views::uiText("action"));
    // Copied while the yield is still ready, so its text can be compared after the original has
    // been emptied.
    auto frozen = ready->clone();
    // With the bag full, the first tap must leave slot 1 in the building's list; only after the
    // bag is cleared does the second tap move the yield.
    fillUp("bag");
    tap(*ready->ui("Panel_1"));
    EXPECT_TRUE(game().building["alco"].list->contains(1)) << "a full bag leaves the yield ready";
    box("bag").things.clear();
    frames();
    tap(*ready->ui("Panel_1"));
    // The yield is three of the fruit, yet the bag lists a single key for it.
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"fruit"});
    EXPECT_EQ(text(*ready, "Name"), "");
    EXPECT_FALSE(ready->ui("Image_6")->isVisible());
    EXPECT_EQ(ready->seq(), 77) << "the slot's number stays for the flight";
    EXPECT_EQ(text(*frozen, "Name"), views::itemName("fruit")) << "a copy never redraws";
}

TEST_F(ProductAndConfirmTest, FixedConfirmsCallTheirListenerOnlyOnOk) {
    for (const char* name : {"Dialog.TradeDialog", "Dialog.DropItemDialog"}) {
        // Counts afresh for each dialog, so a yes from the first cannot hide a missing one in the
        // second.
        int yes = 0;
        auto* confirm = ctr::screens::screenAs<views::FixedConfirm>(scene->showTopDialog(name));
        ASSERT_TRUE(confirm) << name;
        confirm->setListener([&] { ++yes; });
        frames(13);
        tap(*confirm->ui("btnCancel"));
        frames(15);
        EXPECT_EQ(yes, 0) << name;
        // The dialog is opened anew after the cancel, and the listener is set again on the newly
        // returned view.
        confirm = ctr::screens::screenAs<views::FixedConfirm>(scene->showTopDialog(name));
        confirm->setListener([&] { ++yes; });
        // The test hands over only a listener, so the question must come from the dialog itself.
        EXPECT_FALSE(confirm->ui<engine::ui::Label>("Desc")->string().empty());
        frames(13);
        tap(*confirm->ui("btnOK"));
        // The second tap follows with no frames run between, and must not count as another yes.
        tap(*confirm->ui("btnOK"));
        EXPECT_EQ(yes, 1) << name;
        frames(15);
    }
}

}  // namespace
