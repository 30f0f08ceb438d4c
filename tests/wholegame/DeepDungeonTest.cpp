// The dungeon from its mouth to the final boss through the real rules. The
// stages' belongings are given, not earned: at each home visit the save holds
// the balance plan's weapons and worn gear for the deepest floor reached, gold
// and gems for its skill levels (raised through the skill rule), and potions,
// dishes, water and ammunition. The rest (travel, searches, every fight's
// turns, healing, stairs, the way home, the rope jump, the ending) is played.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "engine/base/Random.h"
#include "engine/storage/Json.h"
#include "support/game/FakeDialogs.h"
#include "wholegame/DeepDungeon.h"
#include "wholegame/Pilot.h"

namespace {

// The events a save of the dungeon stages has completed: the town, the maps, the scroll's gift.
constexpr const char* kDoneEvents[] = {"tramp",   "tramp_1", "tramp_11", "tramp_2",
                                       "tramp_3", "map_1",   "map_2",    "giveScroll"};

// Trips the descent may take: a stage ends each at its band's last floor, supplies and worn
// weapons the others.
constexpr int kTrips = 40;

TEST(DeepDungeon, TheHeroGoesDownToTheFinalBossBeatsItAndTheGameEnds) {
    game_support::GameDriver game;
    // WH_PILOT_SEED plays another seed (to explore; the test's own is fixed).
    const char* seed = std::getenv("WH_PILOT_SEED");
    engine::random().seed(seed ? std::strtoull(seed, nullptr, 10) : 16);
    ctr::dungeon::install(ctr::dungeon::DungeonController::create());
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);
    for (const char* done : kDoneEvents) game.save().event.things.insert(done);

    wholegame::Pilot pilot(game);
    wholegame::DeepDungeon deep(pilot);
    const int deepest = deep.run(100, kTrips);
    std::cout << "deep dungeon: deepest floor " << deepest << " on day " << game.save().time.day << ", "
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

    // The boss's fall posts the score; its answer finishes the game into the ending story.
    ASSERT_EQ(game.net->rankPosts.size(), 1u);
    ASSERT_TRUE(game.net->answerRank(engine::json::Json{{"body", {{"id", "7"}}}}));
    game.advance(0.5);
    EXPECT_EQ(game.save().finishGame, true);
    EXPECT_EQ(game.save().playerid, "7");
    EXPECT_NE(game.dialog<game_support::FakeEnd>(ctr::screens::kEndDialog), nullptr);
    ctr::dungeon::install(nullptr);
}

}  // namespace
