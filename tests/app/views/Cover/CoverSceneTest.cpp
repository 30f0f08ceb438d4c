// The cover: its buttons with and without a save, Start and New Game, the back
// key, the Update button, the music, the login panel, the busy overlay's layer
// and the alternative layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "app/models/staticData/StaticData.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/MainScene.h"
#include "app/util/EventIds.h"
#include "app/util/audio.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/RecordingAudio.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;
// Drives the cover through taps, dispatched events and simulated time, then reads back node
// visibility, open dialogs, the stored save and the recorded sounds. A test that needs a save
// calls storeAGame first and enterCover after it, so that the cover is built with the save already
// there. enterCover fills the shared cover pointer that question and visible read, so neither may
// be called before it. Scene changes are checked right after the tap or event that causes them,
// while checks that a dialog has left its layer wait for kFade first.
constexpr const char* kConfirm = "Dialog.ContinueDialog";

class CoverSceneTest : public flow_test::FlowStage {
protected:
    // Throws on a wrong scene type instead of asserting, since GoogleTest's fatal assertions need
    // a function returning void and this one hands back a reference.
    scenes::CoverScene& enterCover() {
        makeGame();
        cover = std::dynamic_pointer_cast<scenes::CoverScene>(app->enterScene("CoverScene"));
        if (!cover) throw std::logic_error("CoverScene is not a scenes::CoverScene");
        return *cover;
    }
    // A game played to a named hero and stored, then back on the cover.
    void storeAGame(const std::string& name) {
        startGame();
        // Name and profession go in before saveGame, so that they are part of what is stored.
        mdl::current().playerName = name;
        mdl::current().profession = "hunter";
        ctr::init::saveGame();
        ctr::init::exit();
    }
    // Looks the dialog up afresh on each call and gives null when none is open under that name or
    // it has another type. A test that needs the view after its closing has to keep the pointer
    // itself.
    views::ContinueDialog* question() const {
        return dynamic_cast<views::ContinueDialog*>(cover->findDialog(kConfirm));
    }
    bool visible(const char* name) const { return cover->ui(name)->isVisible(); }

    // Shared ownership keeps the scene object alive after the game has moved to another one, so
    // comparing it with util::getScene() stays meaningful.
    std::shared_ptr<scenes::CoverScene> cover;
};

TEST_F(CoverSceneTest, WithoutASaveOnlyStartAndSettingsShow) {
    enterCover();
    // The same button starts a first game and continues a stored one, so it shows with and without
    // a save.
    EXPECT_TRUE(visible("btnContinue"));
    EXPECT_TRUE(visible("Setting"));
    EXPECT_FALSE(visible("btnNewGame"));
    EXPECT_FALSE(visible("btnRank"));
    EXPECT_FALSE(visible("btnUpdate"));
    EXPECT_FALSE(visible("lyLogin"));
    EXPECT_FALSE(visible("Version"));
}

TEST_F(CoverSceneTest, WithASaveNewGameAndRankingShowToo) {
    storeAGame("Ann");
    enterCover();
    EXPECT_TRUE(visible("btnContinue"));
    EXPECT_TRUE(visible("btnNewGame"));
    EXPECT_TRUE(visible("btnRank"));
}

TEST_F(CoverSceneTest, StartWithoutASaveBeginsANewGameAtOnceAndAsksTheName) {
    enterCover();
    tap(*cover->ui("btnContinue"));
    // No time is advanced between tap and check: the main scene has to be running when the tap
    // returns.
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_NE(dialog<views::InputNameDialog>("Dialog.InputNameDialog"), nullptr);
}

TEST_F(CoverSceneTest, StartWithASaveContinuesItWithoutAsking) {
    storeAGame("Ann");
    enterCover();
    tap(*cover->ui("btnContinue"));
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_EQ(mdl::current().playerName, "Ann");
    EXPECT_EQ(dialog<mvc::View>(kConfirm), nullptr);
    EXPECT_EQ(dialog<mvc::View>("Dialog.InputNameDialog"), nullptr);
}

