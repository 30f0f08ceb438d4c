// Barter: the info line, deals in whole units taking only what they pay for and
// only what the bag takes with the change, the dungeon counter, the day's stock,
// a worthless good, and closing with goods on offer (asked, returned, left
// behind only when the player says so, sent home when closed from outside).

#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "app/models/achievement/Progress.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/BagView.h"
#include "app/views/Dialog/Trade.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;
using inventory_test::seen;
using views::Trade;

// Fixture for the barter dialog. The tests put goods straight into the "register" box, which holds
// what is on offer, then call the dialog's own handlers and read the result back from the boxes,
// the info line and the stock. Nothing here refills the bag between steps, so later figures in a
// test build on earlier ones.
class TradeTest : public InventoryStage {
protected:
    // The key set after the dialog is shown picks the good on sale. The pointer belongs to the
    // scene's dialog and must not be used once that dialog has closed.
    Trade* open(const std::string& key) {
        auto* trade = ctr::screens::screenAs<Trade>(scene->showDialog(ctr::screens::kTrade));
        trade->setKey(key);
        return trade;
    }
    static std::string info(Trade& trade) {
        return trade.ui<customNodes::RichText>("txtInfo")->parsingString();
    }
    // Builds the expected text in the current language from the same static data as the game, so
    // the tests hold no wording of their own. The format is dereferenced unchecked and must be
    // present.
    static std::string line(const std::optional<lang::LangText>& format,
                            std::vector<staticData::FormatArg> args) {
        return staticData::formatText(lang::get(*format), args);
    }
    // Looked up afresh on each call, so it follows whichever registry is installed. Do not keep
    // the reference across staticData::install.
    static const staticData::TradeInfoTexts& texts() { return staticData::get().value.tradeInfo; }
    // Sums over the stacks, because one good can lie in several slots: two single knives give 2. A
    // good that is not in the box gives 0.
    static double held(const std::string& boxKey, const std::string& key) {
        double sum = 0;
        for (const auto& s : box(boxKey).things) sum += s.key == key ? s.amount : 0;
        return sum;
    }
    // The goods do not come out of the bag, so the bag's contents stay as the test set them. The
    // info line is read right after this with no frame in between, so the event has to bring the
    // dialog up to date.
    void offer(const std::string& key, double amount) {
        put("register", key, amount);
        event::dispatch(event::onItemChange);
    }
};

TEST_F(TradeTest, InfoLineAndDealsInWholeUnitsTakingOnlyWhatTheyPayFor) {
    auto* trade = open("hpPotion");  // a dungeon trader: 40 potions worth 10 each
    const std::string potion = views::itemName("hpPotion");
    EXPECT_EQ(trade->stock(), 40);
    EXPECT_EQ(info(*trade), line(texts().empty, {potion}));
    offer("wood", 9);  // worth 9
    EXPECT_EQ(info(*trade), line(texts().notEnough, {}));
    // 9 wood cannot pay for one potion at 10, so nothing moves. This refused deal accounts for the
    // single toast counted at the end; the later successful deal adds none.
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "hpPotion"), 0);
    offer("wood", 20);  // worth 29: two potions and 9 wood of change
    EXPECT_EQ(info(*trade), line(texts().enough, {2.0, potion}));
    // Taken as a baseline, so the check measures this deal alone. Two potions change hands and the
    // counter still rises by 1: it counts deals, not units.
    const double before = achievement::counter("trade");
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "hpPotion"), 2);
    EXPECT_EQ(held("register", "wood"), 9) << "the worth beyond the deal stays on offer";
    EXPECT_EQ(trade->stock(), 38);
    EXPECT_EQ(achievement::counter("trade"), before + 1) << "one step per dungeon deal";
    frames(40);
    EXPECT_EQ(toasts().size(), 1u) << "tradenotenough";
}

