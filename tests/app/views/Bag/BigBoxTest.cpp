// The storage bin: cells filled four a frame, stacks moving both ways, putting
// the whole bag in with one toast, the buttons by level, and closing with the bag.

#include "CustomNodes/TableView.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagView.h"
#include "app/views/Bag/BigBoxView.h"
#include "app/views/Common/ListButton.h"
#include "engine/ui/Button.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;

// Drives the bin together with the bag that opens beside it. Expected counts start from a new
// game, where both have 16 slots.
class BigBoxTest : public InventoryStage {
protected:
    views::BigBoxView* open() {
        scene->showDialog("Bag.BigBoxView");
        return dialog<views::BigBoxView>("Bag.BigBoxView");
    }
    // Takes the base view because the bin and the bag both name their table "Box", so one helper
    // serves both.
    static std::vector<views::BagItem*> cells(mvc::View& screen) {
        std::vector<views::BagItem*> out;
        for (const auto& item : dynamic_cast<customNodes::TableView*>(screen.ui("Box"))->items())
            out.push_back(dynamic_cast<views::BagItem*>(item.get()));
        return out;
    }
    static std::vector<std::string> buttons(views::BigBoxView& bin) {
        std::vector<std::string> out;
        auto* row = bin.ui<views::ListButton>("btnList");
        // Hidden buttons stay children of the row, so they are skipped to get what the player
        // sees, in row order.
        for (auto* button : row->getChildren())
            if (button->isVisible()) out.push_back(button->titleText());
        return out;
    }
};

TEST_F(BigBoxTest, OpensWithTheBagBesideItAndFillsFourCellsAFrame) {
    auto* bin = open();
    ASSERT_TRUE(bin);
    // Opening fills the first four cells at once, and each frame adds four more: 4 + 3 * 4 = 16
    // after three frames.
    EXPECT_EQ(bin->cellCount(), 4);
    frames(3);
    EXPECT_EQ(bin->cellCount(), 16);
    frames();
    EXPECT_EQ(buttons(*bin), (std::vector<std::string>{"Level up", "Store"}));
    auto* bag = dialog<views::BagView>("Bag.BagView");
    ASSERT_TRUE(bag);
    EXPECT_FALSE(bag->ui("lyMask")->isVisible()) << "the bag opens without its mask";
}

TEST_F(BigBoxTest, StacksMoveBothWaysAndKeepItemsGoIn) {
    box("bag").things.clear();
    put("bag", "dungeonKey");
    put("bag", "iron", 4);
    auto* bin = open();
    frames(4);
    auto* bag = dialog<views::BagView>("Bag.BagView");
    // These cells are tied to positions, not to stacks, so the list stays usable after a move:
    // once the key has left, cell 0 stands for the iron.
    auto bagCells = cells(*bag);
    tap(*bagCells[0]->ui("Panel_1"));
    EXPECT_EQ(keys("bigBox"), std::vector<std::string>{"dungeonKey"}) << "keep items go into the bin";
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"iron"});
    frames();
    tap(*cells(*bin)[0]->ui("Panel_1"));
    // A stack coming back is added at the end, so the key now follows the iron instead of taking
    // its old first place.
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"iron", "dungeonKey"}));
    EXPECT_TRUE(box("bigBox").things.empty());

    // A full bin still takes a stacking item it holds, not one that does not stack.
    fillUp("bigBox");
    // Swaps the last stack for one iron, so the bin stays full but has something to join. The
    // bag's 4 iron then make it 5, while the knife, which needs a slot of its own, stays in the
    // bag.
    box("bigBox").things.back() = mdl::ItemStack{"iron", 1, mdl::nextSeq(game()), std::nullopt};
    put("bag", "knife");
    frames();
    tap(*bagCells[0]->ui("Panel_1"));
    EXPECT_EQ(box("bigBox").things.back().amount, 5);
    frames();
    tap(*bagCells[1]->ui("Panel_1"));
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"dungeonKey", "knife"}));
    EXPECT_TRUE(toasts().empty()) << "a refused give says nothing";
}

TEST_F(BigBoxTest, PutAllMovesWhatFitsFromTheEndWithOneToast) {
    box("bag").things.clear();
    for (int i = 0; i < 5; ++i) put("bag", "knife", 1, i);  // wear tells them apart
    fillUp("bigBox");
    // Leaves 3 of the 16 slots free for five knives. Working from the end of the bag, those with
    // wear 4, 3 and 2 go in, and 0 and 1 stay.
    box("bigBox").things.resize(13);
    auto* bin = open();
    bin->onDown();
    ASSERT_EQ(box("bag").things.size(), 2u);
    EXPECT_EQ(box("bag").things[0].durable, 0);
    EXPECT_EQ(box("bag").things[1].durable, 1);
    EXPECT_EQ(box("bigBox").things.size(), 16u);
    frames(2);
    // Three knives moved and two did not fit, yet the whole action reports once and not once a
    // stack.
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(BigBoxTest, TopUpMovesOnlyStacksOfItemsTheBinHoldsAndSaysNothing) {
    box("bag").things.clear();
    box("bigBox").things.clear();
    put("bigBox", "iron", 2);
    put("bigBox", "knife");
    put("bag", "wood", 3);
    put("bag", "iron", 4);
    put("bag", "knife", 1, 5);
    put("bag", "herb", 1);
    put("bag", "iron", 1);
    auto* bin = open();
    // Only iron and knives are already in the bin, so wood and herb stay. The iron adds up to 2 +
    // 4 + 1 = 7 in one stack, and the second knife takes a new slot.
    bin->onUp();
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"wood", "herb"}));
    EXPECT_EQ(keys("bigBox"), (std::vector<std::string>{"iron", "knife", "knife"}));
    EXPECT_EQ(box("bigBox").things[0].amount, 7) << "iron joins its stack";

    // A full bin takes what joins a stack; a tool that does not stack stays, without a word.
    fillUp("bigBox");
    put("bag", "knife");
    put("bag", "iron", 2);
    // With no slot free, the 2 iron still join the first stack, 7 + 2 = 9, but the knife cannot
    // move although the bin holds its kind.
    bin->onUp();
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"wood", "herb", "knife"}));
    EXPECT_EQ(box("bigBox").things[0].amount, 9);
    frames(2);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(BigBoxTest, LevelsAddCellsAndTheLastLevelDropsTheUpgradeButton) {
    auto* bin = open();
    frames(4);
    for (int level = 1; level <= 20; ++level)
        mdl::learnScience(game(), "bigBoxSize_" + std::to_string(level));
    // The test sets the size itself after learning the levels. The event then makes the open bin
    // catch up.
    box("bigBox").size = 96;
    event::dispatch(event::onBuildData);
    // The 80 new cells come four a frame, which takes 20 frames; the rest is spare.
    frames(25);
    EXPECT_EQ(bin->cellCount(), 96);
    EXPECT_EQ(cells(*bin).back()->pos(), 96);
    EXPECT_EQ(buttons(*bin), std::vector<std::string>{"Store"});
}

TEST_F(BigBoxTest, ClosingTheBinClosesTheBag) {
    // Keeps the bin's node alive past its closing, so that its missing parent can still be checked
    // afterwards.
    auto held = open()->nodePtr();
    frames();
    tap(*dynamic_cast<mvc::View&>(*held).ui("btnClose"));
    EXPECT_FALSE(held->parent()) << "the bin goes at once";
    // The bag does not have to vanish together with the bin; it gets these frames to close.
    frames(15);
    EXPECT_FALSE(dialog<views::BagView>("Bag.BagView"));
}

}  // namespace
