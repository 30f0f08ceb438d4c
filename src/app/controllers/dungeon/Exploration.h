#pragma once
// How explored the dungeon floors are and what a search may find there: the
// chances of a battle and of a chest, which worn equipment and the floor's
// exploration degree change. Floors grow emptier the more they are explored.

#include <string>

#include "app/models/gameData/GameSave.h"

namespace ctr::dungeon {

// Base chances of a search, before equipment and exploration.
inline constexpr double kBattleChance = 0.5;
inline constexpr double kRewardChance = 0.4;
// Chance that a newly uncovered battle attacks at once.
inline constexpr double kBattleNowChance = 0.5;
// Game hours of one search.
inline constexpr double kStepTime = 2;
// The floor holding the final boss until the game is finished.
inline constexpr int kBossFloor = 100;

// The exploration degree of a floor (0 when never explored).
double explorationOf(const mdl::GameSave& save, int floor);
// Adds to the current floor's exploration degree and dispatches `onDungeonData`.
void discoverInc(mdl::GameSave& save, double amount);

// The chance that a search on the current floor meets a battle:
// (1 - (1 - 0.5) x m) x (1 - e / 45), m the product of the worn items' `battleChanceMul`, kept in 0..1.
double getBattleChance(const mdl::GameSave& save);
// The same for a chest, with 0.4 and `rewardChanceMul`.
double getRewardChance(const mdl::GameSave& save);

// Whether the final game was won (stairs down and key tests then apply on floor 100 too).
bool isGameFinished(const mdl::GameSave& save);

}  // namespace ctr::dungeon
