// The numbers of a fight on a small fixture of design rows: hit chance, damage
// both ways, attack cost, flee chance, loot, the enemy's build-up, the rolls of
// a turn, the drain, and whole simulated fights.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/controllers/fight/FightEnemy.h"
#include "app/controllers/fight/FightFormulas.h"
#include "app/controllers/fight/FightSim.h"
#include "app/models/gameData/Draws.h"

namespace {

using ctr::fight::FightEnemy;
using ctr::fight::Loadout;
using staticData::ItemRow;
using staticData::Registry;

// Checks the fight formulas against numbers worked out by hand, on a registry built in code. The
// helpers take a Loadout or FightEnemy by value and return the altered copy, so they nest inside
// one expression and no example touches another. Single formulas come first in one table, then
// rolls, drains and whole fights, which draw from an engine::Random with a fixed seed so that a
// run repeats. Changing a fixture row shifts the expectations worked out from it.
ItemRow weapon(const char* type, double damage, double range) {
    ItemRow row;
    row.type = "weapon";
    row.weaponType = type;
    row.damage = damage;
    row.range = range;
    return row;
}

// The design rows the examples need, with the shipped buffs.
const Registry& fixture() {
    // Built on first use and shared by the tests; it is const, so no test can change rows another
    // one relies on.
    static const Registry data = [] {
        Registry r;
        for (const char* state : {"hp", "ps", "san", "temp", "full", "moist"}) r.state.add(state, {});
        auto skill = [&](const char* key, double buff) {
            staticData::SkillRow row;
            row.buff = buff;
            r.skill.add(key, row);
        };
        // Buffs count per level: agile adds 1 to the range for each level, and 0.15 in melee makes
        // level 2 multiply damage by 1 + 2 x 0.15 = 1.3.
        skill("agile", 1), skill("def", 0.9), skill("melee", 0.15), skill("shoot", 0.15),
            skill("magic", 0.15);
        // An enemy prefix raises its figure by 0.4 of itself, so range 10 under agile is 14. The
        // upper prefix has no buff but still counts towards the loot.
        for (const char* key : {"agile", "atk", "fat", "magic", "def"}) r.prefix.add(key, {{}, 0.4});
        r.prefix.add("upper", {});

        r.item.add("noWeapon", weapon("melee", 3, 1));
        r.item.add("spear", weapon("melee", 10, 5));
        r.item.add("club", weapon("melee", 1000, 1));
        ItemRow evil = weapon("melee", 190, 5);
        evil.require = staticData::RequireList{{"hp", 5}, {"san", 5}};
        r.item.add("evilSword", evil);
        ItemRow bow = weapon("shoot", 10, 8);
        bow.bullet = "arrow";
        r.item.add("bow", bow);
        // With no weaponType, the bullet is all that marks this row as a shooting weapon.
        ItemRow sling;
        sling.type = "weapon", sling.damage = 9, sling.range = 6, sling.bullet = "part";
        r.item.add("sling", sling);
        ItemRow knifeStaff = weapon("magic", 30, 6);
        knifeStaff.bullet = "flyKnife";
        r.item.add("knifeStaff", knifeStaff);
        r.item.add("staff", weapon("magic", 100, 6));
        ItemRow soul = weapon("melee", 100, 2);
        soul.dmgTo = staticData::DamageTo{"hp", 0.1};
        r.item.add("soulKnife", soul);
        ItemRow blockAxe = weapon("melee", 52, 2);
        blockAxe.block = 1;
        r.item.add("blockAxe", blockAxe);

        auto equip = [&](const char* key, const std::function<void(ItemRow&)>& set) {
            ItemRow row;
            row.type = "equip";
            set(row);
            r.item.add(key, row);
        };
        equip("meleeHat", [](ItemRow& e) { e.meleeCostDec = 0.5; });
        equip("tc130", [](ItemRow& e) { e.psToDef = 0.3; });
        // The magic bonus is 0.2 plus 0.6 times the share of health missing from 100: 100 x (1 +
        // 0.2 + 0.3) = 150 at health 50, and 100 x (1 + 0.2 - 0.3) = 90 at health 150.
        equip("ghostHat", [](ItemRow& e) { e.weaponMul.magic = 0.2, e.hpTo.magic = 0.6; });
        equip("ninjaShoe", [](ItemRow& e) { e.runChanceMul = 0.005; });
        equip("ghostArm", [](ItemRow& e) { e.dmgTo = staticData::DamageTo{"hp", 0.05}; });
        equip("brassart", [](ItemRow& e) { e.block = 0.1; });

        staticData::MstRow robber;
        robber.name = lang::LangText{"Thief", "Thief", "Thief"};
        // A chaseChance of 100 is not a probability. It holds the flee chance at 0 until equipment
        // scales it below 1, as 100 x 0.005 = 0.5 does.
        robber.maxHp = 30, robber.damage = 5, robber.range = 1, robber.chaseChance = 100;
        robber.reward = {{"gold", 10}};
        r.mst.add("_robber", robber);
        r.value.stole.hpinc = 2;
        r.value.stole.dmginc = 0.1;
        return r;
    }();
    return data;
}

// The three states start at 100, where morale leaves damage unscaled. Nothing is held, so a weapon
// that needs bullets has none until a test adds them.
Loadout hero(const char* weaponKey, std::vector<std::string> worn = {}) {
    Loadout h;
    h.weapon = weaponKey;
    h.worn = std::move(worn);
    for (const char* state : {"hp", "ps", "san"}) h.states[state] = {100, std::nullopt};
    return h;
}

// Health starts full. The prefix stays unset, which is a separate case from an empty prefix set.
FightEnemy enemy(double range, double damage = 10, double maxHp = 100) {
    FightEnemy e;
    e.key = "foe";
    e.range = range, e.damage = damage, e.maxHp = maxHp, e.hp = maxHp;
    return e;
}

// Stores the set only: maxHp and damage keep their values, and the prefixes take effect when
// getChance, mstDamage or lootList read them.
FightEnemy withPrefix(FightEnemy e, mdl::KeySet prefix) {
    e.prefix = std::move(prefix);
    return e;
}

Loadout withState(Loadout h, const char* key, double amount) {
    h.states[key].amount = amount;
    return h;
}

Loadout withSkill(Loadout h, const char* key, int level) {
    h.skill[key] = level;
    return h;
}

// A new generator with the same seed for each call keeps one loot example from shifting the rolls
// of the next.
double lootOf(const FightEnemy& e, const char* item) {
    engine::Random rng(1);
    return staticData::amountOf(ctr::fight::lootList(e, rng), item);
}

TEST(FightFormulas, TheExamplesOfTheFightNumbersHold) {
    namespace f = ctr::fight;
    const Registry& data = fixture();
    auto chance = [&](const Loadout& h, const FightEnemy& e) { return f::getChance(data, h, e).chance; };
    auto damage = [&](const Loadout& h) { return f::playerDamage(data, h, enemy(1)); };
    // The hit is passed apart from the enemy, so the enemy's own damage of 10 plays no part here,
    // while its prefix still does.
    auto taken = [&](const Loadout& h, double hit, const FightEnemy& e = enemy(1)) {
        return f::mstDamage(data, h, e, hit);
    };
    // The day part scales the chance left after the chase: 0.8 x (1 - 0.3) = 0.56. Without a chase
    // chance the result is 1 even with a day part of 0.3. The loadout is a copy because
    // runawayBuff is set on it.
    auto flee = [&](Loadout h, std::optional<double> chase, double dayPart) {
        FightEnemy e = enemy(1);
        e.chaseChance = chase;
        h.runawayBuff = dayPart;
        return f::runChance(data, h, e);
    };
    FightEnemy goldAndMeat = enemy(1);
    goldAndMeat.reward = {{"gold", 10}, {"meat", 2}};
    Loadout knives = hero("knifeStaff");
    knives.held["flyKnife"] = 4;

    struct Example {
        const char* what;
        double actual;
        double expected;
    };
    // The calls run while this table is built, before the loop compares. Chance is gap / (|gap| +
    // 20), so 5 gives 5 / 25 and -20 gives -20 / 40. Damage, health and costs round up: 46 x 1.4 =
    // 64.4 becomes 65, and half of a cost of 5 becomes 3. Loot rounds to the nearest with halves
    // up: 10 x 1.45 = 14.5 becomes 15, and 2 x 1.45 = 2.9 becomes 3.
    const std::vector<Example> examples = {
        {"a gap of 5 gives 0.2", chance(hero("spear"), enemy(0)), 0.2},
        {"a gap of 10 gives 1/3", chance(withSkill(hero("spear"), "agile", 5), enemy(0)), 1.0 / 3},
        {"a gap of 20 against the player gives -0.5", chance(hero("spear"), enemy(25)), -0.5},
        {"equal ranges give 0", chance(hero("spear"), enemy(5)), 0},
        {"agile prefix: range 10 becomes 14",
         f::getChance(data, hero("spear"), withPrefix(enemy(10), {"agile"})).gap, -9},
        {"morale 100 keeps the damage", damage(hero("club")), 1000},
        {"morale 50 keeps 0.812", damage(withState(hero("club"), "san", 50)), 813},
        {"morale 10 keeps 0.501", damage(withState(hero("club"), "san", 10)), 502},
        {"morale 0 deals nothing", damage(withState(hero("club"), "san", 0)), 0},
        {"morale below 0 deals nothing", damage(withState(hero("club"), "san", -20)), 0},
        {"melee 2 adds 30 percent", damage(withSkill(hero("spear"), "melee", 2)), 13},
        {"def 0, no armour: 5.3 rounds up to 6", taken(hero("spear"), 5.3), 6},
        {"def 1 keeps 0.90045", taken(withSkill(hero("spear"), "def", 1), 1e5), 90046},
        {"def 5 keeps 0.5943", taken(withSkill(hero("spear"), "def", 5), 1e5), 59430},
        {"def 10 keeps 0.35624", taken(withSkill(hero("spear"), "def", 10), 1e5), 35625},
        {"def 20 keeps 0.13216", taken(withSkill(hero("spear"), "def", 20), 1e5), 13217},
        {"atk prefix: 10 becomes 14", taken(hero("spear"), 10, withPrefix(enemy(1), {"atk"})), 14},
        {"stamina armour never heals", taken(withState(hero("spear", {"tc130"}), "ps", 400), 10), 0},
        {"a melee cost of 5 under a 0.5 discount is 3",
         staticData::amountOf(f::attackCost(data, hero("evilSword", {"meleeHat"})), "hp"), 3},
        {"a bow's attack costs one arrow", staticData::amountOf(f::attackCost(data, hero("bow")), "arrow"),
         1},
        {"bare hands cost nothing", static_cast<double>(f::attackCost(data, hero("noWeapon")).size()), 0},
        {"knifeStaff: 4 flyKnives add 4", damage(knives), 34},
        {"knifeStaff without flyKnives", damage(hero("knifeStaff")), 30},
        {"hpTo_ at health 50 adds", damage(withState(hero("staff", {"ghostHat"}), "hp", 50)), 150},
        {"hpTo_ at health 150 takes away", damage(withState(hero("staff", {"ghostHat"}), "hp", 150)), 90},
        {"the thief cannot be fled", flee(hero("spear"), 100, 1), 0},
        {"the thief can be fled below 0.01 equipment", flee(hero("spear", {"ninjaShoe"}), 100, 1), 0.5},
        {"no chaseChance flees also at night", flee(hero("spear"), std::nullopt, 0.3), 1},
        {"chase 0.3 in the evening", flee(hero("spear"), 0.3, 0.8), 0.56},
        {"one prefix: 10 gold become 15", lootOf(withPrefix(goldAndMeat, {"upper"}), "gold"), 15},
        {"one prefix: 2 meat become 3", lootOf(withPrefix(goldAndMeat, {"upper"}), "meat"), 3},
        {"two prefixes: 10 gold become 19", lootOf(withPrefix(goldAndMeat, {"upper", "atk"}), "gold"), 19},
        {"no prefix set keeps the loot", lootOf(goldAndMeat, "gold"), 10},
        {"an empty prefix set keeps the loot", lootOf(withPrefix(goldAndMeat, {}), "gold"), 10},
        {"fat: 46 health become 65", f::prepareEnemy(data, enemy(1, 12, 46), mdl::KeySet{"fat"}).maxHp, 65},
        {"the thief on day 10 has 30 + 10 x 2 health", f::robberOf(data, 10)->maxHp, 50},
        {"the thief on day 10 deals 5 + 10 x 0.1", f::robberOf(data, 10)->damage, 6},
        {"10 x 1.45 rounds half up to 15", mdl::roundHalfUp(10 * 1.45), 15},
        {"a half stored as 14.4999... still rounds up", mdl::roundHalfUp(100 * 0.145), 15},
        {"10 x 1.1 rounds up to 11", f::ceilWhole(10 * 1.1), 11},
    };
    // The tolerance allows for binary fractions such as 1/3 and is far too small to hide a result
    // rounded to the wrong whole number.
    for (const Example& example : examples)
        EXPECT_NEAR(example.actual, example.expected, 1e-9) << example.what;
}

// The type is the row's weaponType where it has one; otherwise a bullet makes it shoot, and a row
// with neither counts as melee.
TEST(FightFormulas, TheDamageTypeFollowsTheWeapon) {
    const Registry& data = fixture();
    EXPECT_EQ(ctr::fight::damageBuffType(*data.item.find("staff")), "magic");
    EXPECT_EQ(ctr::fight::damageBuffType(*data.item.find("sling")), "shoot") << "a bullet without a type";
    EXPECT_EQ(ctr::fight::damageBuffType(ItemRow{}), "melee");
    // A weapon without a type gets the skill of its damage type but no equipment bonus.
    Loadout slinger = withSkill(hero("sling", {"ghostHat"}), "shoot", 2);
    // 9 x (1 + 2 x 0.15) = 11.7, which rounds up to 12.
    EXPECT_EQ(ctr::fight::playerDamage(data, slinger, enemy(1)), std::ceil(9 * 1.3));
}

// A gap of -5 gives chance -0.2, so the hero misses a fifth of the time and the enemy never does.
// Over 20000 turns the hit rate typically strays by about 0.003, so a margin of 0.015 rarely trips
// by chance and still catches a wrong formula.
TEST(FightFormulas, RollsFollowTheRangeGap) {
    const Registry& data = fixture();
    engine::Random rng(11);
    const double shortBy5 = ctr::fight::getChance(data, hero("spear"), enemy(10)).chance;
    int hits = 0, enemyHits = 0;
    constexpr int kTurns = 20000;
    for (int turn = 0; turn < kTurns; ++turn) {
        const ctr::fight::TurnRolls rolls = ctr::fight::rollTurn(data, hero("spear"), shortBy5, rng);
        hits += rolls.hit;
        enemyHits += rolls.enemyHits;
    }
    EXPECT_NEAR(hits / double(kTurns), 0.8, 0.015) << "five short: 20 / 25 of the blows land";
    EXPECT_EQ(enemyHits, kTurns) << "the longer reach always lands unless stopped";

    // A weapon's block is drawn only after a miss; the worn block every turn.
    const ctr::fight::TurnRolls landed = ctr::fight::rollTurn(data, hero("blockAxe"), 0.5, rng);
    // A positive chance makes the hero's blow certain. The axe has a block of 1 and would block if
    // its roll were made, so an unblocked turn shows that it was not.
    EXPECT_TRUE(landed.hit);
    EXPECT_FALSE(landed.blocked);
    int blocked = 0;
    for (int turn = 0; turn < kTurns; ++turn)
        blocked += ctr::fight::rollTurn(data, hero("spear", {"brassart"}), 0.5, rng).blocked;
    // The spear has no block and the blows here land, so the 0.1 comes from the brassart alone.
    EXPECT_NEAR(blocked / double(kTurns), 0.1, 0.01);
}

// Each source takes its share of the 100 damage: 0.1 x 100 from the knife and 0.05 x 100 from the
// arm make 15, merged into a single hp entry.
TEST(FightFormulas, DrainsOfWeaponAndArmourAddUpPerState) {
    const staticData::RequireList drain =
        ctr::fight::drainOf(fixture(), hero("soulKnife", {"ghostArm"}), 100);
    ASSERT_EQ(drain.size(), 1u);
    EXPECT_EQ(drain[0].key, "hp");
    EXPECT_NEAR(drain[0].amount, 15, 1e-9);
    engine::Random rng(3);
    // Neither the spear nor anything worn has a dmgTo, so the plan carries an empty list, not an
    // entry of zero.
    EXPECT_TRUE(ctr::fight::planAttack(fixture(), hero("spear"), enemy(10), rng).drain.empty());
}

TEST(FightFormulas, SimulatedFightsEndLikeTheControllersFights) {
    const Registry& data = fixture();
    engine::Random rng(5);
    // Reach 5 against 1: every blow of 10 lands, every answer of 12 lands (chance 1/6 aside).
    ctr::fight::SimResult beaten = ctr::fight::simulateFight(data, hero("spear"), enemy(1, 12, 46), rng);
    EXPECT_EQ(beaten.end, ctr::fight::SimEnd::won);
    // 46 health takes five blows of 10. The fifth ends the fight before an answer, so at most four
    // answers of 12 land and health stays at 52 or more.
    EXPECT_EQ(beaten.turns, 5);
    EXPECT_LE(beaten.hero.states["hp"].amount, 100);
    EXPECT_GE(beaten.hero.states["hp"].amount, 100 - 4 * 12);

    ctr::fight::SimResult noArrows = ctr::fight::simulateFight(data, hero("bow"), enemy(1), rng);
    EXPECT_EQ(noArrows.end, ctr::fight::SimEnd::stuck);
    // The bow costs one arrow and the hero holds none, so the fight stops before its first turn.
    EXPECT_EQ(noArrows.turns, 0);

    // The winning blow's own cost takes the last health: the fight is lost.
    ctr::fight::SimResult bloody =
        ctr::fight::simulateFight(data, withState(hero("evilSword"), "hp", 5), enemy(1, 12, 46), rng);
    // 190 damage fells 46 health in one blow, but the sword's cost takes the hero from 5 to 0, and
    // the hero's death outweighs the enemy's.
    EXPECT_EQ(bloody.end, ctr::fight::SimEnd::lost);
    EXPECT_EQ(bloody.turns, 1);
    EXPECT_LE(bloody.enemyHp, 0);
}

}  // namespace
