// The settings dialog and the language picker over the cover and over the main
// screen: what each scene offers, the sound switch (silence at once, kept over a
// restart), the ranking in the dialog's own layer, back to the cover with the
// last save, the developer button, and the picker writing the settings save.

#include <gtest/gtest.h>

#include "app/controllers/player/Start.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/MainScene.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Setting/LanguageItem.h"
#include "app/views/Setting/SettingView.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;
constexpr const char* kSettings = "Setting.SettingView";
constexpr const char* kPicker = "Setting.Language";

class SettingViewTest : public flow_test::FlowStage {
protected:
    void TearDown() override {
        // Debug mode is not part of the stage, so it is switched off here to keep it from reaching
        // the next test.
        ctr::player::setDebugMode(false);
        FlowStage::TearDown();
    }
    void enterCover() {
        makeGame();
        app->enterScene("CoverScene");
    }
    // A stored game continued from the cover: the main screen at home.
    void enterMainScene() {
        continueStoredGame();
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and its
        // own check of the settings dialog has to stop it.
        ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    }
    // Gives null when the dialog did not open, so callers assert on the result before using it.
    views::SettingView* openSettings() {
        tap(*util::getScene()->ui("Setting"));
        return dialog<views::SettingView>(kSettings);
    }
    // The node has to exist, as the pointer is not checked; AddressedNodesExist covers the names
    // used here.
    static bool shown(mvc::View& view, const char* name) { return view.ui(name)->isVisible(); }
    // Reads a caption from either kind of node: a label is tried first, then a button. A node that
    // is neither gives an empty text, which then fails the comparison in the test.
    static std::string text(mvc::View& view, const char* name) {
        if (auto* label = view.ui<engine::ui::Label>(name)) return label->string();
        auto* button = view.ui<engine::ui::Button>(name);
        return button ? button->titleText() : "";
    }
};

TEST_F(SettingViewTest, EachSceneOffersItsControlsAndDebugModeAddsTheDeveloperButton) {
    struct Case {
        bool mainScene;
        bool debug;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.mainScene ? "main" : "cover") + (c.debug ? " debug" : ""));
        // Debug mode is set before the scene and the dialog are made, so the dialog opens with the
        // mode already in force.
        ctr::player::setDebugMode(c.debug);
        if (c.mainScene) {
            enterMainScene();
        } else {
            enterCover();
        }
        auto* settings = openSettings();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(shown(*settings, "CheckBox_1"));
        EXPECT_TRUE(shown(*settings, "Button_2"));
        // The language can be changed only from the cover, and the way back to the cover is
        // offered only in the main scene, so exactly one of these two buttons shows.
        EXPECT_EQ(shown(*settings, "LanguageButton"), !c.mainScene);
        EXPECT_EQ(shown(*settings, "btnCover"), c.mainScene);
        EXPECT_FALSE(shown(*settings, "ShareButton"));
        EXPECT_EQ(shown(*settings, "btnDebug"), c.debug);
        tap(*settings->ui("btnClose"));
        // No time passes between the tap and this check, so a closing animation would leave the
        // dialog in the layer and fail it.
        EXPECT_TRUE(viewsIn("DialogTop").empty()) << "closes at once, without a fade";
        // Each case gets a fresh stage by running the fixture's steps by hand. The order keeps
        // them paired: the SetUp of the last round is matched by the TearDown that gtest runs
        // itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SettingViewTest, TextsFollowTheLanguageAndTheDebugCaptionNeverChanges) {
    ctr::player::setDebugMode(true);
    enterCover();
    auto* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(text(*settings, "Text_13"), "设置");
    // The dialog stays open over the change, so its texts have to be replaced in place.
    mdr::setLanguage("en");
    EXPECT_EQ(text(*settings, "Text_13"), "Settings");
    EXPECT_EQ(text(*settings, "Text_1"), "Sound");
    EXPECT_EQ(text(*settings, "Button_2"), "Ranking");
    EXPECT_EQ(text(*settings, "LanguageButton"), "Language");
    for (const char* code : {"cn", "en", "tn"}) {
        mdr::setLanguage(code);
        EXPECT_EQ(text(*settings, "btnDebug"), "Debug") << code;
    }
}

