// One page per conversation, one conversation at a time: taking a page over,
// pages closed behind the controller's back, and taps that must answer nothing.

#include <gtest/gtest.h>

#include "app/controllers/player/Views.h"
#include "app/controllers/quest/QuestFlows.h"
#include "support/game/QuestStage.h"

namespace quest_test {
namespace {

namespace scr = ctr::screens;

class Talk : public QuestStage {};

TEST_F(Talk, ANewConversationTakesThePageOverAndTheOldOneNeverResumes) {
    ctr::quest::begin("stoneQuest");
    FakeQuestPage* shown = page(scr::kQuestNormal);
    ASSERT_NE(shown, nullptr);
    ctr::quest::begin("trade");
    // Re-keyed in place, not opened again.
    EXPECT_EQ(page(scr::kQuestNormal), shown);
    EXPECT_EQ(shown->text, pageText("trade", false, 0));
    answer(scr::kQuestNormal, "ok");
    answer(scr::kQuestGiveDialog, "ok");
    EXPECT_TRUE(openPages().empty());
    EXPECT_EQ(count("trade"), 1);
    EXPECT_EQ(count("stoneQuest"), 0);
    // The old page, still leaving, answers nothing either.
    EXPECT_TRUE(shown->answer("ok"));
    game.advance(1);
    EXPECT_EQ(count("stoneQuest"), 0);
    EXPECT_TRUE(openPages().empty());
}

TEST_F(Talk, AConversationOnAnotherScreenReplacesThePage) {
    ctr::quest::begin("trade");
    answer(scr::kQuestNormal, "ok");
    FakeQuestPage* reward = page(scr::kQuestGiveDialog);
    ASSERT_NE(reward, nullptr);
    ctr::quest::begin("stoneQuest");
    EXPECT_EQ(openPages(), std::vector<std::string>{scr::kQuestNormal});
    // The replaced page is closing; a tap on it gives no reward.
    reward->answer("ok");
    EXPECT_EQ(count("trade"), 0);
    EXPECT_EQ(bagAmount("gold"), 0);
}

TEST_F(Talk, APageClosedBehindTheControllersBackIsNeverReKeyed) {
    // With and without a tap on the page while it leaves.
    for (bool tapWhileLeaving : {false, true}) {
        ctr::quest::begin("stoneQuest");
        FakeQuestPage* closed = page(scr::kQuestNormal);
        ASSERT_NE(closed, nullptr);
        // A revival or a return scroll closes every dialog.
        game.scene().closeAllDialog();
        // The tap ends the dropped conversation rather than continuing it.
        if (tapWhileLeaving) {
            EXPECT_TRUE(closed->answer("ok"));
        }
        // No page of the dropped conversation comes up again.
        EXPECT_TRUE(openPages().empty());
        EXPECT_EQ(closed->text, pageText("stoneQuest", false, 0));
        ctr::quest::begin("trade");
        FakeQuestPage* fresh = page(scr::kQuestNormal);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, closed);
        EXPECT_EQ(closed->text, pageText("stoneQuest", false, 0));
        game.advance(1);
        answer(scr::kQuestNormal, "ok");
        answer(scr::kQuestGiveDialog, "ok");
        EXPECT_TRUE(openPages().empty());
        EXPECT_EQ(count("stoneQuest"), 0);
    }
    EXPECT_EQ(count("trade"), 2);
}

TEST_F(Talk, ADoubleTapAnswersOnce) {
    // The closing page of a quest without closing pages: the first tap completes and
    // closes it; the second lands on the page while it leaves.
    ctr::quest::begin("trade");
    answer(scr::kQuestNormal, "ok");
    FakeQuestPage* reward = page(scr::kQuestGiveDialog);
    ASSERT_NE(reward, nullptr);
    reward->answer("ok");
    reward->answer("ok");
    EXPECT_EQ(count("trade"), 1);
    EXPECT_EQ(bagAmount("gold"), 2);
}

TEST_F(Talk, ATapWhileTheFlowWaitsOnAFightAnswersNothing) {
    game.save().event.value["thief_2"];
    ctr::quest::begin("thief_2");
    answer(scr::kQuestNormal, "ok");
    FakeQuestPage* thief = page(scr::kQuestThiefDialog);
    ASSERT_NE(thief, nullptr);
    thief->answer("fight");
    thief->answer("fight");
    EXPECT_EQ(fights->monsters, std::vector<std::string>{"thief"});
}

}  // namespace
}  // namespace quest_test
