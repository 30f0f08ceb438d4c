// The dungeon's trader keeps the exact counts: a stack offered a unit a tap from
// the bag, with the floor's own hidden loot strip behind the dialog, comes back
// whole whichever way the table is left (the close asked and answered, a cancel
// first, the dialog closed from outside, a deal that empties the trader).

#include <cmath>

#include "app/models/gameData/Requirements.h"
#include "app/util/event.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Dialog/Trade.h"
#include "app/views/Place/DungeonItem.h"
#include "engine/base/Random.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;
using main_scene_test::TestConfirm;

class DungeonTraderTest : public FightSceneStage {
protected:
    // The trader's table opened from a trader room of the first floor.
    // The trader is drawn at random: `seed` picks the draw.
    views::Trade* trader(uint64_t seed = 1) {
        views::Dungeon* floor = dungeon();
        uncover(ctr::dungeon::kSeller);
        engine::random().seed(seed);
        tap(*floor->slot(1)->ui("Button"));
        advance(0.5);
        // The bag panel's stand-in lies over the whole dialog: out of the way of the close button.
        main->onBagHide();
        advance(0.3);
        return dialog<views::Trade>(ctr::screens::kTrade);
    }
    // A tap on the bag cell at `pos`, as the bag cell makes it: the handshake, then the give.
    static void tapBag(int pos) {
        const auto found = mdl::getItemByPos(save(), "bag", pos);
        ASSERT_TRUE(found);
        ASSERT_TRUE(views::askGive(found->stack->key));
        event::dispatch(event::onGiveItem, pos);
    }
    TestConfirm* confirm() const { return dialog<TestConfirm>(ctr::screens::kContinueDialog); }
};

TEST_F(DungeonTraderTest, AStackOfTwelveComesBackWholeEveryWayTheTableIsLeft) {
    enum class Way { CloseAsked, CancelThenClose, ClosedFromOutside };
    for (Way way : {Way::CloseAsked, Way::CancelThenClose, Way::ClosedFromOutside}) {
        SCOPED_TRACE(static_cast<int>(way));
        start();
        ASSERT_TRUE(enterDungeon());
        save().box["bag"].things.clear();
        give("bag", "gold", 12);
        views::Trade* table = trader();
        ASSERT_TRUE(table);
        for (int i = 0; i < 3; ++i) tapBag(1);
        EXPECT_EQ(held("register", "gold"), 3) << "one unit a tap, shown as held";
        EXPECT_EQ(held("bag", "gold"), 9);
        EXPECT_EQ(held("dungeon_register", "gold"), 0) << "nothing slips into the floor's loot box";

        if (way == Way::ClosedFromOutside) {
            main->closeAllDialog();
        } else {
            tap(*table->ui("btnClose"));
            ASSERT_TRUE(confirm());
            if (way == Way::CancelThenClose) {
                confirm()->answer(0);
                advance(0.5);
                EXPECT_EQ(held("register", "gold"), 3) << "a cancel keeps the offer on the table";
                tap(*table->ui("btnClose"));
                ASSERT_TRUE(confirm());
            }
            confirm()->answer(1);
        }
        advance(0.6);
        EXPECT_FALSE(dialog<views::Trade>(ctr::screens::kTrade));
        EXPECT_EQ(held("bag", "gold"), 12);
        EXPECT_TRUE(save().box["register"].things.empty());
        main->closeAllDialog();
        advance(0.5);
    }
}

TEST_F(DungeonTraderTest, ADealThatEmptiesTheTraderReturnsTheChange) {
    start();
    ASSERT_TRUE(enterDungeon());
    save().box["bag"].things.clear();
    views::Trade* table = nullptr;
    // The traders are drawn at random: the test wants the one with the smallest stock.
    for (int tries = 0; tries < 40 && (!table || table->stock() > 2); ++tries) {
        main->closeAllDialog();
        advance(0.5);
        table = trader(static_cast<uint64_t>(tries) + 1);
    }
    ASSERT_TRUE(table);
    ASSERT_LE(table->stock(), 2);
    const double price = mdl::getValue("scroll");
    const double worth = mdl::getValue("gold");
    ASSERT_GT(worth, 0);
    // Enough gold for the whole stock and more: the rest is change.
    const int need = static_cast<int>(std::ceil(price * table->stock() / worth));
    give("bag", "gold", need + 12);
    for (int i = 0; i < need + 2; ++i) tapBag(1);
    EXPECT_EQ(held("register", "gold"), need + 2);
    table->onTradeDone();
    advance(0.6);
    EXPECT_FALSE(dialog<views::Trade>(ctr::screens::kTrade)) << "no stock left: the trader leaves";
    EXPECT_EQ(held("bag", "gold"), 12) << "paid for the stock, the rest came back";
    EXPECT_TRUE(save().box["register"].things.empty());
}

}  // namespace
