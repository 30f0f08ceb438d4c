// The dungeon's bands played out: each band's stage loadout fights the band's
// enemies as the dungeon draws them (weights, floor prefixes) in many seeded
// fights, and its win rates must lie in the ranges the design sets; the final
// boss falls to the best gear one game reaches and stands against less.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/controllers/balance/DungeonBouts.h"
#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/fight/FightEnemy.h"
#include "app/models/staticData/Amounts.h"

namespace balance_test {
namespace {

// A stage as the design plans it (the same plans as the expected-value check of the data):
// a blade, a ranged weapon, worn gear and skill levels; the ranged skill is trained half as far.
Stage stage(const char* blade, const char* ranged, const std::vector<std::string>& worn, int melee, int def,
            int agile) {
    Stage s{blade, ranged, {}};
    s.rest.worn = worn;
    s.rest.skill = {{"melee", melee}, {"shoot", melee / 2}, {"def", def}, {"agile", agile}};
    // A dungeon fight is entered rested and fed but not cheerful: morale 90 trims damage by 3%.
    s.rest.states = {{"hp", {100, std::nullopt}}, {"ps", {100, std::nullopt}}, {"san", {90, std::nullopt}}};
    s.rest.held = {{"arrow", 50}, {"bullet", 50}};
    return s;
}

const std::vector<std::string> kDarkGold = {"darkGoldArm", "strGlove", "forceBelt"};
const std::vector<std::string> kDragon = {"dragonArm", "strGlove", "dragonOverHang"};

// The planned stage of a band (1 to 10): the loadout its floors are set against.
Stage planOf(int band) {
    switch (band) {
        case 1:
            return stage("spear", "bow", {"slightArm"}, 1, 0, 0);
        case 2:
            return stage("longSword", "hornBow", {"ironArm", "glove"}, 2, 1, 1);
        case 3:
            return stage("blockAxe", "sniper", {"ironArm", "strGlove"}, 4, 2, 2);
        case 4:
            return stage("lightHammer", "sniper", kDarkGold, 5, 3, 2);
        case 5:
            return stage("darkGoldAxe", "sniper", kDarkGold, 7, 4, 3);
        case 6:
            return stage("darkGoldAxe", "goodSniper", kDarkGold, 9, 6, 4);
        case 7:
            return stage("dragonSword", "dragonBow", kDragon, 11, 8, 5);
        case 8:
            return stage("dragonSword", "dragonBow", kDragon, 13, 9, 6);
        case 9:
            return stage("dragonSword", "dragonBow", kDragon, 15, 10, 7);
        default:
            return stage("dragonSword", "dragonBow", kDragon, 16, 11, 8);
    }
}

// The best one game reaches, for the final boss: skills in the high teens.
Stage bestPlan() {
    return stage("dragonSword", "dragonBow", kDragon, 17, 12, 9);
}

// Seeded fights per run: enough that one fight moves a band's rate by half a percent, few
// enough for the sanitizer build.
constexpr int kBandFights = 200;
constexpr int kDeepFights = 100;
constexpr int kBossFights = 100;

// A closed range of win rates or health losses.
struct Range {
    double low;
    double high;
    bool holds(double value) const { return value >= low && value <= high; }
};

// Common enemies over the band's floors: the band's own stage wins them nearly always, as a loss
// is the hero's death; one loss in twenty is the most a band may cost.
constexpr Range kCommonWins = {0.95, 1.0};
// Each common enemy on its own: no single enemy may be the band's hidden wall.
constexpr Range kEachCommonWins = {0.90, 1.0};
// The band's deepest floor (ending in 9: one to three prefixes) is allowed one loss in ten.
constexpr Range kDeepWins = {0.90, 1.0};
// Health a won common fight costs on average: something to heal between fights, yet a third of
// the 100 left for the next search.
constexpr Range kCommonLoss = {10, 65};
// A rare enemy that is won less than half the time must be one to flee from: at least an even
// chance to get away with the stage's gear.
constexpr double kRareWinsOrFlee = 0.5;
// The final boss falls to the best gear reached...
constexpr Range kBossWinsBest = {0.95, 1.0};
// ...and stands against the dragon gear with the skills of band 8: it is the last wall.
constexpr Range kBossWinsBand8 = {0, 0.1};

// Checks one band's run over its floors against the ranges, enemy by enemy.
void checkBand(int band) {
    const staticData::Registry& data = shippedData();
    const staticData::DungeonBand* row = data.dungeon.find(std::to_string(band));
    ASSERT_NE(row, nullptr) << "no DUNGEON row";
    const Stage plan = planOf(band);
    const BandRun run = runFloors(bandFloors(band), plan, kBandFights, 1000 + band);
    ::testing::Test::RecordProperty("band" + std::to_string(band) + "CommonWins",
                                    std::to_string(run.common.rate()));
    EXPECT_GT(run.common.fights, kBandFights / 2) << "most fights of a band are against its common enemies";
    EXPECT_TRUE(kCommonWins.holds(run.common.rate())) << "won " << run.common.rate();
    EXPECT_TRUE(kCommonLoss.holds(run.common.meanLoss())) << "health lost " << run.common.meanLoss();
    for (const auto& [enemy, tally] : run.byEnemy) {
        if (staticData::amountOf(row->mst, enemy) > kCommonWeight) {
            EXPECT_TRUE(kEachCommonWins.holds(tally.rate())) << enemy << " won " << tally.rate();
        } else if (tally.rate() < kRareWinsOrFlee) {
            const double flee = ctr::fight::runChance(data, plan.rest, *ctr::fight::enemyOf(data, enemy, {}));
            EXPECT_GE(flee, kRareWinsOrFlee) << enemy << " won " << tally.rate() << " and hard to flee";
        }
    }
    const BandRun deep = runFloors({10 * band - 1}, plan, kDeepFights, 2000 + band);
    EXPECT_TRUE(kDeepWins.holds(deep.common.rate()))
        << "floor " << 10 * band - 1 << " won " << deep.common.rate();
}

TEST(FightBalance, EachStageWinsItsBand) {
    for (int band = 1; band <= 10; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        checkBand(band);
    }
}

TEST(FightBalance, TheFinalBossFallsToTheBestGearOnly) {
    const BandRun best = runFloors({100}, bestPlan(), kBossFights, 7);
    ASSERT_EQ(best.byEnemy.size(), 1u);
    EXPECT_EQ(best.byEnemy.begin()->first, ctr::dungeon::kFinalBoss);
    EXPECT_TRUE(kBossWinsBest.holds(best.rare.rate())) << "won " << best.rare.rate();
    const BandRun band8 = runFloors({100}, planOf(8), kBossFights, 8);
    EXPECT_TRUE(kBossWinsBand8.holds(band8.rare.rate())) << "won " << band8.rare.rate();
}

}  // namespace
}  // namespace balance_test