TEST_F(TradeTest, MarketStockIsTheDaysOfferInWholeUnitsAndRunningOutCloses) {
    // A market offer with a fractional stock. Gold costs 1 wood, so 7 wood would pay for 7 units,
    // but the stock of 3.5 limits the deal to 3 whole ones, hence the "more" text.
    game().trade = {mdl::TradeOffer{"gold", 3.5, std::nullopt}};
    auto* trade = open("gold");
    EXPECT_EQ(trade->stock(), 3.5);
    offer("wood", 7);
    EXPECT_EQ(trade->unitsOffered(), 3) << "a half unit is never sold";
    EXPECT_EQ(info(*trade), line(texts().more, {3.0, views::itemName("gold")}));
    int buildData = 0;
    // The listener captures a local variable by reference, so it is removed before the test ends,
    // right after the one deal it has to observe.
    auto counted = event::addEvent(event::onBuildData, [&](engine::EventCustom&) { ++buildData; });
    trade->onTradeDone();
    event::remove(counted);
    EXPECT_EQ(held("bag", "gold"), 3);
    // 3.5 less the 3 sold. The remainder is written back to the game's own offer, not just to the
    // dialog.
    EXPECT_EQ(game().trade[0].max, 0.5);
    EXPECT_EQ(buildData, 1);
    EXPECT_EQ(held("bag", "wood"), 4) << "the change went back to the bag";
    frames(15);
    EXPECT_FALSE(scene->findDialog(ctr::screens::kTrade)) << "no whole unit left: the dialog closed";
}

TEST_F(TradeTest, AGoodWorthNothingIsNeverBought) {
    // The extra row goes into a copy of the shipped registry, and the shipped one is installed
    // again at the end so that later tests do not meet the invented good.
    auto registry = std::make_shared<staticData::Registry>(*inventory_test::shippedData().registry);
    staticData::TradeRow row;
    row.name = lang::LangText{"x", "x", "x"};
    row.give = "noWeapon";  // worth 0
    row.max = 5;
    row.type = "dungeon";
    registry->trade.add("nothing", row);
    staticData::install(registry);
    auto* trade = open("nothing");
    // With a price of 0, any offer would pay for an unlimited number. The dialog has to treat the
    // good as unbuyable: it keeps the "empty" text and leaves the 50 wood on offer.
    offer("wood", 50);
    EXPECT_EQ(info(*trade), line(texts().empty, {views::itemName("noWeapon")}));
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "noWeapon"), 0);
    EXPECT_EQ(held("register", "wood"), 50);
    staticData::install(inventory_test::shippedData().registry);
    scene->closeAllDialog();
    frames(15);
}

TEST_F(TradeTest, ADialogClosedFromOutsideReturnsTheOfferOrSendsItHome) {
    box("bag").things.clear();
    // The storage bin is emptied too, because its contents are later compared as an exact list.
    box("bigBox").things.clear();
    open("hpPotion");
    offer("wood", 6);
    scene->closeAllDialog();
    frames(15);
    EXPECT_FALSE(scene->findDialog(ctr::screens::kTrade));
    EXPECT_EQ(held("bag", "wood"), 6);
    EXPECT_TRUE(box("register").things.empty());

    box("bag").things.clear();
    fillUp("bag", "axe");
    box("bag").things.pop_back();  // room for the wood, not for the knife
    open("hpPotion");
    // The order of the offers matters: the wood comes first and takes the one free slot, so the
    // knife is the item left without room.
    offer("wood", 2);
    offer("knife", 1);
    scene->closeAllDialog();
    frames(15);
    EXPECT_EQ(held("bag", "wood"), 2);
    EXPECT_EQ(keys("bigBox"), std::vector<std::string>{"knife"}) << "what the bag cannot take goes home";
}

TEST_F(TradeTest, BagCellsOfferOneUnitATap) {
    box("bag").things.clear();
    put("bag", "wood", 5);
    auto* trade = open("hpPotion");
    ASSERT_TRUE(trade);
    auto* bag = dialog<views::BagView>("Bag.BagView");
    ASSERT_TRUE(bag);
    frames(13);
    auto* grid = dynamic_cast<customNodes::TableView*>(bag->ui("Box"));
    // The bag holds one stack, so the first cell is the wood. One tap moves 1 of the 5 and leaves
    // 4.
    tap(*dynamic_cast<views::BagItem&>(*grid->items()[0]).ui("Panel_1"));
    EXPECT_EQ(held("register", "wood"), 1);
    EXPECT_EQ(held("bag", "wood"), 4);
}

