#include "app/controllers/dungeon/Battle.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/dungeon/Loot.h"
#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Start.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/staticData/Chest.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ctr::dungeon {

namespace {

bool isFinalBoss(const std::string& enemy) {
    const staticData::MstRow* row = staticData::get().mst.find(enemy);
    return row && row->finalboss;
}

}  // namespace

std::optional<std::string> chooseEnemy(int floor) {
    if (floor == kBossFloor) return std::string(kFinalBoss);
    const staticData::DungeonBand* band = staticData::enemyBand(staticData::get(), floor);
    if (!band) return std::nullopt;
    // Leaving the boss out draws the others with the chances a redraw would give them.
    std::vector<mdl::Weighted> enemies;
    for (const auto& entry : band->mst) {
        if (floor < kBossFloor && entry.key == kFinalBoss) continue;
        enemies.push_back({entry.key, entry.amount});
    }
    return mdl::getRandomThing(enemies).key;
}

mdl::KeySet drawPrefixes(int floor) {
    const double u = engine::random().real();
    const int n = static_cast<int>(std::ceil(u * ((floor % 10) / 10.0) * 3));
    std::vector<std::string> keys;
    for (const auto& entry : staticData::get().prefix) keys.push_back(entry.key);
    mdl::KeySet prefixes;
    for (int draw = 0; draw < n; ++draw) {
        if (std::optional<std::string> key = mdl::getRandom(keys)) prefixes.insert(*key);
    }
    return prefixes;
}

void getDungeonBattle() {
    const int floor = mdl::current().dungeon.stairCount;
    std::optional<std::string> enemy = chooseEnemy(floor);
    if (!enemy) {
        engine::log::error("dungeon: no enemies for floor " + std::to_string(floor));
        return;
    }
    mdl::KeySet prefixes = drawPrefixes(floor);
    fight::FightApi* fights = fight::controller();
    if (!fights) {
        engine::log::error("dungeon: no fight controller; the battle is skipped");
        return;
    }
    fights->tofight(*enemy, std::move(prefixes), [enemy = *enemy](bool won) {
        if (!won) return;
        discoverInc(mdl::current(), 1);
        // The loot is offered in every case: left in the register box, the next arrival would
        // empty it. The first defeat of the final boss also runs the ending, above the loot.
        openLootDialog(std::nullopt);
        if (isFinalBoss(enemy) && !isGameFinished(mdl::current())) player::tofinish();
    });
}

}  // namespace ctr::dungeon
