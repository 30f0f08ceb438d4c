#pragma once
// The parts of the whole-data check, one per family of tables, and the
// checks they share.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/staticData/Checker.h"
#include "app/models/staticData/Table.h"

namespace staticData {

void checkItems(Checker& check);      // ITEM, TYPE, upgrade kinds, the items rules name
void checkRecipes(Checker& check);    // MAKE, ALCHEMY, MAGIC, SCIENCE
void checkHome(Checker& check);       // COOK, CROP, ALCO, TRAP
void checkBuildings(Checker& check);  // BUILDING, BUILDING_UPDATE and the new-game presets
void checkWorld(Checker& check);      // PLACE, its links, TRADE
void checkStory(Checker& check);      // EVENT, MEMORY, GUIDE, ACHIEVEMENT
void checkFight(Checker& check);      // DUNGEON, MST, PREFIX, SKILL
void checkTexts(Checker& check);      // UI, VALUE, TIPS, STATE, TEMP, PROFESSION
void checkReach(Checker& check);      // every good reachable in a game and of some use

// The keys of a table in file order.
template <class Row>
std::vector<std::string> keysOf(const Table<Row>& table) {
    std::vector<std::string> keys;
    keys.reserve(table.size());
    for (const auto& entry : table) keys.push_back(entry.key);
    return keys;
}

// A sort list against its table: no key twice, every row listed, every listed key a row
// (a key of `rowless` may stand without one).
void checkSortList(Checker& check, std::string_view table, const std::vector<std::string>& rows,
                   const std::set<std::string, std::less<>>& rowless = {});

// Reports each group of keys that need one another, once, at its first key.
void reportCycles(Checker& check, std::string_view table, std::string_view field,
                  const std::vector<std::vector<std::string>>& cycles);

}  // namespace staticData
