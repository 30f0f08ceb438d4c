// Dungeon bands by floor and chest loot.

#include <gtest/gtest.h>

#include <set>

#include "DataHelpers.h"
#include "app/models/staticData/Chest.h"

namespace staticData {
namespace {

// The registry belongs to the shared result that shipped() keeps for the whole run, so the
// reference stays valid. It is dereferenced without a check, so these tests need a load that
// produced a registry.
const Registry& data() {
    return *test::shipped().registry;
}

// The first item of each chest entry of a floor, in draw order.
std::vector<std::string> drawOrder(const Registry& registry, int floor) {
    std::vector<std::string> keys;
    // front() requires at least one item in each entry. Keeping only that first key is enough to
    // tell entries apart and check their order.
    for (const ChestEntry* entry : chestEntries(registry, floor)) keys.push_back(entry->things.front().key);
    return keys;
}

TEST(Chest, BandsOfAFloor) {
    EXPECT_EQ(bandOf(1), "1");
    EXPECT_EQ(bandOf(10), "1");
    // A band spans ten floors and closes on the multiple of ten: 91 to 100 give "10", and 101
    // opens "11".
    EXPECT_EQ(bandOf(95), "10");
    EXPECT_EQ(bandOf(100), "10");
    EXPECT_EQ(bandOf(101), "11");
    // Floor 101 computes band "11", yet the lookup falls back to row "10", the deepest one
    // shipped. Floor 0 lies below the first band and finds no row.
    EXPECT_EQ(enemyBand(data(), 101), data().dungeon.find("10"));
    EXPECT_EQ(enemyBand(data(), 15), data().dungeon.find("2"));
    EXPECT_EQ(enemyBand(data(), 0), nullptr);
}

TEST(Chest, EntriesRunFromTheFloorsBandDown) {
    EXPECT_EQ(drawOrder(data(), 1),
              (std::vector<std::string>{"humanMeat", "gold", "psPotion", "hpPotion", "beer", "bread", "staff",
                                        "teethAxe", "iceBumb"}));
    auto floor15 = drawOrder(data(), 15);
    // Floor 15 is in band 2, whose four entries come first. The nine entries of band 1 follow, so
    // index 4 is humanMeat again.
    ASSERT_EQ(floor15.size(), 4u + 9u);
    EXPECT_EQ(std::vector<std::string>(floor15.begin(), floor15.begin() + 4),
              (std::vector<std::string>{"gold", "gem", "crystal", "dust"}));
    EXPECT_EQ(floor15[4], "humanMeat");
    EXPECT_EQ(chestEntries(data(), 101).size(), chestEntries(data(), 100).size());
}

TEST(Chest, LootIsNeverEmptyAndNamesOnlyEntryItems) {
    engine::Random random(7);
    for (int floor : {1, 15, 55, 100}) {
        RequireList loot = drawChest(data(), floor, random);
        EXPECT_FALSE(loot.empty()) << floor;
        std::set<std::string> allowed;
        for (const ChestEntry* entry : chestEntries(data(), floor)) {
            for (const Amount& thing : entry->things) allowed.insert(thing.key);
        }
        for (const Amount& entry : loot) EXPECT_TRUE(allowed.count(entry.key)) << entry.key;
    }
}

TEST(Chest, DataThatCannotYieldEndsTheDraw) {
    Registry barren;
    // Both entries carry 0 as their second value. Floor 3 reads band "1", and the draw still ends
    // with the last entry, one gem, instead of returning nothing.
    barren.dungeon.add("1", DungeonBand{{}, {ChestEntry{{{"gold", 5}}, 0}, ChestEntry{{{"gem", 1}}, 0}}});
    engine::Random random(1);
    EXPECT_EQ(drawChest(barren, 3, random), (RequireList{{"gem", 1}}));
    Registry empty;
    // With no chest entries at all there is nothing to fall back on, so this is the case where
    // loot may be empty.
    empty.dungeon.add("1", DungeonBand{});
    EXPECT_TRUE(drawChest(empty, 1, random).empty());
}

}  // namespace
}  // namespace staticData
