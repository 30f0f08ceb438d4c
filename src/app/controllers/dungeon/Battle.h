#pragma once
// Dungeon fights: the enemy a floor's band sends, the elite prefixes that grow
// with the floor's place in its band, and the fight itself, which costs no time
// and whose victory explores the floor and, against the final boss, ends the game.

#include <optional>
#include <string>

#include "app/models/gameData/GameSave.h"

namespace ctr::dungeon {

// The final boss: met on floor 100 in every fight, never above it.
inline constexpr const char* kFinalBoss = "Patriarchs";

// The enemy of a fight on the floor: on floor 100 the final boss without a draw; elsewhere one
// weighted draw (a real) over the enemies of the floor's band (the next lower band with a row when
// it has none), leaving the boss out below floor 100. Nothing when no band serves.
std::optional<std::string> chooseEnemy(int floor);

// The prefixes of a fight on the floor: one real u, then n = ceil(u x ((floor mod 10) / 10) x 3)
// uniform draws (a real each) over the PREFIX keys; a key drawn twice counts once.
mdl::KeySet drawPrefixes(int floor);

// Starts a fight on the current floor through the fight controller. After a win the floor's
// exploration rises by 1 (`onDungeonData`); then beating the final boss of an unfinished game runs
// the ending, any other win opens the loot dialog with no title. A flight or a death does nothing.
void getDungeonBattle();

}  // namespace ctr::dungeon
