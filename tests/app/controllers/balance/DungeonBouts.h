#pragma once
// Many seeded dungeon fights of one loadout over the shipped content: the
// enemy and its prefixes drawn as the dungeon draws them, the weapon chosen
// as a player would from the numbers the fight screen shows, the fight played
// by the fight simulation. Used by the balance check of the bands.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/controllers/fight/FightFormulas.h"
#include "app/models/staticData/Registry.h"

namespace balance_test {

// The shipped design registry read from res/ (once per process), put in place as the rules'
// registry on every call: the dungeon's draws read it there, and other tests install their own.
const staticData::Registry& shippedData();

// What the hero brings at a stage: the two weapons to choose from and the rest of the loadout
// (worn gear, skill levels, states at the start, ammunition).
struct Stage {
    std::string blade;
    std::string ranged;
    ctr::fight::Loadout rest;  // its `weapon` is set per fight
};

// The weapon of the stage a player picks against this enemy: the one whose shown numbers
// (hit chance, damage both ways) promise the smaller expected health loss.
std::string chooseWeapon(const staticData::Registry& data, const Stage& stage,
                         const ctr::fight::FightEnemy& enemy);

// Wins and fights of one enemy key (or of a whole band).
struct Tally {
    int fights = 0;
    int wins = 0;
    double healthLost = 0;  // summed over the wins

    double rate() const { return fights ? static_cast<double>(wins) / fights : 0; }
    double meanLoss() const { return wins ? healthLost / wins : 0; }
};

// The outcome of a run of fights: by enemy key, and over the common enemies (band weight above
// `kCommonWeight`) and the rare ones.
struct BandRun {
    std::map<std::string, Tally> byEnemy;
    Tally common;
    Tally rare;
};

// Band weights above this make an enemy common; the rest are the band's rare bosses.
inline constexpr double kCommonWeight = 2;

// The floors of a band below the final boss's: 10 x (band - 1) + 1 .. 10 x band, without 100.
std::vector<int> bandFloors(int band);

// Plays `fights` dungeon fights cycling through the floors (the final boss alone on floor 100),
// each with its own seeded draw of enemy, prefixes and rolls, and tallies them; an enemy's
// weight is the one of its floor's band.
BandRun runFloors(const std::vector<int>& floors, const Stage& stage, int fights, uint64_t seed);

}  // namespace balance_test
