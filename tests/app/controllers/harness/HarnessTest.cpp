// The game driver's own guarantees: the dialog bookkeeping the scenes share,
// the loot dialog reporting however it closes, the scripted random source and
// the counting store.

#include <gtest/gtest.h>

#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/controllers/screens/WaitScreen.h"
#include "engine/base/Random.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;
namespace scr = ctr::screens;

// The dialog tests drive a real scene: closing a dialog drops its entry by name at once, while its
// node stays attached until the close animation ends, so they advance the clock to see it leave.
// Listeners are counted in local integers, to tell one call from none or two. The last two tests
// need no GameDriver: ScriptedRandom feeds engine::random() and verify() compares the draws taken
// with the script, and CountingStore counts writes.
TEST(Harness, OneEntryPerNameAndAClosedDialogLeavesAfterItsCloseAnimation) {
    GameDriver game;
    auto& scene = game.scene();
    auto first = scene.showDialog("Bag.BagView");
    auto second = scene.showDialog("Bag.BagView");
    EXPECT_EQ(scene.findDialog("Bag.BagView"), second.get()) << "the later one replaces the entry";
    EXPECT_TRUE(first->node().parent()) << "the earlier one stays open";

    scene.closeDialog("Bag.BagView");
    EXPECT_EQ(scene.findDialog("Bag.BagView"), nullptr) << "forgotten at once";
    game.advance(0.15);
    EXPECT_TRUE(second->node().parent()) << "still closing";
    game.advance(0.05);
    EXPECT_FALSE(second->node().parent());
    scene.closeDialog("Bag.BagView");  // nothing remembered: nothing happens
    EXPECT_TRUE(first->node().parent());
}

TEST(Harness, TheLootListenerRunsOnceWhicheverWayTheDialogCloses) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        GameDriver game;
        int calls = 0;
        auto* loot = scr::screenAs<scr::LootScreen>(game.scene().showDialog(scr::kVictoryDialog));
        ASSERT_TRUE(loot);
        loot->setListener([&calls] { ++calls; });
        // Three ways out: the scene closes everything, the dialog is left by its own control, or
        // the whole scene is replaced.
        if (way == 0) game.scene().closeAllDialog();
        if (way == 1) game.dialog<game_support::FakeLoot>(scr::kVictoryDialog)->leave();
        if (way == 2) game.app->enterScene("MainScene");
        // Gives a closing dialog time to finish its animation, so a second call made at its end
        // would be counted too.
        game.advance(0.5);
        EXPECT_EQ(calls, 1);
    }
}

TEST(Harness, TheWaitOverlayCallsBackOnceItsSecondsHavePassed) {
    GameDriver game;
    int done = 0;
    auto* wait = scr::screenAs<scr::WaitScreen>(game.scene().showTopDialog(scr::kWaitDialog));
    ASSERT_TRUE(wait);
    wait->setKey("cook", 0.5, [&done] { ++done; });
    // 0.45 s and then 0.55 s lie on either side of the 0.5 s asked for.
    game.advance(0.45);
    EXPECT_EQ(done, 0);
    game.advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(game.scene().findDialog(scr::kWaitDialog), nullptr);
}

TEST(Harness, AScriptGivesItsOutcomesAndCatchesAnExtraDraw) {
    game_support::ScriptedRandom script;
    script.realBelow(0.3).realAtLeast(0.8).between(1, 6, 4);
    ASSERT_TRUE(script.arm());
    EXPECT_LT(engine::random().real(), 0.3);
    EXPECT_GE(engine::random().real(), 0.8);
    // Two of three outcomes are used. Asking early does not end the script: the third draw still
    // gives 4.
    EXPECT_EQ(script.verify(), "fewer draws than scripted (or draws of another kind)");
    EXPECT_EQ(engine::random().between(1, 6), 4);
    EXPECT_EQ(script.verify(), std::nullopt);
    engine::random().real();
    EXPECT_EQ(script.verify(), "more draws than scripted");
}

TEST(Harness, TheStoreCountsEveryWritePerKey) {
    game_support::CountingStore store;
    store.store()->set("A", "1");
    // The same value again still counts, so "A" reaches 2: calls are counted, not changes.
    store.store()->set("A", "1");
    store.store()->set("B", "2");
    EXPECT_EQ(store.writes("A"), 2);
    EXPECT_EQ(store.writes("B"), 1);
    EXPECT_EQ(store.writes("C"), 0);
}

}  // namespace