TEST_F(TradeTest, ClosingWithGoodsAsksAndLeavesNothingBehindUnasked) {
    box("bag").things.clear();
    auto* trade = open("hpPotion");
    // Offered one at a time: knives do not stack, so the register holds two entries, and the size
    // checks below count knives.
    offer("knife", 1);
    offer("knife", 1);
    frames(13);
    tap(*trade->ui("btnClose"));
    ASSERT_EQ(seen().confirms, std::vector<std::string>{"trade_desc"});
    seen().confirmAnswer(0);
    EXPECT_EQ(box("register").things.size(), 2u) << "cancel keeps the offer";

    fillUp("bag", "axe");
    box("bag").things.pop_back();  // room for one knife of two
    // Answers the same question again, this time with yes. One knife returns to the free slot; the
    // other has no room, which raises the second question about leaving it behind.
    seen().confirmAnswer(1);
    EXPECT_EQ(box("register").things.size(), 1u);
    ASSERT_EQ(seen().confirms, (std::vector<std::string>{"trade_desc", "dropitem_desc"}));
    seen().confirmAnswer(0);
    frames(15);
    EXPECT_TRUE(scene->findDialog(ctr::screens::kTrade)) << "not leaving the knife: the dialog stays";
    EXPECT_EQ(box("register").things.size(), 1u);

    // A second attempt starts from the first question again. The bag is now full, so the remaining
    // knife leads straight to the drop question.
    tap(*trade->ui("btnClose"));
    seen().confirmAnswer(1);
    ASSERT_EQ(seen().confirms.back(), "dropitem_desc");
    seen().confirmAnswer(1);
    frames(15);
    EXPECT_FALSE(scene->findDialog(ctr::screens::kTrade)) << "the player chose to leave the knife";
    EXPECT_EQ(held("bag", "knife"), 1);
}

TEST_F(TradeTest, ADealBuysOnlyWhatTheBagTakesWithItsChange) {
    // Potions worth 10 for wood worth 1 that the bag does not hold: one free slot.
    box("bag").things.clear();
    fillUp("bag", "axe");
    box("bag").things.pop_back();
    auto* trade = open("hpPotion");
    offer("wood", 29);
    // Buying one potion instead of two would not help: 19 wood of change would still need a second
    // slot. So the deal is refused whole and the offer stays untouched.
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "hpPotion"), 0) << "the potions and 9 wood of change need two slots";
    EXPECT_EQ(held("register", "wood"), 29);
    // 30 wood pays for exactly 3 potions, which stack in the single free slot.
    offer("wood", 1);
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "hpPotion"), 3) << "no change: one slot is enough";
    frames(40);
    EXPECT_EQ(toasts().size(), 1u) << "bagfull";
    scene->closeAllDialog();
    frames(15);

    // A good that does not stack needs a slot a piece: two slots buy two of three.
    auto registry = std::make_shared<staticData::Registry>(*inventory_test::shippedData().registry);
    // A copy of the knife's row, so the new good inherits its not stacking while the knife keeps
    // its own value.
    staticData::ItemRow blade = *registry->item.find("knife");
    blade.value = 5;
    registry->item.add("tradeKnife", blade);
    staticData::TradeRow row;
    row.name = lang::LangText{"x", "x", "x"};
    row.give = "tradeKnife";
    row.max = 10;
    row.type = "dungeon";
    registry->trade.add("blades", row);
    staticData::install(registry);
    box("bag").things.clear();
    fillUp("bag", "axe");
    // Frees three slots. The wood put in next takes one of them, which leaves two for blades.
    box("bag").things.resize(box("bag").size - 3);
    put("bag", "wood", 1);  // the change joins this stack
    trade = open("blades");
    offer("wood", 15);
    // 15 wood would pay for 3 blades at 5, but two free slots take 2. That costs 10, leaves 5 wood
    // on offer and brings the stock from 10 to 8.
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "tradeKnife"), 2);
    EXPECT_EQ(held("register", "wood"), 5);
    EXPECT_EQ(trade->stock(), 8);
    staticData::install(inventory_test::shippedData().registry);
    scene->closeAllDialog();
    frames(15);
}

}  // namespace
