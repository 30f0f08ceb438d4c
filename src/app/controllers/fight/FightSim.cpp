/*
 * Plays a whole fight in one loop on its own copies of the loadout and the enemy. Each turn checks
 * the cost, plans the attack from the states as they stand, then applies drain, cost, the player's
 * hit and the enemy's answer in that order. The states are clamped between these steps, so the
 * order changes the result. The caller's random generator is advanced by the rolls and, after a
 * win, by the loot.
 */
#include "app/controllers/fight/FightSim.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/models/gameData/Requirements.h"

namespace ctr::fight {

namespace {

// Adds a missing state at 100 before returning it, so that a change to an absent state starts from
// the value the formulas read for it.
mdl::StateValue& stateOf(Loadout& hero, const std::string& key) {
    auto found = hero.states.find(key);
    if (found == hero.states.end())
        found = hero.states.emplace(key, mdl::StateValue{100, std::nullopt}).first;
    return found->second;
}

double healthOf(Loadout& hero) {
    return stateOf(hero, "hp").amount;
}

// Whether the cost can be paid once: every state and every held item covers its entry.
bool canPay(const staticData::Registry& data, Loadout& hero, const staticData::RequireList& cost) {
    for (const staticData::Amount& entry : cost) {
        // Entries of zero or less need nothing in stock, and skipping them also keeps the division
        // below away from zero.
        if (entry.amount <= 0) continue;
        const double have =
            data.isStateKey(entry.key) ? stateOf(hero, entry.key).amount : hero.held[entry.key];
        // Holding 7 against a cost of 8 gives floor(0.875) = 0, so the attack cannot be paid;
        // holding exactly 8 gives 1 and passes.
        if (std::floor(have / entry.amount) < 1) return false;
    }
    return true;
}

// The game save's clamping of the states: morale, health, hunger and thirst stop at 0, and
// stamina below 0 costs health.
void clampStates(const staticData::Registry& data, Loadout& hero) {
    for (auto& [key, state] : hero.states) state.amount = std::min(state.amount, mdl::stateMax(state));
    mdl::StateValue& ps = stateOf(hero, "ps");
    if (ps.amount < 0) {
        // The amount is negative here, so adding the product lowers health: stamina at -5 with a
        // factor of 2 takes 10. This must come before the loop below, which stops health at 0.
        stateOf(hero, "hp").amount += ps.amount * data.value.player.hpDecByPs.value_or(0);
        ps.amount = 0;
    }
    for (const char* key : {"san", "hp", "full", "moist"}) {
        if (auto found = hero.states.find(key); found != hero.states.end())
            found->second.amount = std::max(found->second.amount, 0.0);
    }
}

void pay(const staticData::Registry& data, Loadout& hero, const staticData::RequireList& cost) {
    for (const staticData::Amount& entry : cost) {
        if (data.isStateKey(entry.key)) {
            stateOf(hero, entry.key).amount -= entry.amount;
        } else {
            hero.held[entry.key] -= entry.amount;
        }
    }
}

}  // namespace

SimResult simulateFight(const staticData::Registry& data, Loadout hero, FightEnemy enemy, engine::Random& rng,
                        int maxTurns) {
    SimResult result;
    while (result.turns < maxTurns) {
        const staticData::RequireList cost = attackCost(data, hero);
        if (!canPay(data, hero, cost)) {
            result.end = SimEnd::stuck;
            break;
        }
        const AttackPlan turn = planAttack(data, hero, enemy, rng);
        ++result.turns;
        for (const staticData::Amount& gain : turn.drain) stateOf(hero, gain.key).amount += gain.amount;
        // Clamping before the cost is paid means drain above the maximum is lost: a state at 90 of
        // 100 that gains 30 and pays 20 ends at 80, not 100.
        clampStates(data, hero);
        pay(data, hero, turn.cost);
        clampStates(data, hero);
        if (turn.rolls.hit) enemy.hp -= turn.playerDamage;
        if (enemy.hp <= 0) {
            // A fallen enemy does not answer, but the cost was already paid, so the player can
            // still die of the winning blow. Loot is drawn only for a real win.
            result.end = healthOf(hero) <= 0 ? SimEnd::lost : SimEnd::won;
            if (result.end == SimEnd::won) result.loot = lootList(enemy, rng);
            break;
        }
        if (turn.rolls.enemyHits) stateOf(hero, "hp").amount -= turn.enemyDamage;
        clampStates(data, hero);
        if (healthOf(hero) <= 0) {
            result.end = SimEnd::lost;
            break;
        }
    }
    // Reaching the turn limit leaves the loop without setting an end, so the result keeps its
    // default, undecided.
    result.hero = std::move(hero);
    result.enemyHp = enemy.hp;
    return result;
}

}  // namespace ctr::fight