TEST_F(CoverSceneTest, NewGameAsksFirstAndCancelLeavesCoverAndSaveAlone) {
    storeAGame("Ann");
    // Kept as raw text, so the comparison after Cancel catches a save that was rewritten with even
    // a small difference.
    const std::string stored = store.get("SAVE_DATA");
    enterCover();
    tap(*cover->ui("btnNewGame"));
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->key(), "newgame_desc");
    advance(kFade);
    tap(*question()->ui("btnCancel"));
    advance(kFade);
    EXPECT_EQ(util::getScene(), cover.get());
    EXPECT_EQ(store.get("SAVE_DATA"), stored);

    // The second round runs on the same cover, which shows that a cancelled question can be asked
    // again; this time OK drops Ann's game for a hero without a name.
    tap(*cover->ui("btnNewGame"));
    advance(kFade);
    tap(*question()->ui("btnOK"));
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_FALSE(mdl::current().playerName.has_value()) << "a fresh hero";
    EXPECT_NE(dialog<views::InputNameDialog>("Dialog.InputNameDialog"), nullptr);
}

TEST_F(CoverSceneTest, BackAsksToQuitAgainTakesTheQuestionAwayAndOkEnds) {
    enterCover();
    event::dispatch(event::onKeyBack);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->key(), "exit_desc");
    event::dispatch(event::onKeyBack);
    // The lookup forgets the question as soon as the key is handled, but its view may stay in the
    // layer while it fades, so the layer is examined after kFade.
    EXPECT_EQ(question(), nullptr);
    advance(kFade);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
    EXPECT_FALSE(engine::director().exitRequested());
    // A third press asks anew. The two presses before it cancelled out without requesting an exit;
    // pressing OK is what requests it.
    event::dispatch(event::onKeyBack);
    advance(kFade);
    tap(*question()->ui("btnOK"));
    EXPECT_TRUE(engine::director().exitRequested());
}

TEST_F(CoverSceneTest, BackWithTheSettingsOpenAsksToQuitAboveThem) {
    enterCover();
    tap(*cover->ui("Setting"));
    event::dispatch(event::onKeyBack);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->key(), "exit_desc");
    // The order of the names matters: the question comes last, so it lies above the settings,
    // which stay open beneath it.
    EXPECT_EQ(viewsIn("DialogTop"), (std::vector<std::string>{"Setting.SettingView", kConfirm}));
}

TEST_F(CoverSceneTest, BackWhileNewGameIsAskedClosesItWithoutItsAnswer) {
    storeAGame("Ann");
    enterCover();
    tap(*cover->ui("btnNewGame"));
    // The pointer is kept because question() answers null once the back key has closed the dialog.
    // The tap below must come before the next advance, while the fading view still exists; it
    // checks that a late OK on a closing question starts nothing.
    auto* asked = question();
    advance(kFade);
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(question(), nullptr);
    tap(*asked->ui("btnOK"));
    advance(kFade);
    EXPECT_EQ(util::getScene(), cover.get()) << "no new game";
    EXPECT_TRUE(viewsIn("DialogTop").empty());
}

TEST_F(CoverSceneTest, BackLeavesAQuestionWithoutACloseButtonToBeAnswered) {
    enterCover();
    // Starts at -1, a value OK does not report, so the final 1 proves that the listener ran.
    int answered = -1;
    auto* asked = ctr::screens::screenAs<views::ContinueDialog>(cover->showTopDialog(kConfirm));
    ASSERT_NE(asked, nullptr);
    asked->setKey("net_desc").setOKListener([&](int answer) { answered = answer; });
    advance(kFade);
    // Precondition of the case: with this key the dialog hides its close button, and that is why
    // the back key must leave it open.
    ASSERT_FALSE(asked->ui("btnClose")->isVisible());
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(question(), asked) << "the player has to choose";
    tap(*asked->ui("btnOK"));
    EXPECT_EQ(answered, 1);
}

