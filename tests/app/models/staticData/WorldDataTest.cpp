// Design constraints of the world content that the tutorial and the fire
// pit's screens rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "DataHelpers.h"

namespace staticData {
namespace {

const Registry& data() {
    return *test::shipped().registry;
}

std::vector<std::string> spotKeys(const char* place) {
    std::vector<std::string> keys;
    for (const Spot& spot : data().place.find(place)->resource) keys.push_back(spot.key);
    return keys;
}

// Whether the event is offered only after `map_1`, which the tutorial never reaches: its
// prerequisites lead there.
bool waitsForTheMap(const std::string& key) {
    std::set<std::string> seen;
    for (const EventRow* row = data().event.find(key); row && row->event;
         row = data().event.find(*row->event)) {
        if (*row->event == "map_1") return true;
        if (!seen.insert(*row->event).second) return false;
    }
    return false;
}

// The tutorial points at list rows by position: forest's first spot is the herb patch
// (its person comes first), river has no people while it runs and its first row is the
// brook. Whoever else stands there shows up only after the tutorial.
TEST(WorldData, TheTutorialFindsItsRows) {
    const PlaceRow& forest = *data().place.find("forest");
    const std::vector<std::string> tramps{"tramp", "tramp_1", "tramp_11", "tramp_2", "tramp_3"};
    ASSERT_GE(forest.event.size(), tramps.size());
    EXPECT_TRUE(std::equal(tramps.begin(), tramps.end(), forest.event.begin()));
    for (const char* place : {"forest", "river"}) {
        for (const std::string& key : data().place.find(place)->event) {
            if (std::find(tramps.begin(), tramps.end(), key) == tramps.end()) {
                EXPECT_TRUE(waitsForTheMap(key))
                    << key << " at " << place << " would show during the tutorial";
            }
        }
    }
    ASSERT_GE(forest.resource.size(), 2u);
    EXPECT_EQ(forest.resource[0].key, "herbCluster");
    EXPECT_EQ(amountOf(forest.resource[0].things, "herb"), 1);
    auto forestSpots = spotKeys("forest");
    EXPECT_NE(std::find(forestSpots.begin(), forestSpots.end(), "tree"), forestSpots.end());
    const PlaceRow& river = *data().place.find("river");
    ASSERT_FALSE(river.resource.empty());
    EXPECT_EQ(river.resource[0].key, "brook");
    EXPECT_GT(amountOf(river.resource[0].things, "water"), 0);
    for (const char* place : {"forest", "river"}) {
        const Availability& open = data().place.find(place)->available;
        EXPECT_FALSE(open.science || open.requireEvent || open.requireQuest || open.building) << place;
    }
    const auto& town = data().place.find("town")->event;
    EXPECT_NE(std::find(town.begin(), town.end(), "map_1"), town.end());
}

// The fire pit's table: every pair differs, only carrot and fruit share two rows, water
// is the most used ingredient, and eleven dishes feed other dishes.
TEST(WorldData, CookTableKeepsItsCounts) {
    std::map<std::string, int> uses;
    std::map<std::set<std::string>, int> pairs;
    std::set<std::string> dishes;
    for (const CookRow& row : data().cook) dishes.insert(row.name);
    std::set<std::string> dishIngredients;
    for (const CookRow& row : data().cook) {
        ASSERT_TRUE(row.require && row.require->size() == 2) << row.name;
        const std::string& a = (*row.require)[0];
        const std::string& b = (*row.require)[1];
        EXPECT_NE(a, b) << row.name;
        ++pairs[{a, b}];
        for (const std::string& ingredient : {a, b}) {
            ++uses[ingredient];
            if (dishes.count(ingredient)) dishIngredients.insert(ingredient);
        }
    }
    for (const auto& [pair, count] : pairs) {
        bool shared = pair == std::set<std::string>{"carrot", "fruit"};
        EXPECT_EQ(count, shared ? 2 : 1) << *pair.begin() << " + " << *pair.rbegin();
    }
    EXPECT_EQ(uses["water"], 16);
    EXPECT_EQ(uses["meat"], 8);
    EXPECT_EQ(uses["fruit"], 7);
    EXPECT_EQ(uses["alco"], 7);
    for (const auto& [ingredient, count] : uses) {
        bool named =
            ingredient == "water" || ingredient == "meat" || ingredient == "fruit" || ingredient == "alco";
        if (!named) {
            EXPECT_LT(count, 7) << ingredient;
        }
    }
    EXPECT_EQ(dishIngredients, (std::set<std::string>{"jam", "bread", "bakeWing", "barbecue",
                                                      "fullFamilyTong", "juice", "coffee", "flowerTea",
                                                      "hotWater", "dragonBoneSoap", "dragonScaleSoap"}));
}

// The fire camp's elder drops the token the ice camp's quests want, and the hidden bag
// science comes with an item the world holds.
TEST(WorldData, CampTokensAndTheHiddenScienceHaveSources) {
    bool fireToken = false;
    for (const auto& [monster, entry] : data().place.find("fire")->mst) {
        const MstRow* row = data().mst.find(monster);
        fireToken = fireToken || (row && amountOf(row->reward, "fireGet") > 0);
    }
    EXPECT_TRUE(fireToken);
    bool granted = false;
    for (const auto& [key, row] : data().item) {
        if (row.type == "shopscience" && row.require && amountOf(*row.require, "bagSize_1") > 0)
            granted = true;
    }
    EXPECT_TRUE(granted);
}

}  // namespace
}  // namespace staticData
