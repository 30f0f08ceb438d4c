#pragma once
// What happens each time the clock passes midnight, in this order: gathering
// spots regrow by season, the diary forgets old days, the marsh-gas tank, the
// well and the traps produce, the market gets new traders, dungeon floors
// lose exploration, and a thief may come (caught by the thief trap, stealing
// from the home boxes while the player is away, or waiting at home).

#include "app/models/gameData/GameSave.h"

namespace mdl {

// Runs the daily rules for the day that ends (before the day number grows); the season they see
// is the clock's, i.e. the one the clock step started in.
void handleDayOver(GameSave& save, int day);

// Drops the diary entries older than ten days before `today` (the diary is in time order).
void dropOldMemory(GameSave& save, int today);

}  // namespace mdl