TEST_F(CoverSceneTest, TheUpdateButtonFollowsTheLastReport) {
    enterCover();
    EXPECT_FALSE(visible("btnUpdate"));
    ctr::updator::onUpdaterEvent({engine::UpdateEventKind::NewVersionFound, 0, {}, {}});
    EXPECT_TRUE(visible("btnUpdate"));
    // The button follows the latest report, not the fact that a version was once found: progress
    // at 40 hides it again.
    ctr::updator::onUpdaterEvent({engine::UpdateEventKind::Progress, 40, "a.png", {}});
    EXPECT_FALSE(visible("btnUpdate"));
}

TEST_F(CoverSceneTest, TheBusyOverlayLiesAboveEveryDialog) {
    enterCover();
    cover->showTopDialog("Setting.SettingView");
    cover->showChargeDialog(5);
    EXPECT_EQ(viewsIn("DialogCharge"), std::vector<std::string>{"Dialog.ChargeDialog"});
    const auto* top = cover->ui("DialogTop");
    const auto* charge = cover->ui("lyTop");
    EXPECT_GT(charge->parent()->children().size(), 0u);
    // Gives a node's place among its parent's children, or the child count when it is not found.
    // Later children are drawn above earlier ones, so the larger index is the upper layer.
    auto indexOf = [](const engine::Node* n) {
        const auto& siblings = n->parent()->children();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == n) return i;
        return siblings.size();
    };
    EXPECT_GT(indexOf(charge), indexOf(top));
    cover->closeDialog("Dialog.ChargeDialog");
    // The second call meets a dialog that has already been told to close; the layer must still end
    // up empty.
    cover->closeDialog("Dialog.ChargeDialog");
    advance(kFade);
    EXPECT_TRUE(viewsIn("DialogCharge").empty());
}

TEST_F(CoverSceneTest, ALanguageChangeSwapsTheTitlePicture) {
    enterCover();
    const std::string title1 = cover->ui<engine::ui::Label>("txtTitle1")->string();
    // Pins the starting language to cn, so that the switches below are real changes.
    EXPECT_EQ(title1, staticData::ui().get("title1", "cn"));
    mdr::setLanguage("en");
    EXPECT_EQ(cover->ui<engine::ui::Image>("title")->texture(), "images/new/title_en.png");
    EXPECT_EQ(cover->ui<engine::ui::Label>("txtTitle1")->string(), title1) << "the hidden labels stay";
    EXPECT_FALSE(visible("txtTitle1"));
    mdr::setLanguage("tn");
    EXPECT_EQ(cover->ui<engine::ui::Image>("title")->texture(), "images/new/title_tn.png");
}

TEST_F(CoverSceneTest, TheCoverMusicFollowsTheSoundSwitchAndStopsWhenTheCoverIsLeft) {
    std::vector<std::string> sounds;
    // The player goes in before the cover is entered, otherwise the cover's first play command
    // would be missed.
    audio::setup(std::make_unique<flow_test::RecordingPlayer>(sounds));
    // Shuts the audio down on every way out of the test, a failed assertion included. Declared
    // after sounds, it is destroyed before it, so the player does not outlive the log it writes
    // to.
    struct Silence {
        ~Silence() { audio::shutdown(); }
    } silence;
    const std::string music = "play Sound/cover.wav loop";
    enterCover();
    advance(0.1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), music), 1) << ::testing::PrintToString(sounds);
    mdr::setSound(false);
    advance(0.1);
    // Tests for a prefix: rfind with position 0 matches only at the start, so "stop" followed by
    // further text passes too.
    EXPECT_EQ(sounds.back().rfind("stop", 0), 0u) << "switching the sound off silences it";
    mdr::setSound(true);
    advance(0.1);
    // The log has not been cleared, so 2 means the first start plus one restart.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), music), 2) << ::testing::PrintToString(sounds);
    // Emptied so that front() is the first command caused by leaving the cover. The assertion
    // below guards front(), which is undefined on an empty vector.
    sounds.clear();
    app->enterScene("LoadingScene");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "stop") << "leaving the cover stops its music";
}

