// The ordinary conversation: its pages in order, the closing screen, the check
// that keeps the closing page up, and the pages after completion.

#include <gtest/gtest.h>

#include "app/controllers/quest/QuestFlows.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/util/EventIds.h"
#include "support/game/QuestStage.h"

namespace quest_test {
namespace {

namespace scr = ctr::screens;
using game_support::FakeToast;

// Each test starts a conversation with ctr::quest::begin, walks it with answer() on a named
// screen, and then checks the page, the bag and the saved event state. The sequence of answers
// therefore spells out which screen is expected at each step. Expected texts come from
// pageText(key, closing, index): false selects the pages before completion, true those after it.
// Wanted goods are put in the bag before begin, or between two answers to show that a refused
// hand-over can be tried again on the same page.
class QuestFlow : public QuestStage {};

TEST_F(QuestFlow, PagesFollowInOrderOnOnePageThatIsReKeyed) {
    // stoneQuest wants and gives nothing: two opening pages, one closing page.
    ctr::quest::begin("stoneQuest");
    // This pointer is kept for the whole test: later steps compare it with the page on screen to
    // prove it was re-keyed, not replaced.
    FakeQuestPage* first = page(scr::kQuestNormal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, pageText("stoneQuest", false, 0));
    EXPECT_EQ(first->caption, ui("next"));
    answer(scr::kQuestNormal, "ok");
    // The same page, re-keyed: the last opening page with the caption yes.
    EXPECT_EQ(page(scr::kQuestNormal), first);
    EXPECT_EQ(first->text, pageText("stoneQuest", false, 1));
    EXPECT_EQ(first->caption, ui("yes"));
    answer(scr::kQuestNormal, "ok");
    // The second ok has already completed the quest, while its closing page is still up. The third
    // ok only dismisses that page.
    EXPECT_TRUE(ctr::quest::checkQuest("stoneQuest"));
    EXPECT_TRUE(game.save().event.things.contains("stoneQuest"));
    EXPECT_TRUE(wrote("talk"));
    EXPECT_EQ(first->text, pageText("stoneQuest", true, 0));
    EXPECT_EQ(first->caption, ui("next"));
    answer(scr::kQuestNormal, "ok");
    EXPECT_EQ(page(scr::kQuestNormal), nullptr);
    // Three texts were shown, yet the screen was opened once.
    EXPECT_EQ(std::count(game.scene().opened.begin(), game.scene().opened.end(),
                         std::string("lower:") + scr::kQuestNormal),
              1);
}

TEST_F(QuestFlow, TheClosingScreenFollowsWantAndGet) {
    struct Case {
        const char* key;
        const char* closing;
        // Counts the page shown on the closing screen too, so the loop below answers one page
        // fewer. For trade, 2 pages mean one ok on the plain page and then text index 1 on the
        // give dialog; for thief, 1 page means no ok and index 0.
        std::size_t openingPages;
    };
    // thief's one opening page shows directly on its closing screen.
    for (const Case& c :
         {Case{"thief", scr::kQuestNeedGiveDialog, 1}, Case{"tramp", scr::kQuestNeedItemDialog, 1},
          Case{"trade", scr::kQuestGiveDialog, 2}, Case{"stoneQuest", scr::kQuestNormal, 2}}) {
        ctr::quest::begin(c.key);
        for (std::size_t i = 1; i < c.openingPages; ++i) answer(scr::kQuestNormal, "ok");
        FakeQuestPage* closing = page(c.closing);
        ASSERT_NE(closing, nullptr) << c.key;
        EXPECT_EQ(closing->text, pageText(c.key, false, c.openingPages - 1)) << c.key;
        // Comparing the whole list also proves that the plain page is gone once another closing
        // screen has taken over.
        EXPECT_EQ(openPages(), std::vector<std::string>{c.closing}) << c.key;
        answer(c.closing, "close");
        EXPECT_TRUE(openPages().empty()) << c.key;
        // Backing out leaves the quest visited but not completed; these are two separate records
        // in the save.
        EXPECT_FALSE(game.save().event.things.contains(c.key)) << c.key;
        EXPECT_TRUE(game.save().event.value[c.key].visited) << c.key;
    }
}

TEST_F(QuestFlow, AMissingWantKeepsTheHandOverPageUpUntilItIsInTheBag) {
    ctr::quest::begin("tramp");
    answer(scr::kQuestNeedItemDialog, "ok");
    EXPECT_NE(page(scr::kQuestNeedItemDialog), nullptr);
    // Missing goods are refused silently, unlike the full bag in the next test, which raises a
    // toast.
    EXPECT_TRUE(FakeToast::shown().empty());
    EXPECT_EQ(count("tramp"), 0);
    mdl::addItem(game.save(), "bag", "herb", 2);
    answer(scr::kQuestNeedItemDialog, "ok");
    EXPECT_EQ(count("tramp"), 1);
    EXPECT_EQ(bagAmount("herb"), 0);
    EXPECT_TRUE(wrote("talkGive"));
    EXPECT_TRUE(wrote("talkLearn"));
    // Its closing page follows in the plain page.
    EXPECT_EQ(page(scr::kQuestNormal)->text, pageText("tramp", true, 0));
}

TEST_F(QuestFlow, AFullBagRefusesTheRewardUntilASlotIsFree) {
    // farmer_2 takes 10 wheat and gives 5 carrots, which need a slot of their own.
    mdl::addItem(game.save(), "bag", "wheat", 10);
    // Filled after the wheat went in, so that the wheat already has its place and only the carrots
    // lack one.
    fillBag();
    ctr::quest::begin("farmer_2");
    answer(scr::kQuestNeedGiveDialog, "ok");
    game.advance(0.1);
    EXPECT_EQ(FakeToast::shown(),
              std::vector<std::string>{lang::get(*staticData::get().value.message.find("bagfull"))});
    // A refusal must change nothing: the wheat is still there, so goods are not taken before the
    // reward is known to fit. The place the wheat would give up does not count as room for the
    // carrots.
    EXPECT_EQ(bagAmount("wheat"), 10);
    EXPECT_EQ(count("farmer_2"), 0);
    ASSERT_NE(page(scr::kQuestNeedGiveDialog), nullptr);
    mdl::useItem(game.save(), "bag", "stone0", 1);
    answer(scr::kQuestNeedGiveDialog, "ok");
    EXPECT_EQ(count("farmer_2"), 1);
    EXPECT_EQ(bagAmount("wheat"), 0);
    EXPECT_EQ(bagAmount("carrot"), 5);
}

TEST_F(QuestFlow, AQuestWithoutClosingPagesClosesOnCompletion) {
    ctr::quest::begin("trade");
    answer(scr::kQuestNormal, "ok");
    answer(scr::kQuestGiveDialog, "ok");
    EXPECT_EQ(bagAmount("gold"), 2);
    EXPECT_TRUE(openPages().empty());
}

TEST_F(QuestFlow, ARepeatableQuestCountsEachCompletion) {
    for (int round = 1; round <= 2; ++round) {
        // The hand-over uses up the meat, so each round brings its own.
        mdl::addItem(game.save(), "bag", "meat", 2);
        ctr::quest::begin("giveScroll");
        answer(scr::kQuestNormal, "ok");
        answer(scr::kQuestNeedGiveDialog, "ok");
        // Dismisses the closing page, so that the next round begins with no conversation open.
        answer(scr::kQuestNormal, "ok");
        EXPECT_EQ(count("giveScroll"), round);
    }
}

TEST_F(QuestFlow, TheFirstVisitNumbersTheQuestAndRedrawsBadgesOnce) {
    game_support::EventRecorder events({::event::onBuildData.name, ::event::onPlayerData.name});
    ctr::quest::eventVisited("stoneQuest");
    ctr::quest::eventVisited("trade");
    ctr::quest::eventVisited("stoneQuest");
    EXPECT_EQ(game.save().event.value["stoneQuest"].order, 1);
    EXPECT_EQ(game.save().event.value["trade"].order, 2);
    // Of the three visits only two are first visits, and only those send onBuildData. onPlayerData
    // goes out on each visit, so it reaches 3. The repeated visit also leaves stoneQuest at order
    // 1.
    EXPECT_EQ(events.count(::event::onBuildData.name), 2);
    EXPECT_EQ(events.count(::event::onPlayerData.name), 3);
}

}  // namespace
}  // namespace quest_test
