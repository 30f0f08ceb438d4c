#pragma once
// A whole fight played on the formulas alone, with no screen, clock or game
// save: the player attacks every turn until one side falls, so a balance check
// can play many fights of a loadout against an enemy:
//
//   engine::Random rng(seed);
//   SimResult r = simulateFight(staticData::get(), hero, *enemyOf(data, "griffin", std::nullopt), rng);
//   if (r.end == SimEnd::won) ++wins;

#include "app/controllers/fight/FightEnemy.h"
#include "app/controllers/fight/FightFormulas.h"

namespace ctr::fight {

// How a simulated fight ended.
enum class SimEnd {
    won,        // the enemy fell and the player lived through the turn's cost
    lost,       // the player's health reached 0
    stuck,      // the next attack could not be paid (states or ammunition short)
    undecided,  // the turn limit was reached first
};

// The outcome of a simulated fight.
struct SimResult {
    SimEnd end = SimEnd::undecided;
    int turns = 0;                 // attack turns played
    Loadout hero;                  // the loadout afterwards: states and ammunition left
    double enemyHp = 0;            // the enemy's health afterwards
    staticData::RequireList loot;  // the loot list of a win; empty otherwise
};

// Plays attack turns as the fight controller does (costs, drain, the enemy's answer, death by
// the winning blow's cost) until the fight ends or `maxTurns` have been played. Weapons do not
// wear here and the player never flees.
SimResult simulateFight(const staticData::Registry& data, Loadout hero, FightEnemy enemy, engine::Random& rng,
                        int maxTurns = 1000);

}  // namespace ctr::fight
