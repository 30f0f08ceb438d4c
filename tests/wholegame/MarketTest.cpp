// The market through the real barter dialog: from a new game the autopilot
// plays to the market's opening, cuts wood to spare, and on the days the
// traders come sells the surplus to a gold trader and buys the gatherer's gems
// and the shaman's heal potion, a bag cell tapped per unit put on offer. Every
// deal changes the bag and the bin by exactly its price and its units, lowers
// the day's stock, and leaves nothing on offer and no dialog open. Goods in
// the last slot of a full late-game bag are reached by scrolling the panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/controllers/screens/BagPanel.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Requirements.h"
#include "engine/base/Random.h"
#include "wholegame/Invariants.h"
#include "wholegame/Market.h"
#include "wholegame/Planner.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

using wholegame::Milestone;
using Kind = Milestone::Kind;

// A new game played to the market's opening: the tutorial, the storage bin, and the robbers'
// quest opened, for which the travellers come.
class MarketGame : public wholegame::ScreenRun {
protected:
    void SetUp() override {
        ScreenRun::SetUp();
        startOnTheCover("Ann", 20261226, "hunter");
        if (HasFatalFailure()) return;
        const std::vector<Milestone> opening = {
            {Kind::Event, "tramp"},   {Kind::Event, "tramp_1"},    {Kind::Event, "tramp_11"},
            {Kind::Event, "tramp_2"}, {Kind::Build, "sleepPlace"}, {Kind::Event, "tramp_3"},
            {Kind::Event, "map_1"},   {Kind::Build, "bigBox"},     {Kind::Open, "robberQuest"},
            {Kind::Event, "trade"},
        };
        ASSERT_EQ(planner.run(opening, 4000), opening.size()) << planner.stop << "\n"
                                                              << pilot.journalTail(40);
        ASSERT_TRUE(pilot.placeOpen("market"));
    }

    // After a deal: nothing on offer, the dialog and both bag panels gone.
    void expectClosed(const std::string& deal) const {
        const mdl::ItemBox* offer =
            mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
        EXPECT_TRUE(!offer || offer->things.empty()) << deal << " left goods on offer";
        EXPECT_FALSE(ctr::screens::host()->findDialog(ctr::screens::kTrade)) << deal;
        EXPECT_FALSE(ctr::screens::host()->findDialog(ctr::screens::kBagView)) << deal;
        EXPECT_FALSE(ctr::screens::host()->findDialog(ctr::screens::kBagView)) << deal;
    }
    // Whole units of the good the day's traders still give.
    int stockOf(const std::string& good) const {
        int units = 0;
        for (const wholegame::Offer& offer : market.offers())
            units = std::max(units, offer.good == good ? offer.units : 0);
        return units;
    }
    // The worth of what the autopilot holds of the default purse's goods (bag and bin).
    double purseWorth() const {
        double worth = 0;
        for (const wholegame::Spare& spare : wholegame::defaultPurse())
            worth += pilot.held(spare.key) * mdl::getValue(spare.key);
        return worth;
    }

    wholegame::Planner planner{hands};
    wholegame::Pilot& pilot = planner.pilot;
    wholegame::Market market{pilot};
};

TEST_F(MarketGame, TheAutopilotSellsSurplusAndBuysGemsAndAHealPotionThroughTheBarterDialog) {
    // The deals below are the only ones: the upkeep buys nothing with the purse meanwhile.
    planner.resolver.setMarket(false);
    ASSERT_TRUE(planner.resolver.obtain("wood", 60)) << planner.resolver.failure;
    EXPECT_EQ(market.buy("dragonBone", 1), 0) << "no trader gives it";
    EXPECT_NE(market.failure, "");
    EXPECT_FALSE(ctr::screens::host()->findDialog(ctr::screens::kTrade));

    int deals = 0;
    // A purchase: the good up by the units, the purse down by exactly their price (its goods here are
    // worth one each), the day's stock down by the units.
    const auto purchase = [&](const std::string& good, int wanted) {
        const double had = pilot.held(good);
        const double worth = purseWorth();
        const int stock = stockOf(good);
        const int got = market.buy(good, wanted);
        EXPECT_EQ(got, std::min(wanted, stock)) << market.failure;
        EXPECT_EQ(pilot.held(good), had + got);
        EXPECT_EQ(purseWorth(), worth - got * mdl::getValue(good)) << good;
        EXPECT_EQ(stockOf(good), stock - got);
        expectClosed("buying " + good);
        deals += got > 0 ? 1 : 0;
        return got;
    };
    int sold = 0;
    int gems = 0;
    int potions = 0;
    for (int day = 0; day < 30 && (sold == 0 || gems < 3 || potions == 0); ++day) {
        if (sold == 0 && stockOf("gold") >= 50) {
            // The days' cooking and a thief may have taken some of the wood laid in.
            ASSERT_TRUE(planner.resolver.obtain("wood", 50)) << planner.resolver.failure;
            const double gold = pilot.held("gold");
            const double wood = pilot.held("wood");
            sold = market.sell({{"wood", 50}});
            EXPECT_EQ(sold, 50) << market.failure << "\n" << pilot.journalTail(20);
            EXPECT_EQ(pilot.held("gold"), gold + sold);
            EXPECT_EQ(pilot.held("wood"), wood - sold) << "wood is worth one gold";
            expectClosed("selling wood");
            deals += sold > 0 ? 1 : 0;
        }
        if (gems < 3 && stockOf("gem") > 0) gems += purchase("gem", 3 - gems);
        if (potions == 0 && stockOf("healPotion") > 0) potions += purchase("healPotion", 1);
        const int today = mdl::current().time.day;
        while (mdl::current().time.day == today && planner.upkeep.wait()) planner.upkeep.tend();
    }
    std::cout << "market: " << deals << " deals by day " << mdl::current().time.day << ", " << sold
              << " gold for wood, " << gems << " gems, " << potions << " heal potion\n";
    if (std::getenv("WH_PILOT_JOURNAL")) std::cout << pilot.journalTail(80);
    EXPECT_EQ(sold, 50) << "a gold trader came";
    EXPECT_EQ(gems, 3) << "the gatherer came";
    EXPECT_EQ(potions, 1) << "the shaman came";
    EXPECT_EQ(market.opened, deals) << "one dialog per deal, each one dealt";
    const std::optional<std::string> trip = wholegame::checkRoundTrip(mdl::current());
    EXPECT_FALSE(trip) << trip.value_or("");
}

TEST_F(MarketGame, GoodsInTheLastSlotOfAFullLateGameBagAreOfferedFromTheScrolledPanel) {
    // The late game's 24-slot bag, full, the wood in its last slot, below the panel's fold.
    mdl::ItemBox& bag = mdl::current().box["bag"];
    bag.size = 24;
    bag.things.clear();
    while (static_cast<int>(bag.things.size()) < bag.size - 1)
        bag.things.push_back({"knife", 1, mdl::nextSeq(mdl::current()), std::nullopt});
    bag.things.push_back({"wood", 30, mdl::nextSeq(mdl::current()), std::nullopt});
    mdl::current().trade = {mdl::TradeOffer{"gold", 200, std::nullopt}};
    EXPECT_EQ(market.sell({{"wood", 30}}), 30) << market.failure;
    EXPECT_EQ(pilot.bag("gold"), 30) << "the wood's slot became the gold's";
    EXPECT_EQ(pilot.bag("wood"), 0);
    expectClosed("selling wood from the last slot");
}

}  // namespace
