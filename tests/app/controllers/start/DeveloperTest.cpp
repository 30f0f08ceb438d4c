// The developer mode's moves: the spare save slots and the bookkeeping of named items.

#include <gtest/gtest.h>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Developer.h"
#include "app/models/gameData/SaveStore.h"
#include "support/game/WorkFixture.h"

namespace {

using DeveloperTest = rules_test::WorkTest;

// Slot 2 is written on day 4 and the running game then moves to day 9, so the day tells which game
// is in memory.
TEST_F(DeveloperTest, ASlotLoadsBackTheGameKeptInItAndAnEmptyOneChangesNothing) {
    game().time.day = 4;
    ASSERT_TRUE(mdl::save(game(), 2));
    game().time.day = 9;

    // The empty slot must fail before anything is replaced or announced, hence the unchanged day
    // and no event.
    EXPECT_FALSE(ctr::player::loadDebugSlot(3));
    EXPECT_EQ(game().time.day, 9);
    EXPECT_EQ(events[::event::onPlayerData.name], 0);

    EXPECT_TRUE(ctr::player::loadDebugSlot(2));
    EXPECT_EQ(game().time.day, 4);
    // A successful load announces the player data and the items once each, so that views showing
    // the old game refresh.
    EXPECT_EQ(events[::event::onPlayerData.name], 1);
    EXPECT_EQ(events[::event::onItemChange.name], 1);
}

TEST_F(DeveloperTest, TheNamedItemsAreForgottenInDeveloperModeOnly) {
    game().debugRequire.insert("wood");
    ctr::init::setDebug(false);
    // Outside developer mode the call does nothing.
    ctr::player::clearDebugRequire();
    EXPECT_FALSE(game().debugRequire.empty());

    ctr::init::setDebug(true);
    ctr::player::clearDebugRequire();
    EXPECT_TRUE(game().debugRequire.empty());
    // The mode is not part of the save, so it is switched back for the tests that follow.
    ctr::init::setDebug(false);
}

}  // namespace
