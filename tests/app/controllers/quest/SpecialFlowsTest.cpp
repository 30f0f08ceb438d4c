// The flows of their own: the thief of the robbers' camp, the grave's monster
// and the two camps.

#include <gtest/gtest.h>

#include "app/controllers/quest/QuestFlows.h"
#include "support/game/FakeDialogs.h"
#include "support/game/QuestStage.h"

namespace quest_test {
namespace {

namespace scr = ctr::screens;
using game_support::FakeLoot;

class SpecialFlows : public QuestStage {
protected:
    // Looked up anew on each call and null when no victory dialog is up, which is how the tests
    // prove that a lost fight gives no loot.
    FakeLoot* loot() const { return game.dialog<FakeLoot>(scr::kVictoryDialog); }
};

TEST_F(SpecialFlows, TheThiefIsFoughtLootedAndThenTheQuestCompletes) {
    ctr::quest::begin("thief_2");
    answer(scr::kQuestNormal, "ok");
    answer(scr::kQuestThiefDialog, "fight");
    EXPECT_EQ(fights->monsters, std::vector<std::string>{"thief"});
    // The expected entry is an optional that holds an empty set; an optional without a value would
    // not match.
    EXPECT_EQ(fights->prefixes, std::vector<std::optional<mdl::KeySet>>{mdl::KeySet{}})
        << "no elite prefixes";
    fights->finish(true);
    // The win is saved before the quest counts as done. A later conversation reads this flag and
    // skips the fight.
    EXPECT_TRUE(game.save().event.value["thief_2"].killingRobber.value_or(false));
    EXPECT_EQ(count("thief_2"), 0);
    ASSERT_NE(loot(), nullptr);
    EXPECT_TRUE(loot()->collect());
    // The quest completes once the loot dialog has left the screen.
    EXPECT_EQ(count("thief_2"), 0);
    // Collecting only starts the dialog's exit. Without this time passing, the count would still
    // be 0, as the check above shows.
    game.advance(0.5);
    EXPECT_EQ(count("thief_2"), 1);
    EXPECT_EQ(bagAmount("gold"), 3 + 15);
    EXPECT_EQ(page(scr::kQuestNormal)->text, pageText("thief_2", true, 0));
    answer(scr::kQuestNormal, "ok");
    EXPECT_TRUE(openPages().empty());
}

TEST_F(SpecialFlows, ALostOrRefusedThiefFightEndsTheConversationUndone) {
    // All four choices run on the same save, so each round also shows that the one before it left
    // nothing behind that changes the conversation.
    for (const char* choice : {"fight", "give", "kill", "close"}) {
        ctr::quest::begin("thief_2");
        answer(scr::kQuestNormal, "ok");
        answer(scr::kQuestThiefDialog, choice);
        // Only this choice starts a fight, so only it has a result to supply.
        if (std::string(choice) == "fight") fights->finish(false);
        EXPECT_TRUE(openPages().empty()) << choice;
        EXPECT_EQ(loot(), nullptr) << choice;
        EXPECT_FALSE(game.save().event.value["thief_2"].killingRobber.value_or(false)) << choice;
        EXPECT_EQ(count("thief_2"), 0) << choice;
    }
}

TEST_F(SpecialFlows, ABeatenThiefShowsOnlyTheClosingPages) {
    // Set by hand to stand for a fight won earlier whose quest was not completed. The conversation
    // then starts at the first closing page.
    game.save().event.value["thief_2"].killingRobber = true;
    ctr::quest::begin("thief_2");
    EXPECT_EQ(openPages(), std::vector<std::string>{scr::kQuestNormal});
    EXPECT_EQ(page(scr::kQuestNormal)->text, pageText("thief_2", true, 0));
    answer(scr::kQuestNormal, "ok");
    EXPECT_TRUE(openPages().empty());
    EXPECT_TRUE(fights->monsters.empty());
}

TEST_F(SpecialFlows, TheGraveShowsItsCaptionsThenFightsItsMonster) {
    // Captions and monster are read from the event's own row, so the expectations follow the data
    // table.
    const auto* row = staticData::get().event.find("graveEvent");
    ctr::quest::begin("graveEvent");
    std::vector<std::string> captions;
    for (int i = 0; i < 4; ++i) {
        // The caption is read before the answer, because the answer moves the page on to its next
        // caption. The fourth ok, on the page captioned with the row's btn text, starts the fight.
        captions.push_back(page(scr::kQuestNormal)->caption);
        answer(scr::kQuestNormal, "ok");
    }
    EXPECT_EQ(captions, (std::vector<std::string>{ui("next"), lang::get(*row->giveDesc), ui("next"),
                                                  lang::get(*row->btn)}));
    EXPECT_EQ(fights->monsters, std::vector<std::string>{*row->mst});
    EXPECT_EQ(fights->prefixes, std::vector<std::optional<mdl::KeySet>>{mdl::KeySet{}})
        << "no elite prefixes";
    fights->finish(true);
    // Completed before the loot is taken.
    EXPECT_EQ(count("graveEvent"), 1);
    EXPECT_EQ(bagAmount("soul"), 5);
    ASSERT_NE(loot(), nullptr);
    // The loot is left behind on purpose: the souls above came with the completion and do not
    // depend on it.
    loot()->leave();
    EXPECT_EQ(openPages(), std::vector<std::string>{scr::kQuestNormal});
    // The closing page goes away by itself here; no answer is given.
    game.advance(0.5);
    EXPECT_TRUE(openPages().empty());
}

TEST_F(SpecialFlows, ALostGraveFightCompletesNothing) {
    ctr::quest::begin("graveEvent");
    for (int i = 0; i < 4; ++i) answer(scr::kQuestNormal, "ok");
    fights->finish(false);
    EXPECT_EQ(count("graveEvent"), 0);
    EXPECT_TRUE(openPages().empty());
    EXPECT_EQ(loot(), nullptr);
}

TEST_F(SpecialFlows, JoiningACampChoosesItAndTeachesItsSkill) {
    struct Case {
        const char* place;
        const char* event;
        const char* skill;
        const char* reward;
    };
    for (const Case& c : {Case{"ice", "iceTownEvent", "blood", "iceHeart"},
                          Case{"fire", "fireTownEvent", "absorb", "fireHeart"}}) {
        // Each camp gets its own game, since joining writes the choice into the save. The pages
        // are therefore looked up through fresh and not through the fixture's helpers.
        game_support::GameDriver fresh;
        fresh.startNewGame("Ann", "hunter");
        fresh.advance(1);
        fresh.save().place.curCity = c.place;
        // Switched on beforehand so that the check below can see the join clear it.
        fresh.save().remind.upgradePlace = true;
        ctr::quest::begin(c.event);
        ASSERT_NE(fresh.dialog<FakeQuestPage>(scr::kQuestNormal), nullptr) << c.event;
        fresh.dialog<FakeQuestPage>(scr::kQuestNormal)->answer("ok");
        auto* join = fresh.dialog<FakeQuestPage>(scr::kQuestCampDialog);
        ASSERT_NE(join, nullptr) << c.event;
        join->answer("ok");
        // The closing pages show at once; the join itself waits for its four hours.
        auto* after = fresh.dialog<FakeQuestPage>(scr::kQuestNormal);
        ASSERT_NE(after, nullptr) << c.event;
        EXPECT_FALSE(fresh.save().camp.choice) << c.event;
        fresh.advance(2);
        EXPECT_EQ(fresh.save().camp.choice, std::string(c.place)) << c.event;
        EXPECT_EQ(fresh.save().skill[c.skill], 1) << c.event;
        EXPECT_TRUE(fresh.save().event.things.contains(c.event)) << c.event;
        // Joining enters the event in things without raising its completion count; value_or covers
        // a count that was not set at all.
        EXPECT_EQ(fresh.save().event.value[c.event].count.value_or(0), 0) << c.event;
        EXPECT_FALSE(fresh.save().remind.upgradePlace) << c.event;
        // The lookup can come back empty, so held is tested before its stack is read.
        auto held = mdl::getItem(fresh.save(), "bag", c.reward);
        EXPECT_TRUE(held && held->stack->amount == 1) << c.event;
        after->answer("ok");
        EXPECT_EQ(fresh.dialog<FakeQuestPage>(scr::kQuestNormal), nullptr) << c.event;
        // The conversation state is reached without a game argument, so it is cleared by hand
        // before fresh is destroyed and the next camp begins.
        ctr::quest::resetTalks();
    }
}

TEST_F(SpecialFlows, LeavingTheCampJoinsNothing) {
    game.save().place.curCity = "ice";
    ctr::quest::begin("iceTownEvent");
    answer(scr::kQuestNormal, "ok");
    answer(scr::kQuestCampDialog, "close");
    // The same time as the join takes in the test above, so a join started by mistake would have
    // finished by now.
    game.advance(2);
    EXPECT_TRUE(openPages().empty());
    EXPECT_FALSE(game.save().camp.choice);
    EXPECT_FALSE(game.save().event.things.contains("iceTownEvent"));
}

}  // namespace
}  // namespace quest_test