TEST_F(CoverSceneTest, TheLoginPanelReplacesTheButtonsAndTellsTheAttributionService) {
    auto analytics = std::make_shared<game_support::FakeAnalytics>();
    enterCover();
    // Both bridges have to be registered before onLogin is dispatched, since that event is what
    // sends "Login_New". The test keeps its own pointer to the analytics fake to read what
    // arrived.
    sdkManager::registerBridge(ctr::screens::kAnalyticsBridge, analytics);
    sdkManager::registerBridge("appsflyer", std::make_shared<game_support::FakeHelper>());
    event::dispatch(event::onLogin);
    EXPECT_TRUE(visible("lyLogin"));
    EXPECT_FALSE(visible("lyButtons"));
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"Login_New"});
    tap(*cover->ui("btnEmail"));
    EXPECT_FALSE(visible("lyLogin"));
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Dialog.LoginDialog"});
}

TEST_F(CoverSceneTest, TheMoreGamesBadgeReturnsAfterTwoDays) {
    enterCover();
    const double now = static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    auto& settings = mdr::data();
    settings.isClickMoreGame = true;
    // Two days are 172800 seconds. This click is 172740 seconds old, and the missing minute leaves
    // room for a slow run before the limit is reached.
    settings.isClickMoreGameTime = now - 172800 + 60;
    event::dispatch(event::onRefreshMoreGame);
    EXPECT_FALSE(visible("spRedPoint"));
    EXPECT_EQ(settings.isClickMoreGame, true);
    // Exactly at the limit, which already counts as over: the clock can only have moved on since
    // now was read.
    settings.isClickMoreGameTime = now - 172800;
    // Counted after the first refresh, so the +1 below belongs to the second one: bringing the
    // badge back stores the settings once.
    const int writes = store.writes("ROM_DATA");
    event::dispatch(event::onRefreshMoreGame);
    EXPECT_TRUE(cover->ui("spRedPoint")->isVisible());
    EXPECT_EQ(settings.isClickMoreGame, false);
    EXPECT_EQ(store.writes("ROM_DATA"), writes + 1);
}

TEST_F(CoverSceneTest, TheAlternativeLayoutHoldsEveryNodeTheCoverReads) {
    enterCover();
    // Builds a second view of the cover from the other layout without making it the running scene;
    // the entered cover stays in place.
    auto alt = app->createView("CoverScene", "CoverScene_new");
    for (const char* name :
         {"BG",        "title",       "lyButtons",  "btnContinue",  "btnNewGame",  "btnRank",
          "btnUpdate", "btnMoreGame", "spRedPoint", "lyLogin",      "btnFacebook", "btnEmail",
          "Setting",   "Version",     "txtTitle1",  "txtTitle2",    "Loading",     "LoadText",
          "DialogTop", "lyMoreGame",  "lyTop",      "DialogCharge", "logo"}) {
        // Does not stop at the first failure, so one run names all the missing nodes.
        EXPECT_NE(alt->ui(name), nullptr) << name;
    }
    EXPECT_FALSE(alt->ui("lyLogin")->isVisible());
    EXPECT_FALSE(alt->ui("btnMoreGame")->isVisible());
    EXPECT_TRUE(alt->ui("btnUpdate")->isVisible()) << "shown as created, unlike the cover's own layout";
    // The logo's idle animation keeps playing past its length.
    auto* logo = dynamic_cast<engine::skeleton::SkeletonNode*>(alt->ui("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->currentAnimation(1), "idle");
    // The new view belongs to no scene yet. Hung into the running cover, it takes part in the
    // passing of time, which the animation needs.
    cover->ui("DialogTop")->addChild(alt->nodePtr());
    advance(7);
    EXPECT_EQ(logo->currentAnimation(1), "idle");
    // After 7 seconds the track must have run on by itself; 6.5 leaves half a second for rounding
    // and start-up.
    EXPECT_GT(logo->trackTime(1), 6.5);
    EXPECT_TRUE(logo->isUpdating());
}

}  // namespace
