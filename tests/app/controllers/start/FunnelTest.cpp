// The new-player funnel: conditions to steps, sent only in order.

#include <gtest/gtest.h>

#include "app/controllers/player/Start.h"
#include "app/controllers/statistics/Funnel.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;
using Ids = std::vector<std::string>;

TEST(Funnel, ConditionsMapToTheirSteps) {
    EXPECT_EQ(ctr::statistics::stepsFor("newGame"), Ids{"Tutorail_101"});
    // One condition can stand for two steps of the funnel. Which of them goes out depends on how
    // far the player has got.
    EXPECT_EQ(ctr::statistics::stepsFor("PlacePoint:onPoint_forest"), (Ids{"Tutorail_105", "Tutorail_123"}));
    EXPECT_EQ(ctr::statistics::stepsFor("QuestNormal:onOK_tramp_3"), Ids{"Tutorail_135"});
    EXPECT_EQ(ctr::statistics::stepsFor("QuestNormal:onClose_tramp_3"), Ids{"Tutorail_135"});
    // An unknown condition gives an empty list, not an error.
    EXPECT_TRUE(ctr::statistics::stepsFor("SingleItem:onClick_event_someoneElse").empty());
}

TEST(Funnel, StepsGoOutInOrderOnceAndATwoStepConditionSendsItsSecondLater) {
    GameDriver game;
    // Puts the funnel at its first step, so 101 is the next one that may go out.
    game.analytics->resetEvent(101);
    // Seven conditions send five steps. The first leaveHome comes while 102 is due and is dropped,
    // the second sends 104, and the third finds 104 already sent. The forest marker then sends
    // 105, while its other step, 123, is not due yet.
    for (const char* c : {"newGame", "leaveHome", "inputName", "curtain", "leaveHome", "leaveHome",
                          "PlacePoint:onPoint_forest"}) {
        ctr::statistics::onEvent(c);
    }
    EXPECT_EQ(game.analytics->sent,
              (Ids{"Tutorail_101", "Tutorail_102", "Tutorail_103", "Tutorail_104", "Tutorail_105"}));
    // Walk the funnel up to step 122; the forest marker then stands for step 123.
    game.analytics->expected = 123;
    ctr::statistics::onEvent("PlacePoint:onPoint_forest");
    // With 123 due, the same condition passes over its earlier step 105.
    EXPECT_EQ(game.analytics->sent.back(), "Tutorail_123");
}

TEST(Funnel, SpecialEventsGoOutAtOnceAndAContinuedGameSendsNoSteps) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    // A special event skips the order check and is also recorded in the save's own statistics.
    ctr::statistics::onSpecialEvent("Select_Hero");
    EXPECT_EQ(game.analytics->sent.back(), "Select_Hero");
    EXPECT_EQ(game.save().statistics.back(), "Select_Hero");
    ctr::player::exitToCover();
    ctr::player::continueGame();
    // Counted after continuing, so that anything sent up to then is not mistaken for a funnel
    // step.
    const auto sent = game.analytics->sent.size();
    ctr::statistics::onEvent("inputName");
    ctr::statistics::onEvent("curtain");
    EXPECT_EQ(game.analytics->sent.size(), sent);
}

}  // namespace
