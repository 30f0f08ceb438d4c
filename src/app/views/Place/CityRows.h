#pragma once
// What the place screen lists at a place now, row by row, in the order players and the tutorial
// rely on: the way down into the dungeon, the people (or one line saying they are away), the
// gathering spots, the scavenging and the enemies; the market lists today's traders instead.

#include <optional>
#include <string>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace views {

// One row of the place screen: its kind ("dungeon", "event", "resource", "collect", "mst",
// "market", or "away" for the line shown while the people rest) and the key it acts on.
struct CityRow {
    std::string type;
    std::optional<std::string> key;

    bool operator==(const CityRow&) const = default;
};

// The rows of the place, read from the save and the design data.
std::vector<CityRow> cityRows(const mdl::GameSave& save, const std::string& place);

}  // namespace views
