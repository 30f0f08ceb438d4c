// How fights end through the game driver: the completion heard once per
// outcome, the hours a fight costs, the thief at home, and the fight screen's
// late exit.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/controllers/fight/FightStage.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/async.h"
#include "support/game/ScriptedRandom.h"

namespace {

using fight_test::kWholeTurn;

// Drives whole fights to their end and checks who is told and how often. A fight started with a
// completion answers true for a win and false for a flight, a death or a fight that cannot start,
// and leaves the loot dialog to its caller; one started without it costs its hour and opens the
// loot itself. The heard list gathers the answers, so a double call shows in its length and a
// silent end in its emptiness. Fights have their own ids, which keep a late screen from ending the
// next fight.
class FightOutcome : public fight_test::FightStage {
protected:
    // Starts a fight against the skeleton whose completion records every answer.
    void fightSkeleton() {
        // The empty prefix set leaves the skeleton at its listed 46 health, and having a
        // completion means that no hours pass.
        fights().tofight("skeleton", mdl::KeySet{}, [this](bool won) { heard.push_back(won); });
    }
    double registered(const char* item) {
        // An item the register lacks reads as 0, so a test can also check that loot is absent.
        std::optional<mdl::StackAt> stack = mdl::getItem(game.save(), "register", item);
        return stack ? stack->stack->amount : 0;
    }

    std::vector<bool> heard;
};

TEST_F(FightOutcome, AWinIsHeardOnceWithTheLootInTheRegisterOnce) {
    wield("dragonSword");  // 190 against 46: one blow
    fightSkeleton();
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(fights().isFighting());
    EXPECT_EQ(registered("gold"), 1);
    EXPECT_EQ(registered("bone"), 3);
    EXPECT_EQ(opened("lower:" + std::string(ctr::screens::kVictoryDialog)), 0) << "the caller shows the loot";
    EXPECT_EQ(game.scene().findDialog(ctr::screens::kFightDialog), nullptr);
    EXPECT_EQ(diary("win"), 1);
    EXPECT_EQ(state("hp"), 100) << "a fallen enemy strikes no more";
    // Both calls come after the end and have to do nothing; another answer would make heard
    // longer.
    fights().attack();
    fights().runAway();
    game.advance(kWholeTurn);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FightOutcome, AFightStartedFromTheWinsCompletionKeepsRunning) {
    // As a dungeon does with its next room: the completion opens the next fight at once.
    wield("dragonSword");
    fights().tofight("skeleton", mdl::KeySet{}, [this](bool won) {
        heard.push_back(won);
        // This runs from inside the ending of the won fight, so any clearing up after it must not
        // touch the new fight or its screen.
        fightSkeleton();
    });
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_EQ(heard, std::vector<bool>{true});
    ASSERT_TRUE(fights().isFighting()) << "the end of the won fight left the next one alone";
    // Full health shows that the blow which won the first fight was not carried over to the new
    // skeleton.
    EXPECT_EQ(fights().enemy()->hp, 46);
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->fightId, fights().fightId());
    EXPECT_FALSE(screen()->turnPlaying);
}

TEST_F(FightOutcome, AFlightIsHeardOnce) {
    fightSkeleton();
    game_support::ScriptedRandom script;
    // By day the flee chance is 1 - 0.3 = 0.7, and a draw below it gets away.
    script.realBelow(0.7);  // chase 0.3 by day
    ASSERT_TRUE(script.arm());
    fights().runAway();
    EXPECT_EQ(script.verify(), std::nullopt);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(diary("runaway"), 1);
    fights().runAway();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FightOutcome, DeathByAFailedFlightIsHeardOnceAndEndsTheFight) {
    state("hp") = 5;
    fightSkeleton();
    game_support::ScriptedRandom script;
    // A draw of 0.7 or more fails the flight, and the enemy's answering blow is enough to take the
    // last 5 health.
    script.realAtLeast(0.7);
    ASSERT_TRUE(script.arm());
    fights().runAway();
    EXPECT_TRUE(heard.empty()) << "the enemy's blow comes a beat later";
    game.advance(kWholeTurn);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(game.save().isDead);
    EXPECT_FALSE(fights().isFighting());
    EXPECT_EQ(game.scene().findDialog(ctr::screens::kFightDialog), nullptr);
    EXPECT_TRUE(game.dialog<game_support::FakeDeath>(ctr::screens::kDeathDialog));
    EXPECT_TRUE(achievement::isCompleted("dead1"));
    EXPECT_EQ(diary("defeat"), 1);
    EXPECT_EQ(diary("dead"), 1);
}

