/*
 * Plays dungeon fights in a loop and sorts their results into tallies. Each bout reseeds the
 * shared engine, draws an enemy and its prefixes, compares the two weapons by expected health loss
 * and hands the better one to the simulation. The registry must be installed before the first
 * draw, because the dungeon's draw functions take only a floor. Since every bout sets its own
 * seeds, its result doesn't depend on the bouts before it.
 */
#include "app/controllers/balance/DungeonBouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/fight/FightEnemy.h"
#include "app/controllers/fight/FightSim.h"
#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/Chest.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Random.h"

namespace balance_test {

namespace {

using ctr::fight::FightEnemy;
using ctr::fight::Loadout;

double healthOf(const Loadout& hero) {
    auto found = hero.states.find("hp");
    return found == hero.states.end() ? 100 : found->second.amount;
}

// Expected health lost against the enemy with the loadout's weapon, from the numbers the fight
// screen shows: turns to kill over the hit chance, each answered by the enemy's hit chance.
double expectedLoss(const staticData::Registry& data, const Loadout& hero, const FightEnemy& enemy) {
    const ctr::fight::RangeChance chance = ctr::fight::getChance(data, hero, enemy);
    const double dealt = std::max(ctr::fight::playerDamage(data, hero, enemy), 1.0);
    const double taken = ctr::fight::mstDamage(data, hero, enemy, enemy.damage);
    // The chance is signed: below zero it lowers the hero's hit chance, above zero the enemy's. At
    // -0.2 the hero hits 0.8 of the time and is always struck; at 0.25 he always hits and is
    // struck 0.75 of the time.
    const double hit = chance.chance >= 0 ? 1 : 1 + chance.chance;
    const double struck = chance.chance > 0 ? 1 - chance.chance : 1;
    const double turns = std::ceil(enemy.hp / dealt) / hit;
    // The killing turn gets no answer, hence turns - 1. With 50 hp, 12 dealt, 8 taken and chance
    // -0.2: 5 hits / 0.8 = 6.25 turns, so 5.25 x 8 = 42 health.
    return (turns - 1) * struck * taken;
}

struct Bout {
    std::string enemy;
    bool won = false;
    double healthLost = 0;
};

// One dungeon fight on the floor: the draws of the dungeon from the shared engine seeded with
// `seed`, the fight's rolls from an engine of its own.
Bout playBout(const staticData::Registry& data, int floor, const Stage& stage, uint64_t seed) {
    engine::random().seed(seed);
    const std::optional<std::string> key = ctr::dungeon::chooseEnemy(floor);
    EXPECT_TRUE(key) << "no enemy on floor " << floor;
    if (!key) return {};
    const std::optional<FightEnemy> enemy =
        ctr::fight::enemyOf(data, *key, ctr::dungeon::drawPrefixes(floor));
    EXPECT_TRUE(enemy) << "no MST row for " << *key;
    if (!enemy) return {*key};
    Loadout hero = stage.rest;
    hero.weapon = chooseWeapon(data, stage, *enemy);
    // The XOR gives this engine a different seed from the shared one, so the rolls don't repeat
    // the sequence of the draws.
    engine::Random rolls(seed ^ 0x9e3779b97f4a7c15ULL);
    const ctr::fight::SimResult result = ctr::fight::simulateFight(data, hero, *enemy, rolls);
    return {*key, result.end == ctr::fight::SimEnd::won, healthOf(hero) - healthOf(result.hero)};
}

void count(Tally& tally, const Bout& bout) {
    ++tally.fights;
    // A lost bout adds to the fights only, which keeps the mean loss a figure per win.
    if (!bout.won) return;
    ++tally.wins;
    tally.healthLost += bout.healthLost;
}

}  // namespace

const staticData::Registry& shippedData() {
    // The static pointer keeps the registry alive, so the returned reference stays valid between
    // calls.
    static const std::shared_ptr<const staticData::Registry> shipped = [] {
        staticData::LoadResult loaded = staticData::loadAll(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
        EXPECT_TRUE(loaded.findings.empty()) << "the shipped data has load findings";
        return loaded.registry;
    }();
    staticData::install(shipped);
    return *shipped;
}

std::string chooseWeapon(const staticData::Registry& data, const Stage& stage, const FightEnemy& enemy) {
    Loadout hero = stage.rest;
    hero.weapon = stage.blade;
    const double blade = expectedLoss(data, hero, enemy);
    hero.weapon = stage.ranged;
    const double ranged = expectedLoss(data, hero, enemy);
    // A tie goes to the blade.
    return ranged < blade ? stage.ranged : stage.blade;
}

std::vector<int> bandFloors(int band) {
    std::vector<int> floors;
    for (int floor = 10 * (band - 1) + 1; floor <= 10 * band && floor < ctr::dungeon::kBossFloor; ++floor)
        floors.push_back(floor);
    return floors;
}

BandRun runFloors(const std::vector<int>& floors, const Stage& stage, int fights, uint64_t seed) {
    const staticData::Registry& data = shippedData();
    BandRun run;
    // Returning here also keeps the modulo below from dividing by zero.
    if (floors.empty()) return run;
    for (int i = 0; i < fights; ++i) {
        const int floor = floors[static_cast<std::size_t>(i) % floors.size()];
        // The factor spaces the runs apart: seeds 7 and 8 start at 7000021 and 8000024, so runs of
        // a few hundred fights share no bout seed.
        const Bout bout = playBout(data, floor, stage, seed * 1000003 + static_cast<uint64_t>(i));
        count(run.byEnemy[bout.enemy], bout);
        const staticData::DungeonBand* band = staticData::enemyBand(data, floor);
        const double weight = band ? staticData::amountOf(band->mst, bout.enemy) : 0;
        // A weight of exactly 2 counts as rare, and so does an enemy on a floor without a band.
        count(weight > kCommonWeight ? run.common : run.rare, bout);
    }
    return run;
}

}  // namespace balance_test
