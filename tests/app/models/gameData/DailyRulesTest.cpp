// The rules of midnight: regrowth by season, the market's traders, the
// dungeon's fading exploration, the diary's memory and the thief.

#include <gtest/gtest.h>

#include <set>

#include "ModelFixture.h"
#include "app/models/gameData/DailyRules.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Science.h"

namespace mdl {
namespace {

using test::ModelTest;

// Runs the midnight rules directly through handleDayOver, without the clock, and checks what they
// leave in the save: spots, trade offers, dungeon floors, diary entries and the thief's doings.
// The day that ended is passed as an argument, while the season is read from the game's time.
// Thief tests pick a day far enough from the last visit, day 50 at the start, and set the city to
// decide whether the player is away. Random results are checked by their range or by what must
// balance.
class DailyRulesTest : public ModelTest {
protected:
    // Looks the spot up anew on each call and returns a reference, so tests can both set and read
    // it.
    ResourcePool& corn() { return game.place.places.at("town").resource->at("corn"); }

    // Ends `days` days in a season.
    void passDays(const char* season, int days) {
        game.time.season = season;
        // The date is not advanced, so each call ends the same day. From the starting day 1 this
        // stays before the last theft on day 50, and no thief interferes.
        for (int n = 0; n < days; ++n) handleDayOver(game, game.time.day);
    }
};

TEST_F(DailyRulesTest, SpotsRegrowBySeasonAndCarryTheFraction) {
    corn() = ResourcePool{0, 0};  // circle 0.2
    // The season scales the spot's 0.2: spring by 5, summer by 1, autumn by a half, winter by 0.
    // Whole units move into the amount and the rest stays in count.
    passDays("spring", 1);
    EXPECT_EQ(corn().amount, 1);
    passDays("summer", 4);
    EXPECT_EQ(corn().amount, 1) << "0.8 of a unit waits";
    passDays("summer", 1);
    // The fifth summer day brings the waiting 0.8 up to a whole unit.
    EXPECT_EQ(corn().amount, 2);
    passDays("autumn", 1);
    EXPECT_EQ(corn().amount, 2);
    EXPECT_NEAR(corn().count, 0.1, 1e-9);
    passDays("winter", 30);
    EXPECT_EQ(corn().amount, 2);
    EXPECT_NEAR(corn().count, 0.1, 1e-9);
    passDays("spring", 1);
    // Spring adds exactly 1, so the 0.1 left from autumn is still there after 30 idle winter days.
    EXPECT_EQ(corn().amount, 3);
    EXPECT_NEAR(corn().count, 0.1, 1e-9) << "the fraction carries across seasons";
}

TEST_F(DailyRulesTest, OnlySpotsOfThePlaceRowRegrow) {
    PlaceState& town = game.place.places.at("town");
    (*town.resource)["gone"] = ResourcePool{4, 0.5};  // a spot the data no longer has
    // An emptied monster pool shows regrowth more clearly than a full one: any gain would lift it
    // from 0.
    town.mst->at("wolf") = ResourcePool{0, 0};
    passDays("spring", 3);
    EXPECT_EQ(town.resource->at("gone"), (ResourcePool{4, 0.5}));
    EXPECT_EQ(town.mst->at("wolf"), (ResourcePool{0, 0})) << "monsters do not regrow";
    EXPECT_EQ(town.resource->at("corn").amount, 15 + 3) << "no upper bound";
}

TEST_F(DailyRulesTest, TheMarketDrawsDifferentUntypedTraders) {
    std::set<std::size_t> counts;
    std::set<std::string> seen;
    // Enough days for each possible number of offers and each eligible trader to turn up, so the
    // sets below can be compared exactly.
    for (int day = 0; day < 300; ++day) {
        passDays("autumn", 1);
        counts.insert(game.trade.size());
        std::set<std::string> today;
        for (const TradeOffer& offer : game.trade) {
            // The insert reports false for a key already in the set, which catches a trader drawn
            // twice on the same day.
            EXPECT_TRUE(today.insert(offer.trade).second) << "never twice on one day";
            seen.insert(offer.trade);
            EXPECT_EQ(offer.max, offer.trade == "gold" ? 200 : offer.trade == "winterWood" ? 50 : 40);
        }
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_EQ(seen, (std::set<std::string>{"wood", "iron", "part", "winterWood", "gold"}))
        << "winter rows in autumn too, typed rows never";
}

TEST_F(DailyRulesTest, BeaconsBringMoreTradersAndBiggerStocks) {
    for (const char* key :
         {"beacon", "beacon_2", "beaconMax_1", "beaconMax_2", "beaconMax_3", "beaconMax_4"}) {
        learnScience(game, key);
    }
    std::set<std::size_t> counts;
    for (int day = 0; day < 200; ++day) {
        passDays("autumn", 1);
        counts.insert(game.trade.size());
        for (const TradeOffer& offer : game.trade) {
            if (offer.trade == "wood") {
                EXPECT_EQ(offer.max, 120);
            }
        }
    }
    // With these six learned, the range of 1 to 3 offers moves up by two, and the wood stock grows
    // from 40 to 120.
    EXPECT_EQ(counts, (std::set<std::size_t>{3, 4, 5}));
}

TEST_F(DailyRulesTest, DungeonFloorsFadeUpToTheFirstGap) {
    game.dungeon.stairData = {{1, 3}, {2, 0}, {4, 7}};
    passDays("autumn", 1);
    // Floor 1 drops from 3 to 2 and floor 2 stays at 0 instead of going negative. Floor 3 is
    // missing, so floor 4 beyond it keeps its 7.
    EXPECT_EQ(game.dungeon.stairData, (std::map<int, double>{{1, 2}, {2, 0}, {4, 7}}));
}

TEST_F(DailyRulesTest, TheDiaryKeepsTenDays) {
    for (int day = 1; day <= 15; ++day)
        game.memory.push_back(MemoryEntry{"build", GameTime{day, 9, "autumn"}, {}});
    game.time.day = 15;
    handleDayOver(game, 15);
    // Entries dated before 15 - 10 = 5 go. Day 5 itself stays, which leaves days 5 to 15, eleven
    // entries.
    ASSERT_EQ(game.memory.size(), 11u);
    EXPECT_EQ(game.memory.front().time.day, 5);
}

TEST_F(DailyRulesTest, NoThiefBeforeTheDeadline) {
    // Being away with meat in the box means a thief would have something to take, so the unchanged
    // 100 shows that none came.
    game.place.curCity = "town";
    put("bigBox", "meat", 100);
    handleDayOver(game, 52);  // two days after the last one; the deadline is above 2
    EXPECT_EQ(game.robber.lastDate, 50);
    EXPECT_EQ(held("bigBox", "meat"), 100);
}

TEST_F(DailyRulesTest, TheThiefTrapCatchesTheThief) {
    game.building.at("trap").own = true;
    ASSERT_TRUE(addTrap(game, "meatTrap"));
    ASSERT_TRUE(addTrap(game, "antiRogue"));
    // The emptied slot 1 makes sure the search for the thief trap goes on past a gap and that the
    // trap keeps its slot number.
    clearProductItem(game, "trap", 1);  // the thief trap sits in slot 2, slot 1 is empty
    game.place.curCity = "town";
    put("bigBox", "meat", 100);
    handleDayOver(game, 100);
    const ProductSlot* slot = getProductItem(game, "trap", 2);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->over);
    EXPECT_EQ(slot->getKey, "humanMeat");
    EXPECT_EQ(slot->getValue, 2);
    EXPECT_EQ(game.building.at("trap").hint, true);
    // A caught thief still counts as a visit, so the wait for the next one starts from day 100.
    EXPECT_EQ(game.robber.lastDate, 100);
    EXPECT_TRUE(game.robber.stoled.empty());
    EXPECT_EQ(held("bigBox", "meat"), 100);
    EXPECT_FALSE(game.robber.waiting);
}

TEST_F(DailyRulesTest, AThiefWaitsAtHomeAndStealsNothing) {
    put("bigBox", "meat", 100);
    handleDayOver(game, 100);
    // The same day and the same meat as in the trap test, but with the player at home: the thief
    // is only marked as waiting.
    EXPECT_TRUE(game.robber.waiting);
    EXPECT_TRUE(game.robber.stoled.empty());
    EXPECT_EQ(held("bigBox", "meat"), 100);
}

TEST_F(DailyRulesTest, AThiefTakesFoodAndMaterialsWhileThePlayerIsAway) {
    game.place.curCity = "town";
    put("bigBox", "meat", 100);
    put("bigBox", "wood", 1);
    put("bigBox", "axe", 1);
    put("cooker", "stew", 4);
    put("marshGasTank", "shit", 9);
    // A full copy taken before the theft lets the test work out the loss from the boxes themselves
    // and compare it with the loot the game recorded.
    const GameSave before = game;
    handleDayOver(game, 100);
    RequireList gone;
    // The comparison depends on order, so the boxes are walked in the order in which the loot is
    // recorded, stack by stack.
    for (const char* box : {"bigBox", "cooker", "well", "marshGasTank"}) {
        for (const ItemStack& stack : before.box.at(box).things) {
            const double left = held(box, stack.key);
            if (left < stack.amount) gone.push_back({stack.key, stack.amount - left});
        }
    }
    EXPECT_EQ(game.robber.stoled, gone);
    EXPECT_EQ(game.robber.stoledAll, gone);
    // The draw for a stack of 1 is 2 x 1 x (0.5 + U), at least 1, and is cut to what the stack
    // holds.
    EXPECT_EQ(held("bigBox", "wood"), 0) << "a stack of 1 loses at most 1, here all";
    EXPECT_EQ(held("bigBox", "axe"), 1) << "tools are not taken";
    const double meat = staticData::amountOf(game.robber.stoled, "meat");
    EXPECT_GE(meat, 10);  // round(2 x sqrt(100) x (0.5 + U))
    EXPECT_LE(meat, 30);
    EXPECT_FALSE(game.robber.waiting);

    // Setting the last visit back makes a thief due again on day 101, just one day after the theft
    // above.
    game.robber.lastDate = 0;
    handleDayOver(game, 101);
    EXPECT_GT(staticData::amountOf(game.robber.stoled, "meat"), meat) << "two thefts add up";
    EXPECT_EQ(game.robber.stoled, game.robber.stoledAll);
}

TEST_F(DailyRulesTest, TwoStacksOfOneItemLoseWhatTheLootRecords) {
    game.place.curCity = "town";
    put("bigBox", "meat", 1);
    put("bigBox", "wood", 5);
    put("bigBox", "meat", 100);
    // Adds up each stack of the key, since meat lies in two separate stacks here.
    auto total = [this](const char* key) {
        double sum = 0;
        for (const ItemStack& stack : game.box.at("bigBox").things)
            if (stack.key == key) sum += stack.amount;
        return sum;
    };
    handleDayOver(game, 100);
    const double meat = staticData::amountOf(game.robber.stoled, "meat");
    // The stack of 1 goes completely and the stack of 100 loses 10 to 30, so the loot holds 11 to
    // 31. Emptying the first stack also shifts the others while the theft goes on.
    EXPECT_GT(meat, 1) << "both stacks were drawn from";
    EXPECT_EQ(total("meat"), 101 - meat);
    EXPECT_EQ(total("wood") + staticData::amountOf(game.robber.stoled, "wood"), 5);
}

TEST_F(DailyRulesTest, ADrawThatRoundsToNothingLeavesNoTrace) {
    auto data = test::editableRegistry();
    // With a factor of 0.1 a stack of 1 gives between 0.05 and 0.15, which always rounds to 0.
    data->value.stole.stole = 0.1;
    useRegistry(data);
    game.place.curCity = "town";
    put("bigBox", "meat", 1);
    handleDayOver(game, 100);
    EXPECT_EQ(game.robber.lastDate, 100);
    // The visit is dated, but an amount of 0 must not appear in the loot as an entry.
    EXPECT_TRUE(game.robber.stoled.empty());
    EXPECT_EQ(held("bigBox", "meat"), 1);
}

}  // namespace
}  // namespace mdl
