/*
 * Computes the numbers of a fight from the static data, a loadout and an enemy, without touching
 * the save. planAttack joins them into one turn: range chance, both damages, cost, dice and drain.
 * Chance enters only through the generator passed in, so the other results depend on their
 * arguments alone. Bonuses that are absent count as 0 and factors that are absent as 1, so a
 * missing column leaves a result unchanged.
 */
#include "app/controllers/fight/FightFormulas.h"

#include <algorithm>
#include <cmath>

#include "app/models/gameData/Draws.h"
#include "app/models/staticData/DesignKeys.h"

namespace ctr::fight {

namespace {

// The rounding error a product of design values may carry, relative to its size.
double slack(double value) {
    // The tolerance grows with the value but stays at least 1e-9, so that results near 0 are
    // covered as well.
    return 1e-9 * std::max(1.0, std::fabs(value));
}

// A player state's amount; a state the loadout lacks reads as full (100).
double stateOf(const Loadout& hero, std::string_view key) {
    auto found = hero.states.find(key);
    return found == hero.states.end() ? 100 : found->second.amount;
}

int levelOf(const Loadout& hero, std::string_view key) {
    auto found = hero.skill.find(key);
    return found == hero.skill.end() ? 0 : found->second;
}

double heldOf(const Loadout& hero, std::string_view key) {
    auto found = hero.held.find(key);
    return found == hero.held.end() ? 0 : found->second;
}

// The worn items that have an ITEM row.
template <class Fn>
void forWorn(const staticData::Registry& data, const Loadout& hero, Fn fn) {
    for (const std::string& key : hero.worn) {
        if (const staticData::ItemRow* row = data.item.find(key)) fn(*row);
    }
}

// A type other than these three has no column and gives nothing, which the callers count as no
// bonus.
std::optional<double> perType(const staticData::PerWeaponType& values, std::string_view type) {
    if (type == "melee") return values.melee;
    if (type == "shoot") return values.shoot;
    if (type == "magic") return values.magic;
    return std::nullopt;
}

void addDrain(staticData::RequireList& drain, const std::optional<staticData::DamageTo>& to, double damage) {
    if (!to || to->target.empty()) return;
    mdl::addTo(drain, {{to->target, to->buff * damage}});
}

}  // namespace

double ceilWhole(double value) {
    // Without the slack a product such as 1.1 x 50, stored as slightly more than 55, would round
    // up to 56. A real fraction still rounds up: 55.2 gives 56.
    return std::ceil(value - slack(value));
}

double prefixBuff(const staticData::Registry& data, std::string_view key) {
    const staticData::PrefixRow* row = data.prefix.find(key);
    return row ? row->buff.value_or(0) : 0;
}

double skillBuff(const staticData::Registry& data, std::string_view key) {
    const staticData::SkillRow* row = data.skill.find(key);
    return row ? row->buff.value_or(0) : 0;
}

const staticData::ItemRow& weaponRow(const staticData::Registry& data, const Loadout& hero) {
    // Static, so the returned reference stays valid; an unknown weapon key then acts as an item
    // with no damage, cost or effects.
    static const staticData::ItemRow none;
    const staticData::ItemRow* row = data.item.find(hero.weapon);
    return row ? *row : none;
}

// Picks the skill that strengthens a weapon. One without a type counts as shoot when it uses
// ammunition and as melee otherwise, but only for the skill: worn bonuses and enemy prefixes go by
// the stated type.
std::string damageBuffType(const staticData::ItemRow& weapon) {
    if (weapon.weaponType) return *weapon.weaponType;
    return weapon.bullet ? "shoot" : "melee";
}

RangeChance getChance(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy) {
    double mine = weaponRow(data, hero).range.value_or(0) + levelOf(hero, "agile") * skillBuff(data, "agile");
    forWorn(data, hero, [&](const staticData::ItemRow& item) { mine += item.agileInc.value_or(0); });
    double theirs = enemy.range;
    if (enemy.hasPrefix("agile")) theirs *= 1 + prefixBuff(data, "agile");
    const double g = std::fabs(mine - theirs);
    // The gap counts less and less and the chance never reaches 1: a gap of 5 gives 0.2, 20 gives
    // 0.5 and 80 gives 0.8. The sign tells who has the longer range, positive for the player.
    const double chance = g / (20 + g);
    return RangeChance{mine > theirs ? chance : -chance, mine - theirs};
}

double playerDamage(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy) {
    const staticData::ItemRow& weapon = weaponRow(data, hero);
    double base = weapon.damage.value_or(0);
    // A cursed weapon grows with the enemy's maximum health, not with what is left of it: 10
    // damage and a curse of 0.05 against 200 health make a base of 20.
    if (weapon.curse) base += enemy.maxHp * *weapon.curse;
    if (hero.weapon == staticData::itemKey::kKnifeStaff) base += heldOf(hero, staticData::itemKey::kFlyKnife);

    const std::string type = damageBuffType(weapon);
    const double skillBonus = skillBuff(data, type) * levelOf(hero, type);

    double equipBonus = 0;
    if (weapon.weaponType) {
        // The share of health lost: at 40 health it is 0.6, so an item worth 0.5 per full loss
        // adds 0.3. A loadout without that state counts as unhurt.
        const double lostHealth = (100 - stateOf(hero, "hp")) / 100;
        forWorn(data, hero, [&](const staticData::ItemRow& item) {
            equipBonus += perType(item.weaponMul, *weapon.weaponType).value_or(0);
            if (std::optional<double> perLost = perType(item.hpTo, *weapon.weaponType))
                equipBonus += *perLost * lostHealth;
        });
    }

    double malus = 0;
    // A weapon has one type, so at most one of these two prefixes weakens a blow.
    if (enemy.hasPrefix("magic") && weapon.weaponType == "magic") malus = -prefixBuff(data, "magic");
    if (enemy.hasPrefix("def") && weapon.weaponType == "melee") malus = -prefixBuff(data, "def");

    // Morale below 0 (before the states are clamped) must weaken, not break, the blow.
    const double morale = std::pow(std::max(stateOf(hero, "san"), 0.0) / 100, 0.3);
    // Bonuses of one kind add up and the kinds multiply: base 20, skill 0.3 and equipment 0.2 give
    // 31.2, so 32 at full morale. Morale 50 gives a factor of about 0.81, and morale 0 leaves no
    // damage.
    const double damage =
        base * (1 + skillBonus) * (1 + equipBonus) * (1 + malus) * (1 + hero.profession.damage) * morale;
    return std::max(0.0, ceilWhole(damage));
}

double mstDamage(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy,
                 double damage) {
    const int level = levelOf(hero, "def");
    double armour = 1;
    const double stamina = stateOf(hero, "ps");
    forWorn(data, hero, [&](const staticData::ItemRow& item) {
        armour *= item.dmgMul.value_or(1);
        // Much stamina may not turn armour into healing: the factor stops at 0.
        if (item.psToDef) armour *= std::max(0.0, 1 - *item.psToDef * stamina / 100);
    });
    const double prefixBonus = enemy.hasPrefix("atk") ? prefixBuff(data, "atk") : 0;
    // At level 0 both parts add up to exactly 1, so an unskilled player takes the full blow. With
    // a buff of 0.9, level 2 gives 0.7695 + 0.0417, about 0.81, and a blow of 20 becomes 17.
    const double skillFactor = std::pow(skillBuff(data, "def"), level) * 0.95 + 0.05 * 10 / (10 + level);
    const double result = damage * skillFactor * armour * (1 + prefixBonus) * (1 - hero.profession.injury);
    return std::max(0.0, ceilWhole(result));
}

staticData::RequireList attackCost(const staticData::Registry& data, const Loadout& hero) {
    const staticData::ItemRow& weapon = weaponRow(data, hero);
    staticData::RequireList cost = weapon.require.value_or(staticData::RequireList{});
    double discount = 1;
    forWorn(data, hero, [&](const staticData::ItemRow& item) {
        // Several items multiply instead of adding up: two of 0.2 leave 0.64 of the cost, so 10
        // becomes 6 after rounding.
        if (weapon.weaponType == "magic" && item.magicCostDec) discount *= 1 - *item.magicCostDec;
        if (weapon.weaponType == "melee" && item.meleeCostDec) discount *= 1 - *item.meleeCostDec;
    });
    for (staticData::Amount& entry : cost) entry.amount = mdl::roundHalfUp(entry.amount * discount);
    // Added after the discount, so worn items never reduce the one piece of ammunition.
    if (weapon.bullet) mdl::addTo(cost, {{*weapon.bullet, 1}});
    return cost;
}

double runChance(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy) {
    if (!enemy.chaseChance) return 1;
    double escape = 1;
    forWorn(data, hero, [&](const staticData::ItemRow& item) { escape *= item.runChanceMul.value_or(1); });
    // A chase chance of 0.6 halved by an item leaves 0.3, so 0.7 to escape, and a profession bonus
    // of 0.1 makes it 0.77. The floor at 0 comes before the flee buff and the cap at 1 after it,
    // so the buff cannot push the result past certainty.
    double r = (1 - *enemy.chaseChance * escape) * (1 + hero.profession.run);
    r = std::max(r, 0.0);
    return std::min(r * hero.runawayBuff, 1.0);
}

TurnRolls rollTurn(const staticData::Registry& data, const Loadout& hero, double chance,
                   engine::Random& rng) {
    const staticData::ItemRow& weapon = weaponRow(data, hero);
    double armourFreeze = 0, armourBlock = 0;
    forWorn(data, hero, [&](const staticData::ItemRow& item) {
        armourFreeze += item.frozenArm.value_or(0);
        armourBlock += item.block.value_or(0);
    });

    TurnRolls rolls;
    // One signed chance serves both sides. At -0.2 the player needs a roll above 0.2 while the
    // enemy needs one above -0.2; at +0.2 it is the other way round.
    rolls.hit = rng.real() > -chance;
    if (rolls.hit && weapon.fear) rolls.feared = rng.real() < *weapon.fear;
    if (rolls.hit && weapon.frozen) rolls.frozen = rng.real() < *weapon.frozen;
    // Armour gets its own try only when the weapon did not freeze, and unlike the weapon it needs
    // no hit. Blocking works likewise, except that the weapon blocks only after a miss.
    if (!rolls.frozen) rolls.frozen = rng.real() < armourFreeze;
    if (!rolls.hit && weapon.block) rolls.blocked = rng.real() < *weapon.block;
    if (!rolls.blocked) rolls.blocked = rng.real() < armourBlock;
    // The roll stands first in the condition, so it is drawn even when the enemy is already
    // stopped. Earlier draws depend on the results before them, so changing the order here changes
    // what a seeded generator yields.
    rolls.enemyHits = rng.real() > chance && !rolls.feared && !rolls.frozen && !rolls.blocked;
    return rolls;
}

staticData::RequireList drainOf(const staticData::Registry& data, const Loadout& hero, double damage) {
    staticData::RequireList drain;
    // The weapon and every worn item may each drain a state in proportion to the damage dealt: a
    // buff of 0.1 on 30 damage gives 3.
    addDrain(drain, weaponRow(data, hero).dmgTo, damage);
    forWorn(data, hero, [&](const staticData::ItemRow& item) { addDrain(drain, item.dmgTo, damage); });
    return drain;
}

staticData::RequireList lootList(const FightEnemy& enemy, engine::Random& rng) {
    staticData::RequireList loot = enemy.reward;
    for (const staticData::Amount& extra : enemy.chanceGet) {
        // Each entry is rolled by itself and adds one piece; it joins the list before the scaling
        // below and is multiplied with the rest.
        if (rng.real() < extra.amount) mdl::addTo(loot, {{extra.key, 1}});
    }
    if (enemy.prefix) {
        // Each prefix adds 45 percent: two of them turn 10 pieces into 19. An empty set gives a
        // factor of 1.
        const double mul = 1 + 0.45 * static_cast<double>(enemy.prefix->size());
        for (staticData::Amount& entry : loot) entry.amount = mdl::roundHalfUp(entry.amount * mul);
    }
    return loot;
}

AttackPlan planAttack(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy,
                      engine::Random& rng) {
    AttackPlan plan;
    plan.chance = getChance(data, hero, enemy);
    plan.playerDamage = playerDamage(data, hero, enemy);
    plan.enemyDamage = mstDamage(data, hero, enemy, enemy.damage);
    plan.cost = attackCost(data, hero);
    plan.rolls = rollTurn(data, hero, plan.chance.chance, rng);
    // Only a hit drains, although the damage is worked out for a miss too.
    if (plan.rolls.hit) plan.drain = drainOf(data, hero, plan.playerDamage);
    return plan;
}

}  // namespace ctr::fight
