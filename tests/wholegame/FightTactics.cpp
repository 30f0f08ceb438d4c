#include "wholegame/FightTactics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/controllers/fight/Fight.h"
#include "app/controllers/fight/FightInputs.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/tempData/TempData.h"
#include "wholegame/Pilot.h"
#include "wholegame/screens/FightHands.h"

namespace wholegame {

namespace {

// Turns the death risk looks ahead (a fight lasts some dozens at most).
constexpr int kRiskTurns = 60;
// Expected losses of health this close are the same to the weapon choice.
constexpr double kSameLoss = 0.5;

}  // namespace

FightTactics::FightTactics(Pilot& pilot) : pilot_(pilot) {}

void FightTactics::chooseWeapon() {
    ctr::fight::FightController* fights = ctr::fight::fights();
    FightHands screen;
    if (!fights || !screen.dialog() || !fights->enemy()) return;
    const ctr::fight::FightEnemy& enemy = *fights->enemy();
    // The expected health lost: turns to kill over the hit chance, each answered by the enemy's
    // blow with its own chance (the numbers the fight screen shows).
    auto expectedLoss = [&] {
        const ctr::fight::Loadout hero =
            ctr::fight::loadoutOf(pilot_.save(), pilot_.data(), mdt::data().professionEffect);
        const ctr::fight::RangeChance chance = fights->getChance();
        const double dealt = std::max(fights->getPlayerDamage(), 1.0);
        const double taken = ctr::fight::mstDamage(pilot_.data(), hero, enemy, enemy.damage);
        const double hit = chance.chance >= 0 ? 1 : 1 + chance.chance;
        const double struck = chance.chance > 0 ? 1 - chance.chance : 1;
        return (std::ceil(enemy.hp / dealt) / hit - 1) * struck * taken;
    };
    // The screen's arrows walk the cycle: to its start, then along it scoring each weapon. Of
    // those that promise the same loss the weakest is taken: a strike wears the weapon, and
    // the best are kept for the enemies that need them.
    for (int i = 0; i < 64 && fights->getCurWeapon().prev; ++i) {
        if (!screen.prev()) return;
    }
    int64_t best = fights->getCurWeapon().current;
    double bestLoss = -1;
    double bestDamage = 0;
    for (int i = 0; i < 64; ++i) {
        const staticData::ItemRow* row = pilot_.data().item.find(fights->getCurWeaponKey());
        const bool loaded = !row || !row->bullet || pilot_.bag(*row->bullet) > 0;
        const bool payable = mdl::checkRequire(pilot_.save(), fights->getRequire()) > 0;
        const double loss = expectedLoss();
        const double damage = fights->getPlayerDamage();
        const bool better = bestLoss < 0 || loss < bestLoss - kSameLoss ||
                            (loss <= bestLoss + kSameLoss && damage < bestDamage);
        if (loaded && payable && better) {
            bestLoss = loss;
            bestDamage = damage;
            best = fights->getCurWeapon().current;
        }
        const int64_t at = fights->getCurWeapon().current;
        if (!fights->getCurWeapon().next || !screen.next() || fights->getCurWeapon().current == at) break;
    }
    for (int i = 0; i < 64 && fights->getCurWeapon().current != best && fights->getCurWeapon().prev; ++i) {
        if (!screen.prev()) return;
    }
}

double FightTactics::deathRisk(bool fleeing, double landedShare) const {
    ctr::fight::FightController* fights = ctr::fight::fights();
    if (!fights || !fights->enemy()) return 0;
    const ctr::fight::FightEnemy& enemy = *fights->enemy();
    const ctr::fight::Loadout hero =
        ctr::fight::loadoutOf(pilot_.save(), pilot_.data(), mdt::data().professionEffect);
    const double strike = std::max(ctr::fight::mstDamage(pilot_.data(), hero, enemy, enemy.damage), 1.0);
    // Blows the hero can take: the one that brings health to 0 kills.
    const int blows = static_cast<int>(std::ceil(pilot_.state("hp") / strike));
    if (fleeing) return std::pow(1 - fights->getRunChance(), blows);
    const ctr::fight::RangeChance chance = fights->getChance();
    const double dealt = std::max(fights->getPlayerDamage(), 1.0);
    const int hits = static_cast<int>(std::ceil(std::max(enemy.hp, 0.0) / dealt));
    const double shown = chance.chance >= 0 ? 1 : 1 + chance.chance;
    const double hit = landedShare >= 0 ? std::min(shown, landedShare) : shown;
    const double struck = chance.chance > 0 ? 1 - chance.chance : 1;
    // The race turn by turn: the hero's hit (the last one wins before the enemy answers), then
    // the enemy's blow. at[h][b] is the chance of standing after h hits and b blows.
    std::vector<std::vector<double>> at(hits + 1, std::vector<double>(blows + 1, 0));
    at[0][0] = 1;
    double died = 0;
    for (int turn = 0; turn < kRiskTurns; ++turn) {
        std::vector<std::vector<double>> next(hits + 1, std::vector<double>(blows + 1, 0));
        for (int h = 0; h < hits; ++h) {
            for (int b = 0; b < blows; ++b) {
                const double here = at[h][b];
                if (here == 0) continue;
                for (const auto& [landed, share] : {std::pair{1, hit}, std::pair{0, 1 - hit}}) {
                    if (share == 0) continue;
                    if (h + landed >= hits) continue;  // won
                    const double go = here * share;
                    if (b + 1 >= blows) {
                        died += go * struck;
                    } else {
                        next[h + landed][b + 1] += go * struck;
                    }
                    next[h + landed][b] += go * (1 - struck);
                }
            }
        }
        at = std::move(next);
    }
    return std::clamp(died, 0.0, 1.0);
}

void FightTactics::fight() {
    chooseWeapon();
    if (ctr::fight::FightController* fights = ctr::fight::fights(); fights && fights->enemy()) {
        pilot_.note("  against " + fights->enemy()->key + " with " + fights->getCurWeaponKey() + " (" +
                    std::to_string(static_cast<int>(fights->getPlayerDamage())) + " a hit, chance " +
                    std::to_string(fights->getChance().chance).substr(0, 5) + ")");
    }
    // The strikes in a row that took no health off the enemy, and his health before the last.
    int misses = 0;
    double hpBefore = -1;
    bool fleeing = false;
    // Attacks refused in a row (no ammunition).
    int refusals = 0;
    for (int turn = 0; turn < 400; ++turn) {
        FightHands screen;
        ctr::fight::FightController* fights = ctr::fight::fights();
        if (!screen.dialog() || !fights || !fights->isFighting()) return;
        if (screen.turnPlaying()) {
            Pilot::advance(0.1);
            continue;
        }
        if (hpBefore >= 0 && fights->enemy() && !fleeing)
            misses = fights->enemy()->hp < hpBefore ? 0 : misses + 1;
        const double risk = deathRisk(false, landedShare(misses));
        // Blows that deal nothing (no morale left) never win: the hero gets away.
        fleeing = fights->getPlayerDamage() <= 0 || (risk > kFightRisk && deathRisk(true) < risk);
        hpBefore = fights->enemy() ? fights->enemy()->hp : 0;
        if (fleeing) {
            screen.run();
        } else if (screen.attack()) {
            refusals = 0;
        } else if (++refusals > kMostRefusals) {
            // No weapon held strikes: away, whatever the chance.
            pilot_.note("    no weapon strikes: run");
            screen.run();
        } else {
            // Refused (the ammunition ran out): the next weapon, bare hands at the end of the
            // arrows; the thief at home cannot be fled from.
            pilot_.note("    " + fights->getCurWeaponKey() + " refused");
            if (!screen.next()) screen.prev();
        }
        if (fleeing) pilot_.note("    flee at risk " + std::to_string(risk).substr(0, 5));
        Pilot::advance(0.1);
    }
    pilot_.fail("a fight never ended");
}

}  // namespace wholegame
