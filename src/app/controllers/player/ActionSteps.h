#pragma once
// Steps the home and field actions share once their hours have passed: telling
// the screens what changed, naming items in diary lines and asking for a save.

#include <string_view>

#include "app/models/gameData/GameSave.h"

namespace ctr::player {

// Dispatches `onItemChange`, `onBuildData` and `onPlayerData`: boxes, buildings and
// states may all have changed, and every open screen redraws from them.
void dispatchChanges();

// A diary argument naming an item: its ITEM name in three languages, or the key itself
// when the row has none (the line still tells what it was about).
mdl::MemoryArg itemNameArg(std::string_view key);

}  // namespace ctr::player
