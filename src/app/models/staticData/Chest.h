#pragma once
// The dungeon bands of a floor and the loot of its chests.

#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/Registry.h"
#include "engine/base/Random.h"

namespace staticData {

// Passes a chest makes before it gives up drawing (see drawChest).
inline constexpr int kMaxChestPasses = 1000;

// The band key of a floor: ceil(floor / 10).
std::string bandOf(int floor);

// The band whose enemies a floor meets: its own band, else the next lower band with a
// row (floors beyond 100 use band "10"); null when no band at or below it has a row.
const DungeonBand* enemyBand(const Registry& data, int floor);

// The chest entries of a floor in draw order: its band down to band 1 (bands without a
// row skipped), each band's entries from its last to its first.
std::vector<const ChestEntry*> chestEntries(const Registry& data, int floor);

// A chest's loot, item -> amount. Passes over the entries, each item drawn `count`
// times at the entry's chance, repeat until a pass yields. Data whose chances make
// that unlikely or impossible would loop for ever: after kMaxChestPasses the chest
// gives one of the likeliest item instead (nothing when no entry names an item),
// and says so on the console.
RequireList drawChest(const Registry& data, int floor, engine::Random& random);

}  // namespace staticData
