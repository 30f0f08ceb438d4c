// The dungeon's bands against the fight formulas: with the gear and skill
// levels of its stage, a band's common enemies are won without losing most
// of the hero's health, its rare ones are won or can be fled, and the final
// boss falls to the best gear one game reaches. Expected values, no dice.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "DataHelpers.h"
#include "app/models/staticData/Reach.h"

namespace staticData {
namespace {

const Registry& data() {
    return *test::shipped().registry;
}

// What the hero carries and knows at a stage: a blade, a ranged weapon, worn gear, skill levels.
struct Plan {
    const char* melee;
    const char* ranged;
    std::vector<const char*> worn;
    int meleeSkill;  // the ranged skill is trained half as far
    int def;
    int agile;
};

const std::vector<const char*> kEarly = {"slightArm"};
const std::map<int, Plan> kPlans = {
    {1, {"spear", "bow", kEarly, 1, 0, 0}},
    {2, {"longSword", "hornBow", {"ironArm", "glove"}, 2, 1, 1}},
    {3, {"blockAxe", "sniper", {"ironArm", "strGlove"}, 4, 2, 2}},
    {4, {"lightHammer", "sniper", {"darkGoldArm", "strGlove", "forceBelt"}, 5, 3, 2}},
    {5, {"darkGoldAxe", "sniper", {"darkGoldArm", "strGlove", "forceBelt"}, 7, 4, 3}},
    {6, {"darkGoldAxe", "goodSniper", {"darkGoldArm", "strGlove", "forceBelt"}, 9, 6, 4}},
    {7, {"dragonSword", "dragonBow", {"dragonArm", "strGlove", "dragonOverHang"}, 11, 8, 5}},
    {8, {"dragonSword", "dragonBow", {"dragonArm", "strGlove", "dragonOverHang"}, 13, 9, 6}},
    {9, {"dragonSword", "dragonBow", {"dragonArm", "strGlove", "dragonOverHang"}, 15, 10, 7}},
    {10, {"dragonSword", "dragonBow", {"dragonArm", "strGlove", "dragonOverHang"}, 16, 11, 8}},
};
// The best one game reaches, for the final boss: skills in the high teens.
const Plan kBest = {"dragonSword", "dragonBow", {"dragonArm", "strGlove", "dragonOverHang"}, 17, 12, 9};

constexpr double kMorale = 90;

// Damage taken factor of the defence skill.
double defFactor(int level) {
    return std::pow(0.9, level) * 0.95 + 0.05 * 10 / (10.0 + level);
}

double prefixBuff(const std::string& prefix) {
    const PrefixRow* row = data().prefix.find(prefix);
    return row && row->buff ? *row->buff : 0;
}

// Expected hours of health lost and attack turns in one fight.
struct Outcome {
    double turns = 0;
    double loss = 0;
};

Outcome expect(const ItemRow& weapon, int skill, const Plan& plan, const MstRow& enemy,
               const std::string& prefix) {
    std::string type = weapon.weaponType.value_or(weapon.bullet ? "shoot" : "melee");
    double reach = weapon.range.value_or(0) + plan.agile;
    double mul = 0, armour = 1, frozenArm = 0, blockArm = 0;
    for (const char* key : plan.worn) {
        const ItemRow& worn = *data().item.find(key);
        reach += worn.agileInc.value_or(0);
        if (weapon.weaponType) {
            auto bonus = type == "melee"   ? worn.weaponMul.melee
                         : type == "shoot" ? worn.weaponMul.shoot
                                           : worn.weaponMul.magic;
            mul += bonus.value_or(0);
        }
        armour *= worn.dmgMul.value_or(1);
        frozenArm += worn.frozenArm.value_or(0);
        blockArm += worn.block.value_or(0);
    }
    double hp = *enemy.maxHp * enemy.hpMul.value_or(1);
    if (prefix == "fat") hp = std::ceil(hp * (1 + prefixBuff("fat")));
    double range = *enemy.range * (prefix == "agile" ? 1 + prefixBuff("agile") : 1);
    double malus = (prefix == "def" && type == "melee") || (prefix == "magic" && type == "magic")
                       ? -prefixBuff(prefix)
                       : 0;
    double base = *weapon.damage + hp * weapon.curse.value_or(0);
    double dealt =
        std::ceil(base * (1 + 0.15 * skill) * (1 + mul) * (1 + malus) * std::pow(kMorale / 100, 0.3));
    double taken = std::ceil(*enemy.damage * defFactor(plan.def) * armour *
                             (prefix == "atk" ? 1 + prefixBuff("atk") : 1));
    double gap = std::abs(reach - range);
    double hit = reach >= range ? 1 : 20 / (20 + gap);
    double struck = range >= reach ? 1 : 20 / (20 + gap);
    double stopped = 1 - (1 - weapon.fear.value_or(0)) * (1 - weapon.frozen.value_or(0)) * (1 - frozenArm);
    double blocked = 1 - (1 - weapon.block.value_or(0)) * (1 - blockArm);
    Outcome out;
    out.turns = std::ceil(hp / std::max(dealt, 1.0)) / hit;
    out.loss = (out.turns - 1) * struck * (hit * (1 - stopped) + (1 - hit) * (1 - blocked)) * taken;
    return out;
}

// The better of the plan's two weapons against this enemy.
Outcome best(const Plan& plan, const MstRow& enemy, const std::string& prefix = "") {
    Outcome blade = expect(*data().item.find(plan.melee), plan.meleeSkill, plan, enemy, prefix);
    Outcome bow = expect(*data().item.find(plan.ranged), plan.meleeSkill / 2, plan, enemy, prefix);
    return blade.loss <= bow.loss ? blade : bow;
}

TEST(Balance, EachBandIsWonWithItsStagesGear) {
    for (const auto& [band, row] : data().dungeon) {
        const Plan& plan = kPlans.at(std::stoi(band));
        for (const Amount& entry : row.mst) {
            const MstRow& enemy = *data().mst.find(entry.key);
            if (enemy.finalboss) continue;
            Outcome plain = best(plan, enemy);
            SCOPED_TRACE("band " + band + " " + entry.key);
            if (entry.amount > 2) {
                EXPECT_LE(plain.loss, 65) << "a common enemy takes most of the hero's health";
                EXPECT_LE(plain.turns, 8) << "a common enemy takes too long";
                for (const char* prefix : {"fat", "atk", "agile", "def"}) {
                    EXPECT_LT(best(plan, enemy, prefix).loss, 100) << "with the prefix " << prefix;
                }
            } else {
                bool fleeable = enemy.chaseChance.value_or(0) <= 0.5;
                EXPECT_TRUE(plain.loss < 100 || fleeable) << "a rare enemy that can be neither won nor fled";
            }
        }
    }
}

TEST(Balance, TheFinalBossFallsToTheBestGear) {
    for (const auto& [key, enemy] : data().mst) {
        if (!enemy.finalboss) continue;
        Outcome fight = best(kBest, enemy);
        EXPECT_LE(fight.loss, 80) << key;
        EXPECT_GT(fight.turns, 3) << key << " should be a long fight, not a pushover";
    }
}

// The planned gear is what the game offers: every piece is reachable with either camp.
TEST(Balance, PlannedGearIsReachable) {
    for (const char* camp : {"ice", "fire"}) {
        Reach reach = reachAll(data(), camp);
        auto check = [&](const Plan& plan) {
            EXPECT_TRUE(reach.items.count(plan.melee)) << plan.melee << " with " << camp;
            EXPECT_TRUE(reach.items.count(plan.ranged)) << plan.ranged << " with " << camp;
            for (const char* worn : plan.worn)
                EXPECT_TRUE(reach.items.count(worn)) << worn << " with " << camp;
        };
        for (const auto& [band, plan] : kPlans) check(plan);
        check(kBest);
    }
}

}  // namespace
}  // namespace staticData
