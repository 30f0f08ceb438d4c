// The dungeon from its mouth to the final boss through the real rules. The
// stages' belongings are given, not earned: at each home visit the save holds
// the balance plan's weapons and worn gear for the deepest floor reached, gold
// and gems for its skill levels (raised through the skill rule), and potions,
// dishes, water and ammunition. The rest (travel, searches, every fight's
// turns, healing, stairs, the way home, the rope jump, the ending) is played.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/models/gameData/Boxes.h"
#include "engine/storage/Json.h"
#include "wholegame/DeepDungeon.h"
#include "wholegame/Pilot.h"
#include "wholegame/Planner.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

class DeepDungeon : public wholegame::ScreenRun {};

// The events a save of the dungeon stages has completed: the town, the maps, the scroll's gift.
constexpr const char* kDoneEvents[] = {"tramp",   "tramp_1", "tramp_11", "tramp_2",
                                       "tramp_3", "map_1",   "map_2",    "giveScroll"};

// Trips the descent may take: a stage ends each at its band's last floor, supplies and worn
// weapons the others.
constexpr int kTrips = 40;

TEST_F(DeepDungeon, TheHeroGoesDownToTheFinalBossBeatsItAndTheGameEnds) {
    startOnTheCover("Ann", wholegame::pilotSeed(16), "hunter");
    if (HasFatalFailure()) return;
    for (const char* done : kDoneEvents) mdl::current().event.things.insert(done);

    wholegame::Pilot pilot(hands);
    wholegame::DeepDungeon deep(pilot);
    const int deepest = deep.run(100, kTrips);
    std::cout << "deep dungeon: deepest floor " << deepest << " on day " << mdl::current().time.day << ", "
              << deep.trips << " trips, " << deep.jumps << " rope jumps, " << deep.searches << " searches, "
              << deep.battles << " fights (" << deep.fled << " fled in " << deep.fleeTries << " tries, "
              << (deep.died ? "the last lost" : "none lost") << "); "
              << (deep.stop.empty() ? "the final boss fell" : deep.stop) << "\n";
    if (std::getenv("WH_PILOT_JOURNAL")) std::cout << pilot.journalTail(300);

    ASSERT_TRUE(deep.stop.empty()) << deep.stop << "\n" << pilot.journalTail(40);
    EXPECT_FALSE(deep.died);
    EXPECT_EQ(deepest, 100);
    // Every stage took at least one trip, each after the first began with the rope jump.
    EXPECT_GE(deep.trips, static_cast<int>(wholegame::deepStages().size()));
    EXPECT_EQ(deep.jumps, deep.trips - 1);
    // Hundreds of battles over the hundred floors, nearly all fought out; the last was the boss.
    EXPECT_GT(deep.battles, 300);
    EXPECT_LT(deep.fled, deep.battles / 10);
    EXPECT_EQ(deep.lastEnemy, ctr::dungeon::kFinalBoss);

    // The boss's fall posts the score; its answer finishes the game into the ending story: the
    // loopback ranking server answers with the rank, and the ending story is read.
    EXPECT_TRUE(awaitFinish()) << "the ranking server answered";
    EXPECT_EQ(rankRequests("/Z7RankServer/addrank"), 1u);
    EXPECT_EQ(mdl::current().playerid, "7");
    EXPECT_TRUE(pilot.readEnding()) << hands.where();
    ctr::dungeon::install(nullptr);
}

// The gear the late progression makes (the camps' and the dragon valley's workshops), given
// here until that progression plays: blades, ranged weapons and the worn sets of bands 2-10.
// The dragon blades and bows stand in for the valley's smith, who would replace them as they
// wear out (a strike each).
const std::vector<std::pair<std::string, double>> kLateGear = {
    {"longSword", 2},   {"hornBow", 1},   {"ironArm", 1},     {"glove", 1},
    {"blockAxe", 2},    {"sniper", 2},    {"strGlove", 1},    {"lightHammer", 2},
    {"darkGoldArm", 1}, {"forceBelt", 1}, {"darkGoldAxe", 3}, {"goodSniper", 2},
    {"dragonSword", 6}, {"dragonBow", 3}, {"dragonArm", 1},   {"dragonOverHang", 1},
};

// Trips the earned descent may take: farming trips for the currency come between the bands'.
constexpr int kEarnedTrips = 120;
// The floor the earned descent goes to: through band 4, where the dungeon's own gems begin (the
// seasons keep the hero at home half the year: deeper goals take game years).
constexpr int kEarnedGoal = 40;
// The cost of a skill's levels through the skill rule: 10 gold a level's number up to 10, then
// 10 gems a level's number (the currency each level was bought with).
std::pair<double, double> skillCost(int level) {
    double gold = 0;
    double gems = 0;
    for (int next = 1; next <= level; ++next) (next <= 10 ? gold : gems) += 10.0 * next;
    return {gold, gems};
}

