// Checks of the fight tables: the dungeon bands with their enemies and
// chests, the enemies, the elite prefixes and the skills.

#include <limits>

#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/TextFormat.h"
#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr int kBands = 10;
// The final boss: drawn below floor 100 it is drawn again.
constexpr std::string_view kFinalBoss = "Patriarchs";

// Besides checking the single entries, this makes sure that the two repeated draws, of an enemy
// and of a chest's contents, can come to an end in this band.
void checkBand(Checker& check, const std::string& key, const DungeonBand& band) {
    bool otherEnemy = false;
    for (const Amount& enemy : band.mst) {
        check.need(Target::Monster, enemy.key, {"DUNGEON", key, "mst"});
        check.wholeRange(enemy.amount, 1, kNoLimit, {"DUNGEON", key, "mst." + enemy.key});
        // An enemy counts only with an amount above 0. A band of Patriarchs 5 and one other enemy
        // at 0 is therefore reported, since redrawing could only give the boss again. The rule
        // holds for all bands alike, whatever floors they cover.
        otherEnemy = otherEnemy || (enemy.key != kFinalBoss && enemy.amount > 0);
    }
    if (!otherEnemy) {
        check.report({"DUNGEON", key, "mst"}, "never-yields",
                     "needs an enemy besides " + std::string(kFinalBoss));
    }
    bool yields = false;
    for (std::size_t i = 0; i < band.reward.size(); ++i) {
        const ChestEntry& entry = band.reward[i];
        // Chest entries have no key either; the place counts them from 1, so index 0 is
        // "reward[1]".
        std::string at = "reward[" + std::to_string(i + 1) + "]";
        check.chance(entry.chance, {"DUNGEON", key, at + ".chance"});
        check.needItems(entry.things, {"DUNGEON", key, at + ".things"});
        for (const Amount& thing : entry.things) {
            // Unlike the enemies above, a thing may have the amount 0. Such a thing is valid but
            // does not help the chest to yield.
            check.wholeRange(thing.amount, 0, kNoLimit, {"DUNGEON", key, at + ".things." + thing.key});
            // Both conditions must be met by the same entry. A chance of 0.5 with an amount of 0,
            // next to a chance of 0 with an amount of 3, still yields nothing, and the band is
            // reported.
            yields = yields || (thing.amount >= 1 && entry.chance > 0);
        }
    }
    // A chest draws again until it yields: each band must be able to.
    if (!yields)
        check.report({"DUNGEON", key, "reward"}, "never-yields", "no chest entry can ever yield an item");
}

// Checks both ways: each band from 1 to 10 must have a row, and each row must be one of these
// bands.
void checkDungeon(Checker& check) {
    const Registry& data = check.data();
    for (int band = 1; band <= kBands; ++band) {
        if (!data.dungeon.contains(std::to_string(band))) {
            check.report({"DUNGEON", std::to_string(band), ""}, "missing-row", "bands run from 1 to 10");
        }
    }
    for (const auto& [key, band] : data.dungeon) {
        bool isBand = false;
        // Keys are compared as text and not parsed, so "01" is refused just like "11".
        for (int n = 1; n <= kBands; ++n) isBand = isBand || key == std::to_string(n);
        if (!isBand) check.report({"DUNGEON", key, ""}, "range", "is not a band \"1\" to \"10\"");
        checkBand(check, key, band);
    }
}

void checkMonsters(Checker& check) {
    const Registry& data = check.data();
    for (std::string_view key : ruleKeys::monsters()) check.need(Target::Monster, key, {"rules", "", ""});
    for (const auto& [key, row] : data.mst) {
        check.requireText(row.name, {"MST", key, "name"});
        // Presence comes first, so that the bound is tested only on a value that was given.
        if (check.require(row.maxHp, {"MST", key, "maxHp"})) check.positive(row.maxHp, {"MST", key, "maxHp"});
        if (check.require(row.damage, {"MST", key, "damage"}))
            check.atLeast(row.damage, 0, {"MST", key, "damage"});
        check.require(row.range, {"MST", key, "range"});
        // 100 is the mark of an enemy nobody escapes.
        if (row.chaseChance && *row.chaseChance != 100)
            check.chance(row.chaseChance, {"MST", key, "chaseChance"});
        check.needItems(row.reward, {"MST", key, "reward"});
        for (const Amount& entry : row.reward)
            check.atLeast(entry.amount, 0, {"MST", key, "reward." + entry.key});
        check.needItems(row.chanceGet, {"MST", key, "chanceGet"});
        // The amounts in chanceGet are chances and not counts, hence another check than for the
        // reward list above.
        for (const Amount& entry : row.chanceGet)
            check.chance(entry.amount, {"MST", key, "chanceGet." + entry.key});
        check.positive(row.hpMul, {"MST", key, "hpMul"});
    }
    // Only a boss that has a row is judged here; a missing row passes this test in silence.
    if (const MstRow* boss = data.mst.find(kFinalBoss); boss && !boss->finalboss) {
        check.report({"MST", kFinalBoss, "finalboss"}, "missing", "the final boss must end the game");
    }
}

// The rules' prefixes must have rows, but a row the rules do not name is no fault here; it is
// still checked for its name and buff.
void checkPrefixes(Checker& check) {
    const Registry& data = check.data();
    for (std::string_view key : ruleKeys::prefixes()) {
        if (!data.prefix.contains(key))
            check.report({"PREFIX", key, ""}, "missing-row", "the fight rules know this prefix");
    }
    for (const auto& [key, row] : data.prefix) {
        check.requireText(row.name, {"PREFIX", key, "name"});
        check.chance(row.buff, {"PREFIX", key, "buff"});
    }
}

void checkSkills(Checker& check) {
    const Registry& data = check.data();
    for (std::string_view key : ruleKeys::skills()) check.need(Target::Skill, key, {"rules", "", ""});
    for (const auto& [key, row] : data.skill) {
        check.requireText(row.name, {"SKILL", key, "name"});
        check.requireText(row.desc, {"SKILL", key, "desc"});
        // The blessings are never raised, so their level line stays empty.
        if (row.one) {
            check.require(row.levelDesc, {"SKILL", key, "levelDesc"});
        } else {
            check.requireText(row.levelDesc, {"SKILL", key, "levelDesc"});
        }
        // The format check reads the text itself, so it runs only when the line was given, even if
        // the check above found fault with it.
        if (row.levelDesc) check.sameFormat(*row.levelDesc, {"SKILL", key, "levelDesc"});
        check.require(row.buff, {"SKILL", key, "buff"});
        check.needItems(row.require, {"SKILL", key, "require"});
        // A skill may do without a target; if it has one, it must be the key of a state.
        if (row.target && !data.isStateKey(*row.target))
            check.report({"SKILL", key, "target"}, "state-key", "must name a state");
    }
    checkSortList(check, "SKILL", keysOf(data.skill));
}

}  // namespace

void checkFight(Checker& check) {
    checkDungeon(check);
    checkMonsters(check);
    checkPrefixes(check);
    checkSkills(check);
}

}  // namespace staticData