TEST_F(SettingViewTest, SoundOffSilencesAtOnceAndLastsOverARestart) {
    // The recording player writes into this list, so the list has to outlive the player.
    std::vector<std::string> sounds;
    audio::setup(std::make_unique<flow_test::RecordingPlayer>(sounds));
    // Shuts the audio down on every way out, a failed assertion included. It is declared after
    // sounds and so destroyed before it, while the list the player writes to still exists.
    struct Silence {
        ~Silence() { audio::shutdown(); }
    } silence;
    enterCover();
    advance(0.1);
    auto* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    auto* box = settings->ui<engine::ui::CheckBox>("CheckBox_1");
    EXPECT_TRUE(box->isSelected()) << "the stored switch";
    // Drops what the cover and the opening of the dialog played, so that only the effects of the
    // tap are looked at.
    sounds.clear();
    tap(*box);
    EXPECT_FALSE(mdr::data().settings.sound);
    ASSERT_FALSE(sounds.empty());
    // The silence has to come first, before anything else the tap may set off.
    EXPECT_EQ(sounds.front(), "stop all");
    advance(0.5);
    // rfind with position 0 matches only at the start of the text, so npos means the entry is not
    // a "play" command.
    for (const auto& s : sounds) EXPECT_EQ(s.rfind("play", 0), std::string::npos) << s;

    // A restart reads the stored settings: the box opens cleared.
    tap(*settings->ui("btnClose"));
    mdr::init();
    ASSERT_TRUE(mdr::load());
    EXPECT_FALSE(mdr::data().settings.sound);
    // The dialog was closed, so both it and its box are fetched anew; the old pointers must not be
    // used.
    settings = openSettings();
    box = settings->ui<engine::ui::CheckBox>("CheckBox_1");
    EXPECT_FALSE(box->isSelected());

    sounds.clear();
    tap(*box);
    advance(0.1);
    EXPECT_TRUE(mdr::data().settings.sound);
    // The whole list is searched because the tap may record other sounds around the music.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play Sound/cover.wav loop"), sounds.end())
        << "the cover's music starts again";
}

TEST_F(SettingViewTest, TheRankingOpensAboveTheSettingsAndClosingItReturnsThere) {
    enterCover();
    auto* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tap(*settings->ui("Button_2"));
    // The lookup goes through the settings dialog and not the scene, as the ranking hangs in the
    // dialog's own DialogTop node.
    auto* ranking = settings->findDialog("Ranking.RankingView");
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->node().parent(), settings->ui("DialogTop"));
    ranking->playClose();
    advance(kFade);
    EXPECT_EQ(dialog<views::SettingView>(kSettings), settings);
    // The scene's layer holds the settings alone, so the ranking has neither replaced them nor
    // been added beside them.
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{kSettings});
}

// At home the way back saves first, so what was done since the last save is kept.
TEST_F(SettingViewTest, BackToTheCoverAsksAndSavesAtHomeFirst) {
    enterMainScene();
    const std::string stored = store.get("SAVE_DATA");
    // Changed in memory only: the stored text still has the old name, so the new one can come back
    // later only if leaving the scene saved the game.
    mdl::current().playerName = "Changed since the save";
    auto* settings = openSettings();
    ASSERT_NE(settings, nullptr);

    tap(*settings->ui("btnCover"));
    auto* confirm = dialog<views::ContinueDialog>("Dialog.ContinueDialog");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->key(), "cover_desc");
    // The confirmation gets time to finish opening before its button is tapped.
    advance(kFade);
    tap(*confirm->ui("btnCancel"));
    advance(kFade);
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_EQ(dialog<views::SettingView>(kSettings), settings) << "cancel leaves the settings open";

    tap(*settings->ui("btnCover"));
    advance(kFade);
    tap(*dialog<views::ContinueDialog>("Dialog.ContinueDialog")->ui("btnOK"));
    ASSERT_NE(sceneAs<scenes::CoverScene>(), nullptr);
    EXPECT_NE(store.get("SAVE_DATA"), stored);
    tap(*util::getScene()->ui("btnContinue"));
    EXPECT_EQ(mdl::current().playerName, "Changed since the save")
        << "continue resumes from the save made on leaving";
}

