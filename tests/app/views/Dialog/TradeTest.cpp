// Barter: the info line, deals in whole units taking only what they pay for,
// the dungeon counter, the day's stock, a worthless good, and closing with
// goods on offer (asked, returned, never lost).

#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "app/models/achievement/Progress.h"
#include "app/models/staticData/TextFormat.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/BagView.h"
#include "app/views/Bag/InventoryStage.h"
#include "app/views/Dialog/Trade.h"

namespace {

using inventory_test::InventoryStage;
using inventory_test::seen;
using views::Trade;

class TradeTest : public InventoryStage {
protected:
    Trade* open(const std::string& key) {
        auto* trade = ctr::screens::screenAs<Trade>(scene->showDialog(ctr::screens::kTrade));
        trade->setKey(key);
        return trade;
    }
    static std::string info(Trade& trade) {
        return trade.ui<customNodes::RichText>("txtInfo")->parsingString();
    }
    static std::string line(const std::optional<lang::LangText>& format,
                            std::vector<staticData::FormatArg> args) {
        return staticData::formatText(lang::get(*format), args);
    }
    static const staticData::TradeInfoTexts& texts() { return staticData::get().value.tradeInfo; }
    static double held(const std::string& boxKey, const std::string& key) {
        double sum = 0;
        for (const auto& s : box(boxKey).things) sum += s.key == key ? s.amount : 0;
        return sum;
    }
    void offer(const std::string& key, double amount) {
        put("register", key, amount);
        event::dispatch("onItemChange");
    }
};

TEST_F(TradeTest, InfoLineAndDealsInWholeUnitsTakingOnlyWhatTheyPayFor) {
    auto* trade = open("hpPotion");  // a dungeon trader: 40 potions worth 10 each
    const std::string potion = views::itemName("hpPotion");
    EXPECT_EQ(trade->stock(), 40);
    EXPECT_EQ(info(*trade), line(texts().empty, {potion}));
    offer("wood", 9);  // worth 9
    EXPECT_EQ(info(*trade), line(texts().notEnough, {}));
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "hpPotion"), 0);
    offer("wood", 20);  // worth 29: two potions and 9 wood of change
    EXPECT_EQ(info(*trade), line(texts().enough, {2.0, potion}));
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
    game().trade = {mdl::TradeOffer{"gold", 3.5, std::nullopt}};
    auto* trade = open("gold");
    EXPECT_EQ(trade->stock(), 3.5);
    offer("wood", 7);
    EXPECT_EQ(trade->unitsOffered(), 3) << "a half unit is never sold";
    EXPECT_EQ(info(*trade), line(texts().more, {3.0, views::itemName("gold")}));
    int buildData = 0;
    auto counted = event::addEvent("onBuildData", [&](engine::EventCustom&) { ++buildData; });
    trade->onTradeDone();
    event::remove(counted);
    EXPECT_EQ(held("bag", "gold"), 3);
    EXPECT_EQ(game().trade[0].max, 0.5);
    EXPECT_EQ(buildData, 1);
    EXPECT_EQ(held("bag", "wood"), 4) << "the change went back to the bag";
    frames(15);
    EXPECT_FALSE(scene->findDialog(ctr::screens::kTrade)) << "no whole unit left: the dialog closed";
}

TEST_F(TradeTest, AGoodWorthNothingIsNeverBought) {
    auto registry = std::make_shared<staticData::Registry>(*inventory_test::shippedData().registry);
    staticData::TradeRow row;
    row.name = lang::LangText{"x", "x", "x"};
    row.give = "noWeapon";  // worth 0
    row.max = 5;
    row.type = "dungeon";
    registry->trade.add("nothing", row);
    staticData::install(registry);
    auto* trade = open("nothing");
    offer("wood", 50);
    EXPECT_EQ(info(*trade), line(texts().empty, {views::itemName("noWeapon")}));
    trade->onTradeDone();
    EXPECT_EQ(held("bag", "noWeapon"), 0);
    EXPECT_EQ(held("register", "wood"), 50);
    staticData::install(inventory_test::shippedData().registry);
    scene->closeAllDialog();
    frames(15);
}

TEST_F(TradeTest, ADialogClosedFromOutsideReturnsTheOffer) {
    box("bag").things.clear();
    open("hpPotion");
    offer("wood", 6);
    scene->closeAllDialog();
    frames(15);
    EXPECT_FALSE(scene->findDialog(ctr::screens::kTrade));
    EXPECT_EQ(held("bag", "wood"), 6);
    EXPECT_TRUE(box("register").things.empty());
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
    tap(*dynamic_cast<views::BagItem&>(*grid->items()[0]).ui("Panel_1"));
    EXPECT_EQ(held("register", "wood"), 1);
    EXPECT_EQ(held("bag", "wood"), 4);
}

TEST_F(TradeTest, ClosingWithGoodsAsksAndNeverLosesThem) {
    box("bag").things.clear();
    auto* trade = open("hpPotion");
    offer("knife", 1);
    offer("knife", 1);
    frames(13);
    tap(*trade->ui("btnClose"));
    ASSERT_EQ(seen().confirms, std::vector<std::string>{"trade_desc"});
    seen().confirmAnswer(0);
    EXPECT_EQ(box("register").things.size(), 2u) << "cancel keeps the offer";

    fillUp("bag", "axe");
    box("bag").things.pop_back();  // room for one knife of two
    seen().confirmAnswer(1);
    EXPECT_EQ(box("register").things.size(), 1u);
    frames(15);
    EXPECT_TRUE(scene->findDialog(ctr::screens::kTrade)) << "the dialog stays while goods do not fit";
    box("bag").things.erase(box("bag").things.begin());  // an axe goes: room for the second knife
    tap(*trade->ui("btnClose"));
    seen().confirmAnswer(1);
    EXPECT_TRUE(box("register").things.empty());
    EXPECT_EQ(held("bag", "knife"), 2);
    frames(15);
    EXPECT_FALSE(scene->findDialog(ctr::screens::kTrade));
}

}  // namespace
