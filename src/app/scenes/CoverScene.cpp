/*
 * Runs the title screen: onCreate() binds the scene's handlers to events, and onEnterView() fills
 * in texts, starts the music and sets which buttons show. Whether a save exists decides between
 * continuing and starting anew, and whether a new game needs a question first. Questions go
 * through ask(), which opens kContinueDialog; onKeyBack() looks for that same dialog to tell
 * whether one is open. isLogin_, cleared in onCreate() and set by startRule(), keeps later login
 * events from opening the login panel.
 */
#include "app/scenes/CoverScene.h"

#include <chrono>

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/controllers/updator/Updator.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/scenes/BackKeyRule.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/util/util.h"
#include "app/views/Dialog/PortalForms.h"
#include "engine/core/Director.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "packages/mvc/AppBase.h"

namespace scenes {

namespace {

constexpr const char* kAttributionBridge = "appsflyer";
constexpr const char* kLoginNewEvent = "Login_New";
// Equals 48 hours; onRefreshMoreGame() brings the badge back once this much time has passed since
// the stored press.
constexpr double kMoreGameBadgeSeconds = 172800;

// The device clock in whole seconds, as the more-games press is stored.
double nowSeconds() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// Accepts null, so callers can pass the result of ui() straight in when a layout lacks the node.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void CoverScene::onCreate() {
    isLogin_ = false;
    ctr::player::init();
    addEvent(event::onUpdatorInfo, &CoverScene::onUpdatorInfo);
    addEvent(event::onUpdatePrecent, &CoverScene::onUpdatePrecent);
    addEvent(event::onLanguage, &CoverScene::onLanguage);
    addEvent(event::onSound, &CoverScene::onSound);
    addEvent(event::onUpdatorEvent, &CoverScene::onUpdatorEvent);
    addEvent(event::onLogin, &CoverScene::onLogin);
    addEvent(event::onLoginSuccess, &CoverScene::onLoginSuccess);
    addEvent(event::onEmail, &CoverScene::onEmail);
    addEvent(event::onRegister, &CoverScene::onRegister);
    addEvent(event::onRegisterSuccess, &CoverScene::onRegisterSuccess);
    addEvent(event::onKeyBack, &CoverScene::onKeyBack);
    addEvent(event::onRefreshMoreGame, &CoverScene::onRefreshMoreGame);
    addEvent(event::onStoreChange, &CoverScene::onStoreChange);
}

void CoverScene::onEnterView() {
    sdkManager::init();
    loadTitle();
    showRegulation();
    if (const auto* text = staticData::ui().text("title1")) lang::setText(ui("txtTitle1"), *text);
    if (const auto* text = staticData::ui().text("title2")) lang::setText(ui("txtTitle2"), *text);
    updateRule();
    ctr::updator::check();
    lang::setText(ui("Version"), "Ver " + ctr::updator::getLocalVersion());
    // The label is filled but kept hidden; onUpdatorInfo() later refreshes its text without
    // showing it.
    show(ui("Version"), false);
    showSaveButtons();
    playMusic();
    // The login panel starts hidden and waits for onLogin().
    show(ui("lyLogin"), false);
    // Saves that cannot be kept are told before anything is played.
    if (mdl::storeProblem()) showTopDialog(ctr::screens::kStoreDialog);
}

void CoverScene::showSaveButtons() {
    const bool hasSave = mdl::isHasSaveData();
    show(ui("btnNewGame"), hasSave);
    show(ui("btnRank"), hasSave);
}

void CoverScene::onExitView() {
    audio::stopInfo("cover");
}

void CoverScene::showRegulation() {
    const lang::LangTextList* lines = staticData::ui().list("regulation_table");
    if (!lines) return;
    const std::vector<std::string> shown = lang::get(*lines);
    // The health advice first, then the licence lines, as the layout stacks them.
    static constexpr const char* kNodes[] = {"Text_notice1", "Text_notice2", "Text_notice3", "Text_notice4",
                                             "Text_reg1",    "Text_reg2",    "Text_reg3",    "Text_reg4",
                                             "Text_reg5",    "Text_reg6"};
    // The shorter of the two lists ends the loop: with seven lines, the first seven nodes are
    // filled and the last three keep their layout text.
    for (std::size_t i = 0; i < std::size(kNodes) && i < shown.size(); ++i)
        lang::setText(ui(kNodes[i]), shown[i]);
}

void CoverScene::loadTitle() {
    if (auto* title = ui<engine::ui::Image>("title")) {
        // The picture is chosen by language: a current language of "en" loads
        // images/new/title_en.png.
        title->loadTexture("images/new/title_" + lang::current() + ".png");
    }
}

void CoverScene::playMusic() {
    audio::SoundInfo music;
    music.name = "cover";
    music.loop = 0;
    audio::playInfo(music);
}

void CoverScene::updateRule() {
    show(ui("btnUpdate"), ctr::updator::needUpdate());
}

void CoverScene::startRule() {
    // Set before the game starts, so an onLogin event from here on is ignored.
    isLogin_ = true;
    if (mdl::isHasSaveData()) {
        ctr::player::continueGame();
    } else {
        ctr::player::newGame();
    }
}

// Opens the shared question with the text of the given key and runs onYes only for answer 1; other
// answers do nothing more. onYes is moved into the listener because the answer comes after this
// method has returned, so what it captures must still be alive then. If the dialog cannot be had
// as a ConfirmScreen, onYes never runs.
void CoverScene::ask(const char* key, std::function<void()> onYes) {
    auto* confirm =
        ctr::screens::screenAs<ctr::screens::ConfirmScreen>(showTopDialog(ctr::screens::kContinueDialog));
    if (!confirm) return;
    confirm->setKey(key).setOKListener([onYes = std::move(onYes)](int answer) {
        if (answer == 1) onYes();
    });
}

void CoverScene::showChargeDialog(double seconds) {
    auto overlay = openIn("DialogCharge", ctr::screens::kChargeDialog);
    // Zero or negative seconds leave the busy screen's own delay as it is.
    if (auto* busy = ctr::screens::screenAs<ctr::screens::BusyScreen>(overlay); busy && seconds > 0) {
        busy->setDelay(seconds);
    }
}

void CoverScene::onContinue() {
    // Starts nothing itself: the event reaches the handler bound in onCreate(), so this button and
    // a finished login take the same path.
    event::dispatch(event::onLoginSuccess);
}

void CoverScene::onNewGame() {
    // The login is reported on the tap itself, also when the player then keeps his saved game.
    if (auto* bi = ctr::screens::bi()) bi->login();
    // With a save the player is asked first, and the new game starts only on yes; without one it
    // starts at once.
    if (mdl::isHasSaveData()) {
        ask("newgame_desc", [] { ctr::player::newGame(); });
    } else {
        ctr::player::newGame();
    }
}

void CoverScene::onRank() {
    showTopDialog("Ranking.RankingView");
}

void CoverScene::onSetting() {
    showTopDialog("Setting.SettingView");
}

void CoverScene::onGameUpdate() {
    ask("update_desc", [] {
        // The app is looked up when the answer arrives, not when the question opens.
        if (auto* app = util::getApp()) app->enterScene("LoadingScene");
    });
}

void CoverScene::onMoreGame() {
    auto* helper = ctr::screens::helper();
    // A missing helper and a failed opening end alike: the player gets the notice, while the
    // stored press and the badge stay as they were.
    if (!helper || !helper->doMoreGame(ui("lyMoreGame"))) {
        ctr::notice::pushMessage(std::string("please check the internet connection"));
        return;
    }
    auto& settings = mdr::data();
    settings.isClickMoreGame = true;
    // The time is stored with the flag because onRefreshMoreGame() measures the badge's pause from
    // it.
    settings.isClickMoreGameTime = nowSeconds();
    mdr::save();
    show(ui("spRedPoint"), false);
}

void CoverScene::onFacebookLaunch() {
    if (auto* social = ctr::screens::social()) {
        social->login();
        return;
    }
    // No social sign-in bridge is live in this build: say so, as the e-mail sign-in does.
    ctr::notice::pushMessage(std::string(views::portal::kNoPortal));
}

void CoverScene::onEmailLaunch() {
    show(ui("lyLogin"), false);
    showTopDialog("Dialog.LoginDialog");
}

void CoverScene::onUpdatorInfo(const std::string& status) {
    lang::setText(ui("LoadText"), status);
    lang::setText(ui("Version"), "Ver " + ctr::updator::getLocalVersion());
}

void CoverScene::onUpdatePrecent(double percent) {
    if (auto* bar = ui<engine::ui::LoadingBar>("Loading")) bar->setPercent(static_cast<float>(percent));
}

void CoverScene::onLogin() {
    // Once startRule() has run, a late login event must not swap the buttons for the login panel.
    if (isLogin_) return;
    show(ui("lyLogin"), true);
    show(ui("lyButtons"), false);
    // The event is reported only when the attribution bridge is registered; the panel opens either
    // way.
    if (sdkManager::getBridge(kAttributionBridge)) ctr::statistics::onSpecialEvent(kLoginNewEvent);
}

void CoverScene::onRegister() {
    show(ui("lyButtons"), false);
    showTopDialog("Dialog.RegisterDialog");
}

// The exit question opens in the same dialog this method looks for, so a second press of the key
// closes it again if its close button is visible.
void CoverScene::onKeyBack() {
    if (mvc::View* question = findDialog(ctr::screens::kContinueDialog)) {
        if (!mustAnswer(*question)) closeDialog(ctr::screens::kContinueDialog);
        // Returns even when the question stays open, so the exit question never replaces one that
        // must be answered.
        return;
    }
    ask("exit_desc", [] { engine::director().requestExit(); });
}

void CoverScene::onRefreshMoreGame() {
    auto& settings = mdr::data();
    auto* badge = ui("spRedPoint");
    // Hidden first, so the badge stays off unless one of the two cases below turns it on.
    show(badge, false);
    // Settings that never stored a press count as not pressed, so the badge shows.
    if (!settings.isClickMoreGame.value_or(false)) {
        show(badge, true);
        return;
    }
    const double now = nowSeconds();
    // A press stored at 1000000 keeps the badge off at 1172799 and brings it back at 1172800. A
    // flag without a time counts from 0, which on a normally set clock is long past.
    if (now - settings.isClickMoreGameTime.value_or(0) >= kMoreGameBadgeSeconds) {
        show(badge, true);
        // Clearing the flag and saving it makes the badge last: later refreshes, also after a
        // restart, take the branch above until the next press.
        settings.isClickMoreGame = false;
        mdr::save();
    }
}

}  // namespace scenes
