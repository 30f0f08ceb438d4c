// The quest pages as the quest flow drives them: keying and re-keying, the
// close button's answer, the conditions the taps report, texts that follow a
// change of language, the reward lines, the robber's panels and the camp's
// time line.

#include <gtest/gtest.h>

#include "QuestViewStage.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/GameSave.h"
#include "app/views/Dialog/QuestNormal.h"

namespace {

namespace scr = ctr::screens;
using quest_view_test::kFade;

// Fixture for tests that key a page by hand, without the quest flow. Pages opened through key()
// have no listener until the test sets one, so whatever happens on a tap before that is the page's
// own doing. Tests that want the flow as well call ctr::quest::begin instead.
class QuestPagesTest : public quest_view_test::QuestViewStage {
protected:
    // Opens a page as the flow does, keyed with a design page text and caption.
    scr::QuestPage& key(const char* screen, const std::string& event, const lang::Text& text,
                        const lang::Text& caption) {
        auto* page = scr::screenAs<scr::QuestPage>(game->scene().showDialog(screen));
        // The helper returns a reference, and gtest's ASSERT macros work only in functions
        // returning void, so a wrong screen name ends the test by a throw instead of a null
        // dereference.
        if (!page) throw std::logic_error(std::string(screen) + " is no quest page");
        return page->setKey(event, text, caption);
    }
    // Hands over the record with its languages, where ui() gives just the string of the current
    // one. A page keyed with the record can therefore change its caption later. The key must
    // exist, since the result is dereferenced unchecked.
    static lang::LangText uiRecord(const char* key) { return *staticData::ui().text(key); }
    // The event must exist and have a non-empty d1 list; neither is checked here.
    static lang::LangText firstPage(const std::string& event) {
        return staticData::get().event.find(event)->d1->front();
    }
    // Resolved at the moment of the call, so expectations ask for it again after each change of
    // language instead of keeping the string.
    static std::string nameOf(const std::string& event) {
        return lang::get(*staticData::get().event.find(event)->name);
    }
};

// The listener replaces itself while it is still running, which is what happens when a flow
// answers a tap by showing its next step on the same page.
TEST_F(QuestPagesTest, ReKeyingDuringTheListenersCallReplacesEverythingShownAndTheListener) {
    std::vector<std::string> heard;
    scr::QuestPage& page = key(scr::kQuestNormal, "tramp", firstPage("tramp"), uiRecord("next"));
    page.setListener([&](const std::string& answer) {
        // Recorded before the re-keying, because setListener below replaces the very callable that
        // is running. The inner lambda refers to the test's own `heard`, not to anything held by
        // the outer one.
        heard.push_back("first:" + answer);
        // The flow's next step, inside the call: the same page with a new page and listener.
        page.setKey("map_1", firstPage("map_1"), std::string("Onwards"))
            .setListener([&](const std::string& next) { heard.push_back("second:" + next); });
    });
    auto* view = open(scr::kQuestNormal);
    EXPECT_EQ(shown(*view, "Text_13"), nameOf("tramp"));
    tapOn(scr::kQuestNormal, "btnOK");
    EXPECT_EQ(shown(*view, "Text_13"), nameOf("map_1"));
    EXPECT_EQ(shown(*view, "btnOK"), "Onwards");
    EXPECT_EQ(shown(*view, "Desc"), lang::get(firstPage("map_1")));
    tapOn(scr::kQuestNormal, "btnOK");
    tapOn(scr::kQuestNormal, "btnClose");
    // The exact list matters: the first tap reaches the first listener once, and both later taps
    // reach the second one alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:ok", "second:ok", "second:close"}));
}

// Both pages are open together, so each setLanguage call has to refresh the two of them.
TEST_F(QuestPagesTest, ThePlainCaptionStaysWhileDesignTextsFollowTheLanguage) {
    key(scr::kQuestNormal, "tramp", firstPage("tramp"), uiRecord("next"));
    key(scr::kQuestCampDialog, "iceTownEvent", firstPage("iceTownEvent"), std::string("Join us"));
    auto* talk = open(scr::kQuestNormal);
    auto* camp = open(scr::kQuestCampDialog);
    struct Case {
        const char* lang;
        const char* plain;
    };
    for (const Case& c : {Case{"en", "Join us"}, Case{"tn", "Join us"}, Case{"cn", "Join us"}}) {
        setLanguage(c.lang);
        EXPECT_EQ(shown(*talk, "btnOK"), ui("next")) << c.lang;
        EXPECT_EQ(shown(*talk, "Text_13"), nameOf("tramp")) << c.lang;
        EXPECT_EQ(shown(*talk, "Desc"), lang::get(firstPage("tramp"))) << c.lang;
        // The camp page ignores the flow's caption; its own captions follow the language.
        EXPECT_EQ(shown(*camp, "btnOK"), ui("join")) << c.lang;
        EXPECT_EQ(shown(*camp, "btnLeave"), ui("leave")) << c.lang;
        // The number stays 4 in each language; just the words before and after it change.
        EXPECT_EQ(shown(*camp, "time"), ui("time") + " 4" + ui("hourDesc")) << c.lang;
        EXPECT_EQ(shown(*camp, "Desc"), lang::get(firstPage("iceTownEvent"))) << c.lang;
    }
    // The page was keyed with a record until now. Keying it with a plain string has to drop that
    // record too, not merely overwrite the caption on show.
    dynamic_cast<scr::QuestPage&>(*talk).setKey("tramp", firstPage("tramp"), std::string("Go on"));
    // The loop ended in "cn", so this is a real change of language: a page still holding the old
    // record would go back to the "next" caption here.
    setLanguage("en");
    EXPECT_EQ(shown(*talk, "btnOK"), "Go on");
}

TEST_F(QuestPagesTest, TheCloseButtonAnswersAndTheFlowClosesThePage) {
    // Without a listener the close button does nothing at all.
    key(scr::kQuestNormal, "tramp", firstPage("tramp"), uiRecord("next"));
    tapOn(scr::kQuestNormal, "btnClose");
    // Waits out a whole fade, so a page that had begun to close on the tap would be gone before
    // the next check.
    game->advance(kFade);
    ASSERT_NE(open(scr::kQuestNormal), nullptr);
    // Closed by hand, as no flow is there to do it, so that the page found further down is the one
    // opened by ctr::quest::begin.
    game->scene().closeDialog(scr::kQuestNormal);
    game->advance(kFade);

    ctr::quest::begin("tramp_1");
    game->advance(0.1);
    auto* talk = open(scr::kQuestNormal);
    ASSERT_NE(talk, nullptr);
    // A weak pointer watches the page without keeping it alive; `talk` itself must not be used
    // once the fade has ended.
    std::weak_ptr<engine::Node> alive = talk->nodePtr();
    tapOn(scr::kQuestNormal, "btnClose");
    EXPECT_NE(alive.lock(), nullptr);  // fading out, closed by the flow
    game->advance(kFade);
    EXPECT_EQ(alive.lock(), nullptr);
    // Breaking off a talk marks the event as visited but does not complete it: `visited` is set,
    // while the key stays out of `things`.
    EXPECT_TRUE(game->save().event.value["tramp_1"].visited);
    EXPECT_FALSE(game->save().event.things.contains("tramp_1"));
}

// No listener is set in these cases, so the reports must come from the pages themselves and not
// from a flow's answer to the tap.
TEST_F(QuestPagesTest, TapsReportTheirConditions) {
    struct Case {
        const char* screen;
        const char* event;
        const char* button;
        const char* reported;  // "" for none
    };
    const Case cases[] = {
        {scr::kQuestNormal, "tramp_3", "btnOK", "QuestNormal:onOK_tramp_3"},
        {scr::kQuestNormal, "tramp_3", "btnClose", "QuestNormal:onClose_tramp_3"},
        {scr::kQuestGiveDialog, "tramp_1", "btnGet", "QuestGiveDialog:onOK_tramp_1"},
        {scr::kQuestGiveDialog, "tramp_1", "btnClose", ""},
        // Reported before the want is tested, so also when it is short.
        {scr::kQuestNeedItemDialog, "tramp", "btnGive", "QuestNeedItemDialog:onOK_tramp"},
        {scr::kQuestNeedItemDialog, "tramp_11", "btnClose", "QuestNeedItemDialog:onClose_tramp_11"},
        {scr::kQuestNeedGiveDialog, "fireTownEvent_1", "btnGive", ""},
        {scr::kQuestCampDialog, "iceTownEvent", "btnOK", ""},
        {scr::kQuestThiefDialog, "thief_2", "btnFight", ""},
    };
    for (const Case& c : cases) {
        key(c.screen, c.event, firstPage(c.event), uiRecord("next"));
        // Capturing starts after the page is keyed, so output from opening it cannot be taken for
        // a report of the tap.
        testing::internal::CaptureStdout();
        tapOn(c.screen, c.button);
        const std::string out = testing::internal::GetCapturedStdout();
        // The silent cases fail on any report at all, whatever its name, so this looks for the
        // bare prefix.
        const bool any = out.find("statistics: ") != std::string::npos;
        if (*c.reported) {
            // The closing newline makes the match exact: without it, "onOK_tramp" would also be
            // found in a line ending in "onOK_tramp_3".
            EXPECT_NE(out.find(std::string("statistics: ") + c.reported + "\n"), std::string::npos)
                << c.screen << " " << c.button << ": " << out;
        } else {
            EXPECT_FALSE(any) << c.screen << " " << c.button << ": " << out;
        }
        // Several cases share a screen, so each one closes its page and waits for the fade before
        // the next opens its own.
        game->scene().closeDialog(c.screen);
        game->advance(kFade);
    }
}

TEST_F(QuestPagesTest, RewardLinesNameEachRewardCappedAtAHundredAndFollowTheLanguage) {
    auto shipped = staticData::shared();
    // A copy of the registry takes the changed row, which leaves the shipped tables as they were
    // for putting back at the end.
    auto tables = std::make_shared<staticData::Registry>(*shipped);
    staticData::EventRow row = *tables->event.find("tramp_1");
    // One amount for each rule: 250 is over the cap and shows as 100, 2 is shown as it is, and 7.5
    // loses its fraction and shows as 7.
    row.get = {{"wood", 250}, {"bark", 2}, {"part", 7.5}};
    tables->event.add("tramp_1", row);
    // Installed before the page is keyed, so that its lines are built from the changed row.
    staticData::install(tables);
    key(scr::kQuestGiveDialog, "tramp_1", firstPage("tramp_1"), uiRecord("yes"));
    auto* reward = open(scr::kQuestGiveDialog);
    for (const char* code : {"cn", "en"}) {
        setLanguage(code);
        const std::string lines = shown(*reward, "ItemGet");
        for (const char* item : {"wood", "bark", "part"}) {
            EXPECT_NE(lines.find(lang::get(*staticData::get().item.find(item)->name)), std::string::npos)
                << code << " " << lines;
        }
        EXPECT_NE(lines.find(" 100"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("250"), std::string::npos) << lines;
        EXPECT_NE(lines.find(" 7"), std::string::npos) << lines;
        // Needed beside the check above, since " 7" would also be found in " 7.5".
        EXPECT_EQ(lines.find("7.5"), std::string::npos) << lines;
        EXPECT_EQ(shown(*reward, "Text_2"), ui("take"));
        EXPECT_EQ(shown(*reward, "btnGet"), ui("yes"));
    }
    // The checks in the loop are EXPECTs, so a failed one still lets the test get here and put the
    // shipped tables back.
    staticData::install(shipped);
}

TEST_F(QuestPagesTest, TheRobberPageShowsThePanelTheRobbersFateCalls) {
    key(scr::kQuestThiefDialog, "thief_2", firstPage("thief_2"), uiRecord("next"));
    auto* thief = open(scr::kQuestThiefDialog);
    EXPECT_TRUE(thief->ui("layFight")->isVisible());
    EXPECT_FALSE(thief->ui("layGive")->isVisible());
    EXPECT_EQ(shown(*thief, "btnFight"), ui("fight"));
    // Beaten while open: the panel changes at the next keying or change of language only.
    game->save().event.value["thief_2"].killingRobber = true;
    EXPECT_TRUE(thief->ui("layFight")->isVisible());
    // Used here for its refresh: the page reads the save again and swaps the fight panel for the
    // give and kill panel.
    setLanguage("en");
    EXPECT_FALSE(thief->ui("layFight")->isVisible());
    EXPECT_TRUE(thief->ui("layGive")->isVisible());
    EXPECT_EQ(shown(*thief, "btnGive"), ui("wupagive"));
    EXPECT_EQ(shown(*thief, "btnKill"), ui("kill"));
    std::vector<std::string> heard;
    auto* page = dynamic_cast<scr::QuestPage*>(thief);
    page->setListener([&](const std::string& answer) { heard.push_back(answer); });
    tapOn(scr::kQuestThiefDialog, "btnGive");
    tapOn(scr::kQuestThiefDialog, "btnKill");
    EXPECT_EQ(heard, (std::vector<std::string>{"give", "kill"}));
}

TEST_F(QuestPagesTest, TheRobbersFightStartsFromHisPageWhichWaitsBelowTheFight) {
    const double hour = game->save().time.hour;
    ctr::quest::begin("thief_2");
    game->advance(0.1);
    // The number of talk pages is left open; the limit of ten keeps a talk that never reaches the
    // robber's page from looping for ever. Each wait of 0.3 seconds is longer than a fade.
    for (int i = 0; i < 10 && !open(scr::kQuestThiefDialog); ++i) {
        tapOn(scr::kQuestNormal, "btnOK");
        game->advance(0.3);
    }
    ASSERT_NE(open(scr::kQuestThiefDialog), nullptr);
    tapOn(scr::kQuestThiefDialog, "btnFight");
    EXPECT_EQ(fights->monsters, std::vector<std::string>{"thief"});
    // Starting the fight from the page must cost no game time.
    EXPECT_DOUBLE_EQ(game->save().time.hour, hour);
    EXPECT_NE(open(scr::kQuestThiefDialog), nullptr);
    // Ends the stubbed fight with false. The flow then closes the waiting page, and the robber is
    // not marked as beaten.
    fights->finish(false);
    game->advance(kFade);
    EXPECT_EQ(open(scr::kQuestThiefDialog), nullptr);
    // The flag is optional, and one that was never set counts as not beaten.
    EXPECT_FALSE(game->save().event.value["thief_2"].killingRobber.value_or(false));
}

}  // namespace
