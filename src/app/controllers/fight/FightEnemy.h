#pragma once
// The enemy of a fight: a copy of its MST row raised by its elite prefixes,
// with the health it has left. Built here so the controller and a balance
// simulation start every enemy the same way.

#include <optional>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"
#include "app/util/LangText.h"

namespace ctr::fight {

// The running fight's enemy (`mst`): the MST columns the fight reads, its key, its prefixes
// and its current health.
struct FightEnemy {
    std::string key;
    lang::LangText name;
    double maxHp = 0;  // already raised by `hpMul` and the `fat` prefix
    double damage = 0;
    double range = 0;
    std::optional<double> chaseChance;  // absent: fleeing always succeeds
    staticData::RequireList reward;
    staticData::RequireList chanceGet;  // item -> chance of one more
    std::optional<double> hpMul;
    bool finalboss = false;
    // Absent for fights started without prefixes (their loot is never rescaled); empty for
    // ambush, quest and thief fights.
    std::optional<mdl::KeySet> prefix;
    double hp = 0;  // falls by each hit; may go below 0

    // Whether the prefix set holds the key.
    bool hasPrefix(std::string_view key) const { return prefix && prefix->contains(key); }
};

// The enemy of an MST key with its prefixes: `hpMul` and then `fat` raise its health (`fat`
// rounded up: 46 becomes 65), and it starts at full health. Nothing for a key without a row.
std::optional<FightEnemy> enemyOf(const staticData::Registry& data, const std::string& key,
                                  std::optional<mdl::KeySet> prefix);

// A prepared record made ready to fight: the prefixes stored, `hpMul` and `fat` applied,
// full health.
FightEnemy prepareEnemy(const staticData::Registry& data, FightEnemy enemy,
                        std::optional<mdl::KeySet> prefix);

// The thief waiting at home on a game day: `_robber` with maxHp + hpinc x day and
// damage + dmginc x day (VALUE STOLE). Nothing when the data has no `_robber` row.
std::optional<FightEnemy> robberOf(const staticData::Registry& data, int day);

}  // namespace ctr::fight
