// The bag panel: one pooled cell per bag slot in rows of four, new cells for a
// growing bag, the mask that closes it, and a selection opening the details.

#include "CustomNodes/TableView.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagView.h"
#include "app/views/Dialog/ItemInformation.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;

// Opens the panel through the scene, as the game does, and reads the cells back from its table.
// The cell pointers are borrowed from the panel and end with it.
class BagPanelTest : public InventoryStage {
protected:
    // The flag says "no mask": false opens the panel with the mask that closes it on a tap, true
    // without it.
    views::BagView* open(bool noMask) {
        scene->onBagShowNow(noMask);
        return dialog<views::BagView>("Bag.BagView");
    }
    static std::vector<views::BagItem*> cells(views::BagView& panel) {
        std::vector<views::BagItem*> out;
        // The table's own order is kept, so index i in the result is the cell for bag position i +
        // 1.
        for (const auto& item : dynamic_cast<customNodes::TableView*>(panel.ui("Box"))->items())
            out.push_back(dynamic_cast<views::BagItem*>(item.get()));
        return out;
    }
};

TEST_F(BagPanelTest, NewGameBagIsSixteenCellsInRowsOfFourWithTheStick) {
    auto* panel = open(false);
    ASSERT_TRUE(panel);
    const auto all = cells(*panel);
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[0]->getItemKey(), std::optional<std::string>("stick"));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(all[i]->pos(), i + 1);
    // Index 3 is the last cell of the first row and index 4 the first of the second, so comparing
    // their heights with cell 0 pins the row length to four.
    const float firstRowY = all[0]->position().y;
    EXPECT_EQ(all[3]->position().y, firstRowY);
    EXPECT_NE(all[4]->position().y, firstRowY) << "the fifth cell starts the second row";
    EXPECT_LT(all[0]->position().x, all[1]->position().x);
}

TEST_F(BagPanelTest, GrowingBagAddsCellsAtTheEndOnly) {
    auto* panel = open(false);
    views::BagItem* first = cells(*panel)[0];
    // Going from 16 to 20 slots has no effect on the panel until the build event is sent; then it
    // adds the four missing cells and leaves the others alone.
    box("bag").size = 20;
    event::dispatch(event::onBuildData);
    const auto all = cells(*panel);
    ASSERT_EQ(all.size(), 20u);
    // Compares addresses, not contents: a panel that rebuilt all its cells would fail here even if
    // they looked the same.
    EXPECT_EQ(all[0], first) << "cells already there are kept";
    EXPECT_EQ(all[19]->pos(), 20);
}

TEST_F(BagPanelTest, MaskClosesOnlyWhenShownAndTapsInsideDoNothing) {
    auto* panel = open(false);
    frames(13);
    tap(*panel->ui("Image_2"));  // the frame
    tap(*panel->ui("BG"));
    // Time passes before the check, so that a close which takes effect only some frames after the
    // tap would be noticed too.
    frames(20);
    ASSERT_TRUE(dialog<views::BagView>("Bag.BagView")) << "taps on the panel keep it open";

    // The panel is already open, so the call only switches its mask, and the pointer taken above
    // stays good.
    scene->onBagShowNow(true);  // a taker opens: the mask goes
    EXPECT_FALSE(panel->ui("lyMask")->isVisible());
    scene->onBagShowNow(false);
    EXPECT_TRUE(panel->ui("lyMask")->isVisible());
    // A tap well above the panel lands on the mask.
    engine::director().input().touch(engine::TouchPhase::Began, 1, {540, 1700});
    engine::director().input().touch(engine::TouchPhase::Ended, 1, {540, 1700});
    EXPECT_FALSE(dialog<views::BagView>("Bag.BagView")) << "the mask's onBagHide closed it";
}

TEST_F(BagPanelTest, SelectingOpensDetailsAboveThePanel) {
    auto* panel = open(false);
    frames(13);
    // No taker is open in this test, so the tap on the stick ends as a selection, which the scene
    // answers with the details.
    tap(*cells(*panel)[0]->ui("Panel_1"));
    auto* popup = dialog<views::ItemInformation>("Dialog.ItemInformation");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->record().key, "stick");
    EXPECT_EQ(popup->record().box, "bag");
    EXPECT_TRUE(dialog<views::BagView>("Bag.BagView")) << "the panel stays open under it";
}

}  // namespace