TEST_F(FightOutcome, TheWinningBlowsOwnCostCanLoseTheFight) {
    wield("evilSword");  // costs 5 health and 5 morale
    state("hp") = 5;
    fightSkeleton();
    fights().attack();
    game.advance(kWholeTurn);
    // The blow fells the skeleton, but its cost takes health from 5 to 0. That counts as a loss,
    // so the answer is false and nothing reaches the register.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(registered("gold"), 0) << "no loot for the dead";
}

TEST_F(FightOutcome, OnlyAFightWithoutCompletionCostsItsHoursAndOpensTheLoot) {
    wield("dragonSword");
    // The empty function is what makes this a fight without a completion. The clock starts at 10,
    // so the one hour shows as 11 before the first blow.
    fights().tofight("skeleton", std::nullopt, {});
    EXPECT_NEAR(game.save().time.hour, 11, 1e-9) << "FIGHT timeNeed is 1";
    ASSERT_TRUE(screen());
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_EQ(opened("lower:" + std::string(ctr::screens::kVictoryDialog)), 1);
    EXPECT_EQ(diary("fightGet"), 1);
    EXPECT_EQ(registered("gold"), 1) << "no prefix set: the loot as listed";

    fightSkeleton();
    EXPECT_NEAR(game.save().time.hour, 11, 1e-9) << "a fight with a completion costs nothing";
}

TEST_F(FightOutcome, ADeadHeroGetsNoFightAfterTheHours) {
    // The hours are paid before the fight opens, and the death found at that point stops it: the
    // death dialog comes up and no fight screen does.
    state("hp") = 0;
    fights().tofight("skeleton", std::nullopt, {});
    EXPECT_TRUE(game.save().isDead);
    EXPECT_FALSE(fights().isFighting());
    EXPECT_EQ(opened("lower:" + std::string(ctr::screens::kFightDialog)), 0);
    EXPECT_TRUE(game.dialog<game_support::FakeDeath>(ctr::screens::kDeathDialog));
}

TEST_F(FightOutcome, UnknownOrMissingEnemiesStartNothing) {
    fights().tofight("noSuchEnemy", std::nullopt, {});
    game.save().place.curCity = "home";
    // With no enemies listed at the place, the random choice comes back empty. This and the
    // unknown key both have to be noticed before the hour is taken.
    game.save().place.places["home"].mst.reset();
    fights().tofight(std::nullopt, std::nullopt, {});
    EXPECT_FALSE(fights().isFighting());
    EXPECT_NEAR(game.save().time.hour, 10, 1e-9) << "no hours for a fight that cannot start";
}

TEST_F(FightOutcome, AFightThatCannotStartAnswersItsCallerNotWon) {
    game.save().place.curCity = "home";
    game.save().place.places["home"].mst.reset();
    for (const std::optional<std::string>& enemy :
         {std::optional<std::string>("noSuchEnemy"), std::optional<std::string>()}) {
        SCOPED_TRACE(enemy.value_or("a random enemy where there is none"));
        heard.clear();
        fights().tofight(enemy, mdl::KeySet{}, [this](bool won) { heard.push_back(won); });
        // The answer is there without advancing the game, so a caller waiting on it is not left
        // hanging.
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_FALSE(fights().isFighting());
    }
}

TEST_F(FightOutcome, AFightReplacingARunningOneEndsTheFlowWaitingOnTheOld) {
    // Lives in the coroutine's frame, so its destructor shows that the flow was destroyed even
    // though it never resumed past co_await.
    struct Mark {
        std::shared_ptr<bool> ended;
        ~Mark() { *ended = true; }
    };
    auto ended = std::make_shared<bool>(false);
    async::create([this, ended]() -> async::Flow {
        const Mark mark{ended};
        const bool won = co_await async::call(async::AsyncFunc<bool>([this](std::function<void(bool)> done) {
            // The flow can only go on through done. When the old fight is dropped without calling
            // it, the flow has to be destroyed as well, or it would wait for ever.
            fights().tofight("skeleton", mdl::KeySet{}, std::move(done));
        }));
        heard.push_back(won);
    });
    ASSERT_TRUE(fights().isFighting());
    fights().attack();  // the turn under way holds the old fight
    fightSkeleton();
    EXPECT_TRUE(*ended) << "the old fight's caller does not wait on a fight that is gone";
    // Lets the old fight's pending turn come due; it must neither answer the old caller nor end
    // the new fight.
    game.advance(kWholeTurn);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(fights().isFighting()) << "the new fight runs on";
}