// The descent on the hero's own earnings: a new game played to the summer's ice (with the
// potions' table, the rope and the herbs for the supplies), then only the late gear given; the
// skill levels are paid from the gold and gems the hero holds, the supplies made at home.
TEST_F(DeepDungeon, OnHisOwnEarningsTheHeroBuysTheSkillsAndGoesDownAsTheyAllow) {
    startOnTheCover("Ann", wholegame::pilotSeed(4242), "hunter");
    if (HasFatalFailure()) return;

    // The progression to the dungeon's scroll lives through the winter (the short way to the
    // mouth does not) and on to the summer's shower and ice, then the rope's science for the
    // jumps back down and the magic table's scroll science for the way home (a home room may
    // take dozens of searches to turn up).
    wholegame::Planner planner(hands);
    std::vector<wholegame::Milestone> opening = wholegame::progression();
    auto scroll = std::find_if(opening.begin(), opening.end(),
                               [](const wholegame::Milestone& m) { return m.key == "ice"; });
    ASSERT_NE(scroll, opening.end());
    opening.erase(scroll + 1, opening.end());
    opening.push_back({wholegame::Milestone::Kind::Learn, "dungeonRopeScience"});
    opening.push_back({wholegame::Milestone::Kind::Build, "magicTable"});
    opening.push_back({wholegame::Milestone::Kind::Learn, "scrollScience"});
    ASSERT_EQ(planner.run(opening, 20000), opening.size()) << planner.stop << "\n"
                                                           << planner.pilot.journalTail(40);
    mdl::GameSave& save = mdl::current();
    const double goldAtStart = planner.pilot.held("gold");
    const double gemsAtStart = planner.pilot.held("gem");
    const int dayAtStart = save.time.day;
    // The bin grows with the late progression's upgrades: room for the gear given and the
    // dungeon's finds (bones, souls, dust) the hero keeps.
    mdl::ItemBox& bin = save.box["bigBox"];
    bin.size = std::max(bin.size, static_cast<int>(bin.things.size() + 80));
    for (const auto& [key, count] : kLateGear) mdl::addItem(save, "bigBox", key, count);
    for (const auto& [key, count] : kLateGear) ASSERT_GE(planner.pilot.held(key), count) << key;

    wholegame::DeepDungeon deep(planner.pilot, planner.resolver, planner.upkeep);
    const int deepest = deep.run(kEarnedGoal, kEarnedTrips);
    const int days = save.time.day - dayAtStart;

    double earnedGold = 0;
    double earnedGems = 0;
    std::cout << "earned descent: deepest floor " << deepest << " in " << days << " days (from day "
              << dayAtStart << "), " << deep.trips << " trips, " << deep.searches << " searches, "
              << deep.battles << " fights (" << deep.fled << " fled, "
              << (deep.died ? "the last lost" : "none lost") << "); "
              << (deep.stop.empty() ? "the goal reached" : deep.stop) << "\n";
    for (std::size_t band = 0; band < deep.bands.size(); ++band) {
        const wholegame::BandLog& log = deep.bands[band];
        if (log.trips == 0) continue;
        earnedGold += log.gold;
        earnedGems += log.gems;
        std::cout << "  " << (band < 10 ? "band " + std::to_string(band + 1) : std::string("boss")) << ": "
                  << log.trips << " trips (" << log.farmTrips << " farming), " << log.battles
                  << " fights, gold " << log.gold << ", gems " << log.gems << " ("
                  << (log.battles ? log.gems / log.battles : 0) << " a fight); skills melee " << log.skills[0]
                  << ", def " << log.skills[1] << ", ranged " << log.skills[2] << ", agile " << log.skills[3]
                  << "\n";
    }
    std::cout << "  gold " << goldAtStart << " at the start, " << earnedGold << " brought home, "
              << deep.goldSpent() << " spent on skills; gems " << gemsAtStart << ", " << earnedGems << ", "
              << deep.gemsSpent() << "\n";
    for (const char* box : {"bag", "bigBox"}) {
        std::cout << "  the " << box << " then (" << save.box[box].size << " slots):";
        for (const mdl::ItemStack& stack : save.box[box].things)
            std::cout << " " << stack.key << "=" << stack.amount;
        std::cout << "\n";
    }
    if (std::getenv("WH_PILOT_JOURNAL")) std::cout << planner.pilot.journalTail(300);

    EXPECT_FALSE(deep.died) << deep.stop << "\n" << planner.pilot.journalTail(60);
    EXPECT_GE(deep.trips, 1);
    // Every skill level was bought through the skill rule with the currency held: what was
    // paid is what the levels reached cost, and never more than the hero had and earned.
    double gold = 0;
    double gems = 0;
    for (const char* skill : {"melee", "def", "shoot", "agile"}) {
        const auto [g, e] = skillCost(save.skill[skill]);
        gold += g;
        gems += e;
    }
    EXPECT_DOUBLE_EQ(deep.goldSpent(), gold);
    EXPECT_DOUBLE_EQ(deep.gemsSpent(), gems);
    EXPECT_LE(deep.gemsSpent(), gemsAtStart + earnedGems);
    // Each band was gone down into only with its skills: its own plan's levels, or for a gentle
    // step the previous plan's (skills are bought at home, so a trip's are its entry levels).
    for (std::size_t band = 0; band < deep.bands.size(); ++band) {
        const wholegame::BandLog& log = deep.bands[band];
        if (log.trips == log.farmTrips) continue;
        const wholegame::DeepStage& needed = wholegame::neededStage(band);
        EXPECT_GE(log.entered[0], needed.melee) << "band " << band + 1;
        EXPECT_GE(log.entered[1], needed.def) << "band " << band + 1;
        EXPECT_GE(log.entered[2], needed.melee / 2) << "band " << band + 1;
        EXPECT_GE(log.entered[3], needed.agile) << "band " << band + 1;
    }
    // The dungeon's gold paid the plan's levels down to the goal, and its first gems came in.
    EXPECT_GE(deepest, kEarnedGoal) << deep.stop;
    EXPECT_TRUE(deep.stop.empty()) << deep.stop;
    EXPECT_GE(save.skill["melee"], wholegame::neededStage(3).melee);
    EXPECT_GT(earnedGems, 0);
    ctr::dungeon::install(nullptr);
}

}  // namespace