TEST_F(SettingViewTest, TheDeveloperButtonSwapsTheSettingsForThePanel) {
    ctr::player::setDebugMode(true);
    enterCover();
    auto* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tap(*settings->ui("btnDebug"));
    // Checked right after the tap: the settings have already left and the panel is the only dialog
    // in the layer.
    EXPECT_EQ(dialog<mvc::View>(kSettings), nullptr);
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Debug.DebugView"});
}

TEST_F(SettingViewTest, ThePickerListsTheLanguagesSwitchesSavesAndCloses) {
    enterCover();
    int cleared = 0;
    // Counts how often the language change is announced, which the texts alone would not show when
    // the same language is picked twice.
    auto listener = event::addEvent(event::clearMessage, [&](engine::EventCustom&) { ++cleared; });
    // Takes the listener off even when an assertion ends the test early. The listener holds a
    // reference to cleared, and drop is destroyed before that variable.
    struct Drop {
        event::Listener l;
        ~Drop() { event::remove(l); }
    } drop{listener};
    auto* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tap(*settings->ui("LanguageButton"));
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{kPicker}) << "the settings left";
    auto* picker = dialog<mvc::View>(kPicker);
    ASSERT_NE(picker, nullptr);
    advance(kFade);
    auto* list = picker->ui<engine::ui::ListView>("List");
    ASSERT_EQ(list->items().size(), 3u);
    std::vector<std::string> names;
    for (const auto& row : list->items()) {
        auto* item = dynamic_cast<views::LanguageItem*>(row.get());
        ASSERT_NE(item, nullptr);
        names.push_back(text(*item, "Name"));
    }
    // Each language is listed under its own name, and the order matters: the taps below pick
    // English as index 1.
    EXPECT_EQ(names, (std::vector<std::string>{"简体中文", "English", "繁體中文"}));

    // A cast to a reference throws on a row of the wrong type, so the test fails here instead of
    // going through a null pointer.
    tap(*dynamic_cast<views::LanguageItem&>(*list->items()[1]).ui("Btn"));
    EXPECT_EQ(lang::current(), "en");
    EXPECT_EQ(cleared, 1);
    EXPECT_NE(store.get("ROM_DATA").find("\"en\""), std::string::npos);
    advance(kFade);
    EXPECT_TRUE(viewsIn("DialogTop").empty()) << "back on the bare cover";

    // The language in use: written and announced again all the same.
    const int writes = store.writes("ROM_DATA");
    openSettings();
    tap(*dialog<views::SettingView>(kSettings)->ui("LanguageButton"));
    picker = dialog<mvc::View>(kPicker);
    advance(kFade);
    list = picker->ui<engine::ui::ListView>("List");
    tap(*dynamic_cast<views::LanguageItem&>(*list->items()[1]).ui("Btn"));
    EXPECT_GT(store.writes("ROM_DATA"), writes);
    EXPECT_EQ(cleared, 2);
    advance(kFade);

    // The close button changes nothing.
    openSettings();
    tap(*dialog<views::SettingView>(kSettings)->ui("LanguageButton"));
    picker = dialog<mvc::View>(kPicker);
    advance(kFade);
    tapAt({20, 20});
    EXPECT_EQ(dialog<mvc::View>(kPicker), picker) << "the backdrop does nothing";
    tap(*picker->ui("btnClose"));
    advance(kFade);
    EXPECT_EQ(lang::current(), "en");
    EXPECT_TRUE(viewsIn("DialogTop").empty());
}

TEST_F(SettingViewTest, AddressedNodesExist) {
    enterCover();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {kSettings,
         {"BG", "setting", "Image_2", "Image_1", "Image_4", "Panel_2_0", "Text_13", "Panel_1", "Text_1",
          "CheckBox_1", "Button_2", "LanguageButton", "btnCover", "ShareButton", "btnDebug", "btnClose",
          "DialogTop"}},
        {kPicker, {"BG", "Panel_1", "Image_1", "Image_2", "List", "btnClose"}},
        {"Setting.LanguageItem", {"Btn", "Name"}},
    };
    for (const auto& [screen, names] : cases) {
        auto view = app->createView(screen);
        for (const auto& name : names) EXPECT_NE(view->ui(name), nullptr) << screen << ": " << name;
    }
    auto picker = app->createView(kPicker);
    // The picker leaves with an animation, unlike the settings dialog, so its layout also needs a
    // range named "close".
    EXPECT_NE(picker->getResourceUI()->animation()->range("close"), nullptr);
}

}  // namespace