TEST_F(FightOutcome, TheThiefGrowsWithTheDayCannotBeFledAndIsLootedOnce) {
    game.save().time.day = 10;
    game.save().robber.waiting = true;
    wield("dragonSword");
    fights().tofightRobber();
    ASSERT_TRUE(fights().isFighting());
    const staticData::StoleValues& stole = staticData::get().value.stole;
    EXPECT_DOUBLE_EQ(fights().enemy()->maxHp, 30 + 10 * stole.hpinc.value_or(0));
    EXPECT_DOUBLE_EQ(fights().enemy()->damage, 5 + 10 * stole.dmginc.value_or(0));
    EXPECT_EQ(fights().getRunChance(), 0);
    fights().runAway();
    game.advance(kWholeTurn);
    EXPECT_TRUE(fights().isFighting()) << "the flight failed";
    // The thief's blow has grown from 5 to 6 by day 10. No scripted draw is needed, since a flee
    // chance of 0 fails whatever is rolled.
    EXPECT_EQ(state("hp"), 100 - 6);

    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_FALSE(fights().isFighting());
    EXPECT_EQ(opened("lower:" + std::string(ctr::screens::kVictoryDialog)), 1);
    // A second grant would leave 20 here.
    EXPECT_EQ(registered("gold"), 10) << "one grant";
    EXPECT_EQ(diary("fightGet"), 1);
    EXPECT_FALSE(game.save().robber.waiting);
}

TEST_F(FightOutcome, ADeathAgainstTheThiefOpensNoLoot) {
    state("hp") = 1;
    fights().tofightRobber();
    // The flight is bound to fail, which brings the thief's blow against the last point of health.
    fights().runAway();
    game.advance(kWholeTurn);
    EXPECT_TRUE(game.save().isDead);
    EXPECT_EQ(opened("lower:" + std::string(ctr::screens::kVictoryDialog)), 0);
}

TEST_F(FightOutcome, TheScreensLateExitEndsOnlyItsOwnFight) {
    // The first fight is fled; its screen is still closing when the next fight opens.
    fightSkeleton();
    const int64_t first = fights().fightId();
    game_support::ScriptedRandom script;
    script.realBelow(0.7);
    ASSERT_TRUE(script.arm());
    fights().runAway();
    // Opened before time moves on, so the first screen's delayed exit comes due while this fight
    // is running and has to be turned away by its fight id.
    fights().tofight("skeleton", mdl::KeySet{}, [this](bool won) { heard.push_back(won); });
    const int64_t second = fights().fightId();
    EXPECT_NE(first, second);
    game.advance(0.5);
    EXPECT_TRUE(fights().isFighting()) << "the first screen's exit left the second fight alone";
    EXPECT_EQ(fights().fightId(), second);

    // Its own screen leaving ends it, and its completion hears nothing.
    game.scene().closeAllDialog();
    game.advance(0.5);
    EXPECT_FALSE(fights().isFighting());
    // The single false comes from the first flight; the second fight ended without an answer.
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(FightOutcome, ABlessingHealsByATenthOfTheEnemysHealth) {
    wield("dragonSword");
    game.save().skill["blood"] = 1;
    game.save().skill["absorb"] = 1;
    // Starting at 50 leaves room for the gain of 46 / 10 = 4.6. The enemy falls to one blow, so no
    // answer lowers health before the check.
    state("hp") = 50;
    state("san") = 50;
    fightSkeleton();
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_NEAR(state("hp"), 50 + 4.6, 1e-9);
    EXPECT_NEAR(state("san"), 50 + 4.6, 1e-9);
}

TEST_F(FightOutcome, EnemiesAreDrawnFromThePlace) {
    game.save().place.curCity = "forest";
    std::set<std::string> night;
    // A draw without a result goes in as an empty string, which makes the comparison fail instead
    // of passing unnoticed. The many draws give both enemies ample chance to appear.
    for (int i = 0; i < 200; ++i) night.insert(fights().getNightRandomMst().value_or(""));
    EXPECT_EQ(night, (std::set<std::string>{"wolf", "crow"})) << "the night enemies of the forest";

    // A place without night enemies draws from the enemies met there, weighted by what is left.
    game.save().place.curCity = "camp";
    // The crow has nothing left and so no weight, which leaves the skeleton as the only possible
    // draw.
    game.save().place.places["camp"].mst = mdl::Pools{{"skeleton", {1, 0}}, {"crow", {0, 0}}};
    EXPECT_EQ(fights().getNightRandomMst(), "skeleton");
    fights().tofight(std::nullopt, std::nullopt, {});
    ASSERT_TRUE(fights().isFighting());
    EXPECT_EQ(fights().enemy()->key, "skeleton");
    // No prefix set was passed, and the enemy's prefix stays unset instead of becoming an empty
    // set.
    EXPECT_EQ(fights().enemy()->prefix, std::nullopt);
}

}  // namespace
