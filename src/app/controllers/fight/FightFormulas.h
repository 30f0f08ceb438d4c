#pragma once
// The numbers of a fight as pure functions of a loadout, an enemy and the
// design tables: range and hit chance, the damage each side deals, the cost of
// one attack, the flee chance, the outcome rolls of a turn, the drain and the
// loot. Nothing here reads the game save or the clock, so a balance check can
// play whole fights over the real content:
//
//   Loadout hero;  hero.weapon = "spear";  hero.states["hp"] = {100};
//   FightEnemy wolf = *enemyOf(data, "skeleton", std::nullopt);
//   AttackPlan turn = planAttack(data, hero, wolf, rng);

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/fight/FightEnemy.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/Registry.h"
#include "app/models/tempData/TempData.h"
#include "engine/base/Random.h"

namespace ctr::fight {

// The item key of bare hands; its ITEM row carries the weapon columns like any weapon.
inline constexpr const char* kNoWeapon = staticData::itemKey::kNoWeapon;

// What the player brings to a fight.
struct Loadout {
    std::string weapon = kNoWeapon;                              // item key of the chosen weapon
    std::vector<std::string> worn;                               // item keys of the worn equipment
    std::map<std::string, int, std::less<>> skill;               // skill levels; absent is 0
    std::map<std::string, mdl::StateValue, std::less<>> states;  // hp, ps, san...; absent reads 100
    // Amounts of the first bag stacks of the items a fight counts: the weapon's ammunition
    // and `flyKnife` (thrown by `knifeStaff`, each adding 1 to its damage).
    std::map<std::string, double, std::less<>> held;
    mdt::ProfessionEffect profession;
    double runawayBuff = 1;  // the day part's flee factor; 1 inside the dungeon
};

// The whole number at or above; a value a rounding error (a billionth) above a whole number
// counts as it, so 10 x 1.1 stays 11 although the product is stored as 11.000...02.
double ceilWhole(double value);

// PREFIX `buff` of a key, 0 when absent.
double prefixBuff(const staticData::Registry& data, std::string_view key);
// SKILL `buff` of a key, 0 when absent.
double skillBuff(const staticData::Registry& data, std::string_view key);

// The ITEM row of the loadout's weapon; an empty row (no damage, no reach) when it has none.
const staticData::ItemRow& weaponRow(const staticData::Registry& data, const Loadout& hero);
// The damage type of a weapon: its `weaponType`, else `shoot` with a `bullet`, else `melee`.
std::string damageBuffType(const staticData::ItemRow& weapon);

// The hit chance of a turn and the range gap the fight screen shows.
struct RangeChance {
    double chance = 0;  // g / (20 + g) for the gap g: positive when the player reaches further
    double gap = 0;     // player range minus enemy range (the agile skill, agileInc, the agile prefix)
};
// The signed hit chance and the signed range gap of the loadout against the enemy.
RangeChance getChance(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy);

// Damage of the player's next hit, a whole number of at least 0 (morale 0 deals none).
double playerDamage(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy);
// Damage an enemy hit of that size deals the player after skill, armour, prefix and profession;
// a whole number of at least 0 (armour never turns a hit into healing).
double mstDamage(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy,
                 double damage);
// The cost of one attack: the weapon's state costs after the equipment discounts (halves up),
// plus one unit of its ammunition.
staticData::RequireList attackCost(const staticData::Registry& data, const Loadout& hero);
// The chance to flee, from 0 to 1.
double runChance(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy);

// The outcome rolls of one attack turn.
struct TurnRolls {
    bool hit = false;
    bool feared = false;
    bool frozen = false;
    bool blocked = false;
    bool enemyHits = false;
};
// Draws the rolls in their fixed order (hit, fear, freeze, block, enemy hit) from `rng`.
TurnRolls rollTurn(const staticData::Registry& data, const Loadout& hero, double chance, engine::Random& rng);

// What a hit of that damage drains into the player's states: every `dmgTo` of the weapon and
// the worn equipment adds buff x damage to its target; equal targets add up.
staticData::RequireList drainOf(const staticData::Registry& data, const Loadout& hero, double damage);

// The loot of a victory: the enemy's `reward`, one more of each `chanceGet` item drawn under its
// chance, then with a prefix set every amount x (1 + 0.45 per prefix), halves up.
staticData::RequireList lootList(const FightEnemy& enemy, engine::Random& rng);

// Everything one attack turn decides at its start, before any cost is paid.
struct AttackPlan {
    RangeChance chance;
    double playerDamage = 0;
    double enemyDamage = 0;
    staticData::RequireList cost;
    TurnRolls rolls;
    staticData::RequireList drain;  // empty on a miss
};
// Takes the numbers of a turn and draws its rolls.
AttackPlan planAttack(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy,
                      engine::Random& rng);

}  // namespace ctr::fight
