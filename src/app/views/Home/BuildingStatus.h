#pragma once
// What a home tile shows of a building: whether it is owned, can be built now
// or waits for the building it depends on.
// The build list asks the same question to choose its rows.

#include <string>

#include "app/models/gameData/GameSave.h"

namespace views {

// A building's standing in the game save, as tiles and the build list see it.
enum class BuildingStatus {
    Locked = -1,    // its prerequisite is not owned yet
    Buildable = 0,  // not owned; no prerequisite, none recorded, or it is owned
    Owned = 1,      // built
};

// The status of a BUILDING key; a key without a row counts as locked.
BuildingStatus buildingStatus(const mdl::GameSave& save, const std::string& key);

}  // namespace views
