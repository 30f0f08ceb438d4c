// The seeded soak over the whole game: thousands of random legal actions
// through the real rules, the invariants checked as it goes.

#include <gtest/gtest.h>

#include "app/controllers/dungeon/DungeonController.h"
#include "engine/base/Random.h"
#include "wholegame/Planner.h"
#include "wholegame/Soak.h"

namespace {

class SoakSeeds : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SoakSeeds, RandomPlayHoldsEveryInvariant) {
    game_support::GameDriver game;
    engine::random().seed(GetParam());
    ctr::dungeon::install(ctr::dungeon::DungeonController::create());
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);

    wholegame::Soak soak(game, GetParam());
    const std::vector<std::string> broken = soak.run(1000);
    for (const std::string& what : broken) ADD_FAILURE() << what;
    EXPECT_GT(soak.idleChecks, 500) << "most actions end at an idle moment, where the checks run";
    for (const std::string& line : soak.errorLines()) std::cout << "  console error: " << line << "\n";
    std::cout << "seed " << GetParam() << ": day " << game.save().time.day << ", " << soak.idleChecks
              << " idle checks, " << soak.deaths << " deaths\n";
    ctr::dungeon::install(nullptr);
}

// The same from the middle of a game: the autopilot plays up to the second map (the camp built,
// the town, the mine and the mountain open, gear made), then the random player takes over
// where far more of the rules answer.
TEST(SoakMidGame, RandomPlayFromTheVillageStageHoldsEveryInvariant) {
    game_support::GameDriver game;
    engine::random().seed(7);
    ctr::dungeon::install(ctr::dungeon::DungeonController::create());
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);
    {
        wholegame::Planner planner(game);
        std::vector<wholegame::Milestone> opening;
        for (const wholegame::Milestone& milestone : wholegame::progression()) {
            opening.push_back(milestone);
            if (milestone.key == "map_2") break;
        }
        ASSERT_EQ(planner.run(opening, 5000), opening.size()) << planner.stop;
    }
    wholegame::Soak soak(game, 7);
    const std::vector<std::string> broken = soak.run(1500);
    for (const std::string& what : broken) ADD_FAILURE() << what;
    EXPECT_GT(soak.idleChecks, 500);
    for (const std::string& line : soak.errorLines()) std::cout << "  console error: " << line << "\n";
    std::cout << "mid-game: day " << game.save().time.day << ", " << soak.idleChecks << " idle checks, "
              << soak.deaths << " deaths; actions:";
    for (const auto& [kind, count] : soak.done) std::cout << " " << kind << "=" << count;
    std::cout << "\n";
    ctr::dungeon::install(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSeeds, ::testing::Values(11u, 2026u, 90210u));

}  // namespace
