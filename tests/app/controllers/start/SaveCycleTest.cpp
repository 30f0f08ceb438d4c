// When a save request really writes: the general request's conditions, the
// 0.1 s delay, one write per request, and the transitions of the running game.

#include <gtest/gtest.h>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/models/gameData/SaveStore.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;

// The store entry of the running game; writes are counted and contents read under this key.
constexpr const char* kSave = "SAVE_DATA";

// A running game that has written everything it asked for.
struct Running {
    GameDriver game;
    Running() {
        game.startNewGame("Ann", "beginner");
        // Half a second outlasts the 0.1 s save delay, so no write from the start is pending when
        // a test takes its baseline.
        game.advance(0.5);
    }
    int writes() const { return game.store.writes(kSave); }
};

TEST(SaveCycle, TheGeneralRequestWritesOnlyForALivingHeroAtHomeWithNoThiefWaiting) {
    struct Case {
        const char* name;
        bool dead;
        const char* city;
        bool robber;
        int writes;
    };
    // The first row meets all the conditions, and each of the others breaks a single one. A
    // failure therefore names the condition that stopped working.
    const Case cases[] = {
        {"alive at home", false, "home", false, 1}, {"dead", true, "home", false, 0},
        {"away", false, "forest", false, 0},        {"in the dungeon", false, "dunguen", false, 0},
        {"thief waiting", false, "home", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game per case, so neither a changed flag nor a pending write carries over to the
        // next one.
        Running run;
        const int before = run.writes();
        run.game.save().isDead = c.dead;
        run.game.save().place.curCity = c.city;
        run.game.save().robber.waiting = c.robber;
        ctr::init::checkSave();
        // Twice the delay, so a missing write means the request was refused and not that it is
        // still waiting.
        run.game.advance(0.2);
        EXPECT_EQ(run.writes() - before, c.writes);
        // The request reads the thief's flag and must not use it up, as the visit is still to
        // come.
        EXPECT_EQ(run.game.save().robber.waiting, c.robber);
    }
}

TEST(SaveCycle, ARequestWritesAfterATenthOfASecondAndEachRequestWritesOnce) {
    Running run;
    const int before = run.writes();
    // Requested at 0 s and again at 0.05 s, each with its own 0.1 s delay. The writes fall at 0.10
    // s and 0.15 s, and the last full second shows that no third one follows.
    ctr::init::autoSave();
    run.game.advance(0.05);
    EXPECT_EQ(run.writes(), before) << "not before 0.1 s";
    ctr::init::autoSave();
    run.game.advance(0.05);
    EXPECT_EQ(run.writes(), before + 1);
    run.game.advance(0.05);
    EXPECT_EQ(run.writes(), before + 2) << "requests are not merged";
    run.game.advance(1);
    EXPECT_EQ(run.writes(), before + 2);
}

TEST(SaveCycle, TheWriteTakesTheStateOfItsMomentAndAwayFromHomeAutoSaveStillWrites) {
    Running run;
    // `autoSave` does not ask where the hero is, unlike `checkSave`, which refuses the forest.
    run.game.save().place.curCity = "forest";
    ctr::init::autoSave();
    run.game.save().playerName = "Bea";  // changed during the 0.1 s
    run.game.advance(0.1);
    // The text is built when the delay ends, so a change made after the request is included.
    EXPECT_NE(run.game.store.get(kSave).find("\"Bea\""), std::string::npos);
}

TEST(SaveCycle, NoGameNoWriteAndAPendingWriteDiesWithItsScene) {
    GameDriver game;
    // Both kinds of request have to be harmless without a running game, because nothing would be
    // there to write.
    ctr::init::autoSave();
    ctr::init::checkSave();
    game.advance(0.2);
    EXPECT_EQ(game.store.writes(kSave), 0) << "no game runs on the cover";

    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    const int before = game.store.writes(kSave);
    ctr::init::autoSave();
    // The scene changes before the 0.1 s are over, and the waiting write goes with it. Code that
    // leaves a scene must write directly if its last changes are to be kept.
    game.app->enterScene(ctr::screens::kCoverScene);
    game.advance(0.2);
    EXPECT_EQ(game.store.writes(kSave), before);
}

TEST(SaveCycle, TheFirstNewGameDoesNotWriteInItsStartButOneFromTheDeathScreenDoes) {
    GameDriver game;
    // Started from the cover, the game runs in memory but asks for no write of its own.
    ASSERT_TRUE(ctr::init::newGame());
    game.advance(0.2);
    EXPECT_EQ(game.store.writes(kSave), 0);
    EXPECT_TRUE(ctr::init::isGameStarted());
    // The second start comes from the main scene, as after a death. This one does request a save,
    // so the old game in the store is replaced.
    game.app->enterScene(ctr::screens::kMainScene);
    ASSERT_TRUE(ctr::init::newGame());
    game.advance(0.2);
    EXPECT_EQ(game.store.writes(kSave), 1);
}

// Both ways end the running game and lead to the cover. What differs is whether the stored one can
// be continued.
TEST(SaveCycle, EndingClearsTheStoredGameLeavingKeepsIt) {
    {
        Running run;
        ctr::player::exitToCover();
        EXPECT_FALSE(ctr::init::isGameStarted());
        EXPECT_TRUE(mdl::isHasSaveData());
    }
    {
        Running run;
        // A finished game is removed from the store, so Start cannot bring it back.
        ctr::player::finishGame();
        EXPECT_FALSE(ctr::init::isGameStarted());
        EXPECT_FALSE(mdl::isHasSaveData());
        EXPECT_EQ(run.game.scene().getName(), ctr::screens::kCoverScene);
    }
}

TEST(SaveCycle, LeavingForTheCoverOrClosingTheWindowKeepsWhatWasDoneAtHomeOnly) {
    struct Case {
        const char* name;
        bool dead;
        const char* city;
        bool robber;
        bool kept;
    };
    // The same conditions as for the general request, applied here to the write made on the way
    // out.
    const Case cases[] = {
        {"at home", false, "home", false, true},
        {"away", false, "forest", false, false},
        {"dead", true, "home", false, false},
        {"thief waiting", false, "home", true, false},
    };
    // Both exits run through the same table because they have to agree on what is kept.
    for (const bool toCover : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (toCover ? ", to the cover" : ", window closed"));
            Running run;
            // Done since the last save and asking for none (a bin move, a claim, a level-up do so).
            run.game.save().playerName = "Bea";
            run.game.save().isDead = c.dead;
            run.game.save().place.curCity = c.city;
            run.game.save().robber.waiting = c.robber;
            if (toCover) {
                ctr::player::exitToCover();
            } else {
                ctr::init::saveBeforeLeaving();
            }
            // No time is advanced after leaving, so a write counts here only if it was made at
            // once. A delayed request would be lost with its scene.
            const bool kept = run.game.store.get(kSave).find("\"Bea\"") != std::string::npos;
            EXPECT_EQ(kept, c.kept);
        }
    }
    GameDriver cover;
    ctr::init::saveBeforeLeaving();
    EXPECT_EQ(cover.store.writes(kSave), 0) << "no game runs on the cover";
}

TEST(SaveCycle, AStoredGameThatCannotBeReadIsNotStartedAndIsKept) {
    GameDriver game;
    // Present in the store but not parseable, which is a different case from having no stored
    // game.
    game.store.store()->set(kSave, "{not json");
    EXPECT_FALSE(ctr::init::loadGame());
    EXPECT_FALSE(ctr::init::isGameStarted());
    ctr::player::continueGame();
    // Continuing stays on the cover and opens a dialog there, so the player is not dropped into an
    // empty game.
    EXPECT_EQ(game.scene().getName(), ctr::screens::kCoverScene);
    EXPECT_NE(game.scene().findDialog(ctr::screens::kStoreDialog), nullptr) << "Start says why";
    // The unreadable text is left as it was; neither loading nor the failed continue overwrites
    // it.
    EXPECT_EQ(game.store.get(kSave), "{not json");
}

}  // namespace
