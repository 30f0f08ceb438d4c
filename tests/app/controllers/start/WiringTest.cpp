// The game save's rules reach the controllers through the services bound at start-up.

#include <gtest/gtest.h>

#include "app/controllers/init/SaveCycle.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Services.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;

TEST(Wiring, TheModelsPrintToTheLogRecordTheDiaryAndFollowTheDeveloperSwitch) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    mdl::services().print("<font color='#ff0202'>cold</font>");
    EXPECT_EQ(game.scene().log.back(), "<font color='#ff0202'>cold</font>");

    // The diary may already hold entries from the start of the game, so the count before the call
    // is the baseline rather than a fixed number.
    const auto entries = game.save().memory.size();
    mdl::services().recordMemory(game.save(), "resurrect", {});
    EXPECT_EQ(game.save().memory.size(), entries + 1);

    // The switch is set both ways, so a service that ignored it and gave one constant answer would
    // fail one of the two checks.
    ctr::init::setDebug(false);
    EXPECT_FALSE(mdl::services().recordsRequirements());
    ctr::init::setDebug(true);
    EXPECT_TRUE(mdl::services().recordsRequirements());
}

}  // namespace
