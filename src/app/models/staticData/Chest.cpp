/*
 * A floor number becomes a ten-floor band, and the bands from there down to 1 supply the enemies
 * or the chest entries. drawChest() collects pointers to the entries once, rolls over them pass by
 * pass, and turns to likeliest() when the passes run out. The pointers lead into the registry,
 * which must stay unchanged while they are in use.
 */
#include "app/models/staticData/Chest.h"

#include "engine/base/Log.h"

namespace staticData {

namespace {

void addOne(RequireList& loot, const std::string& key) {
    for (Amount& entry : loot) {
        if (entry.key == key) {
            entry.amount += 1;
            return;
        }
    }
    loot.push_back(Amount{key, 1});
}

RequireList likeliest(const std::vector<const ChestEntry*>& entries) {
    const ChestEntry* best = nullptr;
    for (const ChestEntry* entry : entries) {
        // The strict comparison keeps the first entry on a tie, which is the one from the higher
        // band.
        if (!entry->things.empty() && (!best || entry->chance > best->chance)) best = entry;
    }
    if (!best) return {};
    return {Amount{best->things.front().key, 1}};
}

}  // namespace

std::string bandOf(int floor) {
    // Integer ceiling: floor 10 gives 19 / 10 = 1 and floor 11 gives 20 / 10 = 2. Floors of 0 or
    // less give band 0.
    int band = floor <= 0 ? 0 : (floor + 9) / 10;
    return std::to_string(band);
}

const DungeonBand* enemyBand(const Registry& data, int floor) {
    for (int band = floor <= 0 ? 0 : (floor + 9) / 10; band >= 1; --band) {
        if (const DungeonBand* row = data.dungeon.find(std::to_string(band))) return row;
    }
    return nullptr;
}

std::vector<const ChestEntry*> chestEntries(const Registry& data, int floor) {
    std::vector<const ChestEntry*> entries;
    for (int band = floor <= 0 ? 0 : (floor + 9) / 10; band >= 1; --band) {
        const DungeonBand* row = data.dungeon.find(std::to_string(band));
        if (!row) continue;
        for (auto it = row->reward.rbegin(); it != row->reward.rend(); ++it) entries.push_back(&*it);
    }
    return entries;
}

RequireList drawChest(const Registry& data, int floor, engine::Random& random) {
    std::vector<const ChestEntry*> entries = chestEntries(data, floor);
    for (int pass = 0; pass < kMaxChestPasses; ++pass) {
        RequireList loot;
        for (const ChestEntry* entry : entries) {
            for (const Amount& thing : entry->things) {
                // The amount is cut to a whole number of draws, each with its own roll: 2.7 gives
                // two, adding 0 to 2 of the item.
                for (int draw = 0; draw < static_cast<int>(thing.amount); ++draw) {
                    if (random.real() < entry->chance) addOne(loot, thing.key);
                }
            }
        }
        if (!loot.empty()) return loot;
    }
    engine::log::warn("dungeon: the chests of floor " + std::to_string(floor) + " yielded nothing in " +
                      std::to_string(kMaxChestPasses) + " passes; giving the likeliest item");
    return likeliest(entries);
}

}  // namespace staticData
