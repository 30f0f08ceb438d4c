// The whole game in one seeded run through the real rules: the autopilot plays
// a new game along the authored progression (the tutorial, the camp, the town,
// the market, the first winter and summer), then the late one (the tribes'
// camps, the gulf, the dragon valley and the kit of the deep bands), and goes
// down the dungeon on what it made and earned (skill levels bought with the
// dungeon's gold and gems) to the final boss on floor 100 and the ending. The
// day of each stage is printed (WH_PILOT_JOURNAL=1 adds the last steps; WH_PILOT_SEED=n plays
// another seed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "engine/storage/Json.h"
#include "wholegame/DeepDungeon.h"
#include "wholegame/LateProgression.h"
#include "wholegame/Planner.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

class WholeGameEnding : public wholegame::ScreenRun {};

// Trips into the dungeon the descent may take.
constexpr int kTrips = 200;

TEST_F(WholeGameEnding, TheAutopilotPlaysANewGameToTheFinalBossAndTheEnding) {
    startOnTheCover("Ann", wholegame::pilotSeed(6), "hunter");
    if (HasFatalFailure()) return;

    wholegame::Planner planner(hands);
    const auto early = wholegame::progression();
    const std::size_t earlyReached = planner.run(early, 20000);
    std::cout << "the progression: " << earlyReached << " of " << early.size() << " milestones by day "
              << mdl::current().time.day << "\n";
    ASSERT_EQ(earlyReached, early.size()) << planner.stop << "\n" << planner.pilot.journalTail(60);

    const auto late = wholegame::lateProgression();
    std::vector<int> days;
    const std::size_t lateReached = wholegame::playLate(planner, late, days);
    std::cout << "the late progression: " << lateReached << " of " << late.size() << " milestones by day "
              << mdl::current().time.day << "\n";
    for (std::size_t i = 0; i < lateReached; ++i)
        std::cout << "  day " << days[i] << ": " << wholegame::describe(late[i]) << "\n";
    ASSERT_EQ(lateReached, late.size()) << planner.stop << "\n" << planner.pilot.journalTail(60);
    EXPECT_EQ(mdl::current().camp.choice.value_or(""), "ice") << "a tribe's camp was joined";

    wholegame::DeepDungeon deep(planner.pilot, planner.resolver, planner.upkeep);
    const int dayIn = mdl::current().time.day;
    const int deepest = deep.run(ctr::dungeon::kBossFloor, kTrips);
    std::cout << "the descent from day " << dayIn << ": deepest floor " << deepest << " by day "
              << mdl::current().time.day << ", " << deep.trips << " trips, " << deep.battles << " fights ("
              << deep.fled << " fled, " << deep.bossRetreats
              << " retreats from the final boss); skills melee " << mdl::current().skill["melee"] << ", def "
              << mdl::current().skill["def"] << ", shoot " << mdl::current().skill["shoot"] << "; "
              << (deep.stop.empty() ? "the final boss fell" : deep.stop) << "\n";
    if (std::getenv("WH_PILOT_JOURNAL")) std::cout << planner.pilot.journalTail(300);

    EXPECT_FALSE(deep.died) << deep.stop << "\n" << planner.pilot.journalTail(60);
    EXPECT_TRUE(deep.stop.empty()) << deep.stop;
    EXPECT_EQ(deep.lastEnemy, ctr::dungeon::kFinalBoss);
    // The boss's fall posts the score; its answer finishes the game into the ending story: the
    // loopback ranking server answers with the rank, and the ending story is read.
    EXPECT_TRUE(awaitFinish()) << "the ranking server answered";
    EXPECT_EQ(rankRequests("/Z7RankServer/addrank"), 1u);
    EXPECT_TRUE(planner.pilot.readEnding()) << hands.where();
    ctr::dungeon::install(nullptr);
}

}  // namespace
