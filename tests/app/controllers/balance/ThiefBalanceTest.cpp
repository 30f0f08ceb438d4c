// The thief at home cannot be fled, so he must fall to a player who kept the
// kit the home's workshop makes by then, whatever day he comes: his numbers on
// days 100, 500 and 1500 against that kit, in hits each way with the real
// fight formulas, and many seeded fights played out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/controllers/balance/DungeonBouts.h"
#include "app/controllers/fight/FightEnemy.h"
#include "app/controllers/fight/FightSim.h"

namespace balance_test {
namespace {

namespace f = ctr::fight;

// What the thief meets on a day: the workshop's best blade of that time, the armour and gloves
// worn at home, no skill bought with the dungeon's gold, and a morale worn down to a half by
// the days at home (it trims damage by a fifth).
struct HomeKit {
    int day;
    const char* blade;
    std::vector<std::string> worn;
};

f::Loadout loadoutOf(const HomeKit& kit) {
    f::Loadout hero;
    hero.weapon = kit.blade;
    hero.worn = kit.worn;
    hero.states = {{"hp", {100, std::nullopt}}, {"ps", {100, std::nullopt}}, {"san", {50, std::nullopt}}};
    return hero;
}

// Blows needed to bring `health` to 0 with blows of `blow` (at least 1).
int hitsToKill(double health, double blow) {
    return static_cast<int>(std::ceil(health / std::max(blow, 1.0)));
}

struct Pinned {
    HomeKit kit;
    double thiefHp;
    double thiefDamage;
    int heroHits;   // the hero's blows that fell the thief
    int thiefHits;  // the thief's blows that fell a hero at full health
};

// Day 100: the first smithing; day 500: the iron kit of the second smithing; day 1500: the dark
// gold of the ice town, still without a single skill level.
const std::vector<Pinned> kPinned = {
    {{100, "spear", {"slightArm"}}, 50, 6, 3, 17},
    {{500, "blockAxe", {"ironArm", "strGlove"}}, 130, 10, 3, 13},
    {{1500, "darkGoldAxe", {"darkGoldArm", "strGlove", "forceBelt"}}, 330, 20, 4, 8},
};

TEST(ThiefBalance, TheThiefFallsToTheHomeKitOfHisDayInFewerBlowsThanHeNeeds) {
    const staticData::Registry& data = shippedData();
    for (const Pinned& pin : kPinned) {
        SCOPED_TRACE("day " + std::to_string(pin.kit.day) + " with the " + pin.kit.blade);
        const f::Loadout hero = loadoutOf(pin.kit);
        const f::FightEnemy thief = *f::robberOf(data, pin.kit.day);
        EXPECT_EQ(thief.maxHp, pin.thiefHp);
        EXPECT_EQ(thief.damage, pin.thiefDamage);
        const int heroHits = hitsToKill(thief.maxHp, f::playerDamage(data, hero, thief));
        const int thiefHits = hitsToKill(100, f::mstDamage(data, hero, thief, thief.damage));
        EXPECT_EQ(heroHits, pin.heroHits);
        EXPECT_EQ(thiefHits, pin.thiefHits);
        // Every blow of the hero may miss once and the thief still falls first: the felling blow
        // is not answered, so 2 x heroHits turns bring 2 x heroHits - 1 answers.
        EXPECT_LE(2 * heroHits, thiefHits);
    }
}

TEST(ThiefBalance, SeededFightsAgainstTheThiefAreWonWithTheHomeKit) {
    const staticData::Registry& data = shippedData();
    for (const Pinned& pin : kPinned) {
        SCOPED_TRACE("day " + std::to_string(pin.kit.day));
        int wins = 0;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random rolls(seed);
            const f::SimResult result =
                f::simulateFight(data, loadoutOf(pin.kit), *f::robberOf(data, pin.kit.day), rolls);
            wins += result.end == f::SimEnd::won;
        }
        EXPECT_GE(wins, 198) << "won " << wins << " of 200";
    }
}

}  // namespace
}  // namespace balance_test
