/*
 * Turns an MST row into an enemy ready to fight. enemyOf and robberOf both copy the row and end in
 * prepareEnemy, so health is raised in the same order for every enemy. The thief's growth by day
 * is added between those two steps.
 */
#include "app/controllers/fight/FightEnemy.h"

#include <utility>

#include "app/controllers/fight/FightFormulas.h"

namespace ctr::fight {

namespace {

FightEnemy copyRow(const std::string& key, const staticData::MstRow& row) {
    FightEnemy enemy;
    enemy.key = key;
    // Without a name the key is shown in all three languages. Missing numbers become 0, but the
    // optional columns stay absent, because an absent chase chance means something other than 0.
    enemy.name = row.name.value_or(lang::LangText{key, key, key});
    enemy.maxHp = row.maxHp.value_or(0);
    enemy.damage = row.damage.value_or(0);
    enemy.range = row.range.value_or(0);
    enemy.chaseChance = row.chaseChance;
    enemy.reward = row.reward;
    enemy.chanceGet = row.chanceGet;
    enemy.hpMul = row.hpMul;
    enemy.finalboss = row.finalboss;
    return enemy;
}

}  // namespace

FightEnemy prepareEnemy(const staticData::Registry& data, FightEnemy enemy,
                        std::optional<mdl::KeySet> prefix) {
    enemy.prefix = std::move(prefix);
    // Multiplies in place, so a record may pass through here only once. With hpMul 2 and a fat
    // buff of 0.25, 30 health becomes 60 and then 75.
    if (enemy.hpMul) enemy.maxHp *= *enemy.hpMul;
    if (enemy.hasPrefix("fat")) enemy.maxHp = ceilWhole((1 + prefixBuff(data, "fat")) * enemy.maxHp);
    enemy.hp = enemy.maxHp;
    return enemy;
}

std::optional<FightEnemy> enemyOf(const staticData::Registry& data, const std::string& key,
                                  std::optional<mdl::KeySet> prefix) {
    const staticData::MstRow* row = data.mst.find(key);
    if (!row) return std::nullopt;
    return prepareEnemy(data, copyRow(key, *row), std::move(prefix));
}

std::optional<FightEnemy> robberOf(const staticData::Registry& data, int day) {
    const staticData::MstRow* row = data.mst.find("_robber");
    if (!row) return std::nullopt;
    FightEnemy enemy = copyRow("_robber", *row);
    const staticData::StoleValues& stole = data.value.stole;
    // Added before hpMul applies, so the multiplier also covers the growth: 100 health with 5 a
    // day is 150 on day 10.
    enemy.maxHp += stole.hpinc.value_or(0) * day;
    enemy.damage += stole.dmginc.value_or(0) * day;
    // An empty set, not an absent one: the loot goes through the prefix scaling with a factor of
    // 1.
    return prepareEnemy(data, std::move(enemy), mdl::KeySet{});
}

}  // namespace ctr::fight
