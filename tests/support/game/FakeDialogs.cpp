/*
 * Stands in for the game's dialogs so that a test can drive them by plain calls. Setters note the
 * call and keep what they were given; methods such as answer, give or choose play the player's
 * part, closing the dialog and then passing control to its listener or to the player controllers.
 * Questions raised by the death and end dialogs go through ask, which opens a confirmation that in
 * turn waits for its own answer. registerFakes ties the classes to the view names they are opened
 * by.
 */
#include "support/game/FakeDialogs.h"

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "support/game/FakeScene.h"

namespace game_support {

namespace {

namespace scr = ctr::screens;

// Opens the confirmation in the top layer with a key and a listener.
void ask(const std::string& key, std::function<void(int)> listener) {
    // With no host, or when the view that opens is not a ConfirmScreen, the question is dropped
    // and the listener never runs.
    auto* host = scr::host();
    if (!host) return;
    if (auto* confirm = scr::screenAs<scr::ConfirmScreen>(host->showTopDialog(scr::kContinueDialog))) {
        confirm->setKey(key).setOKListener(std::move(listener));
    }
}

// Seconds a toast stays (its show animation).
constexpr double kToastSeconds = 1.0;

}  // namespace

// Closes by name only when the host finds this very dialog under that name; otherwise another
// dialog of the same name would be closed in its place.
void FakeDialog::closeSelf() {
    auto* host = scr::host();
    if (host && host->findDialog(getName()) == this) {
        host->closeDialog(getName());
    } else {
        close();
    }
}

scr::WaitScreen& FakeWait::setKey(const std::string& waitKey, double secs, std::function<void()> done) {
    calls.push_back("setKey(" + waitKey + ")");
    key = waitKey;
    seconds = secs;
    std::weak_ptr<engine::Node> weak = nodePtr();
    // The timer can outlive the dialog, so the weak pointer is tested before this is touched; once
    // the dialog is freed, done is skipped as well. Otherwise done runs after the close, so it can
    // open another dialog.
    util::delay(secs, [this, weak, done = std::move(done)] {
        if (!weak.lock()) return;
        closeSelf();
        if (done) done();
    });
    return *this;
}

scr::ConfirmScreen& FakeConfirm::setKey(const std::string& uiKey) {
    calls.push_back("setKey(" + uiKey + ")");
    key = uiKey;
    return *this;
}

scr::ConfirmScreen& FakeConfirm::setOKListener(std::function<void(int)> listener) {
    calls.push_back("setOKListener");
    listener_ = std::move(listener);
    return *this;
}

// The listener is moved out first, so a second answer returns false, and the call does not depend
// on the dialog surviving its own close.
bool FakeConfirm::answer(int value) {
    if (!listener_) return false;
    auto listener = std::move(listener_);
    listener_ = nullptr;
    // The listener may replace the scene: close first, as the real dialog's button does.
    closeSelf();
    listener(value);
    return true;
}

scr::LootScreen& FakeLoot::setTitle(const lang::LangText& text) {
    calls.push_back("setTitle");
    title = text;
    return *this;
}

scr::LootScreen& FakeLoot::setListener(std::function<void()> listener) {
    calls.push_back("setListener");
    listener_ = std::move(listener);
    return *this;
}

// When collectRegister returns true the dialog stays open and the result is false. The listener is
// not called here but in onExitView.
bool FakeLoot::collect() {
    if (ctr::player::collectRegister()) return false;
    closeSelf();
    return true;
}

void FakeLoot::leave() {
    closeSelf();
}

// The listener is emptied before it runs, so it fires once at most for each setListener. checkSave
// comes last, after whatever the listener changed, and runs even with no host or listener.
void FakeLoot::onExitView() {
    if (auto* host = scr::host()) host->onBagHide();
    if (auto listener = std::move(listener_)) {
        listener_ = nullptr;
        listener();
    }
    ctr::init::checkSave();
}

scr::DeathDialog& FakeDeath::setReason(const std::string& why) {
    calls.push_back("setReason(" + why + ")");
    reason = why;
    return *this;
}

void FakeDeath::pressLoad() {
    ask("continuegame_desc", [](int answer) {
        if (answer == 1) ctr::player::resurrect(false, false);
    });
}

// Both answers act here, unlike pressLoad, where only 1 does: 1 calls resurrect(false, true), any
// other value resurrect(true, true).
void FakeDeath::pressRevive() {
    ask("reborn_desc", [](int answer) { ctr::player::resurrect(answer != 1, true); });
}

void FakeDeath::pressNewGame() {
    ask("newgame_desc", [](int answer) {
        if (answer == 1) ctr::player::newGame();
    });
}

scr::RobberDialog& FakeRobber::setFight(bool value) {
    calls.push_back(value ? "setFight(true)" : "setFight(false)");
    fight = value;
    return *this;
}

scr::QuestPage& FakeQuestPage::setKey(const std::string& key, const lang::Text& body,
                                      const lang::Text& title) {
    calls.push_back("setKey(" + key + ")");
    eventKey = key;
    // Resolved at the call, so the fields keep the wording of that moment.
    text = body.resolve();
    caption = title.resolve();
    return *this;
}

scr::QuestPage& FakeQuestPage::setListener(Listener listener) {
    calls.push_back("setListener");
    listener_ = std::move(listener);
    return *this;
}

// Neither closes the page nor uses up the listener, so a page can be answered repeatedly. Calling
// a copy keeps the function alive if the listener replaces itself or the page goes away.
bool FakeQuestPage::answer(const std::string& value) {
    if (!listener_) return false;
    auto listener = listener_;
    listener(value);
    return true;
}

scr::BarterScreen& FakeTrade::setKey(const std::string& tradeKey) {
    calls.push_back("setKey(" + tradeKey + ")");
    key = tradeKey;
    return *this;
}

// One list shared by all toasts, so texts outlast the toast that showed them and carry over
// between tests until the caller clears the returned reference.
std::vector<std::string>& FakeToast::shown() {
    static std::vector<std::string> texts;
    return texts;
}

void FakeToast::onCreate() {
    std::weak_ptr<engine::Node> weak = nodePtr();
    util::delay(kToastSeconds, [this, weak] {
        if (weak.lock()) close();
    });
}

scr::Toast& FakeToast::setString(const std::string& value) {
    shown().push_back(value);
    return *this;
}

scr::Toast& FakeToast::setString(const lang::LangText& value) {
    shown().push_back(lang::get(value));
    return *this;
}

// The name is read after the close, so it must not refer to a string the dialog owns.
void FakeNameEntry::give(const std::string& name) {
    closeSelf();
    ctr::statistics::onEvent("inputName");
    ctr::player::inputName(name);
}

void FakeProfession::choose(const std::string& key) {
    closeSelf();
    ctr::player::selectProfession(key);
}

void FakeStory::tap() {
    // The first tap is only counted; the second closes the dialog and reports the event.
    if (++taps_ < 2) return;
    closeSelf();
    ctr::statistics::onEvent("curtain");
}

void FakeEnd::tap() {
    closeSelf();
    ask("choose_desc", [](int answer) {
        // Here 0 is the answer that acts; with 1 the game is not finished, the reverse of
        // pressLoad and pressNewGame.
        if (answer == 0) ctr::player::finishGame();
    });
}

void registerFakes(mvc::ViewRegistry& registry) {
    registry.add<FakeMainScene>("app.scenes.MainScene");
    registry.add<FakeCoverScene>("app.scenes.CoverScene");
    registry.add<FakeWait>("app.views.Dialog.WaitDialog");
    registry.add<FakeConfirm>("app.views.Dialog.ContinueDialog");
    registry.add<FakeLoot>("app.views.Dialog.VictoryDialog");
    registry.add<FakeDeath>("app.views.Dialog.DeathDialog");
    registry.add<FakeRobber>("app.views.Dialog.RobberDialog");
    registry.add<FakeTrade>("app.views.Dialog.Trade");
    registry.add<FakeToast>("app.views.Common.Message");
    registry.add<FakeNameEntry>("app.views.Dialog.InputNameDialog");
    registry.add<FakeProfession>("app.views.Dialog.SelectProfessionDialog");
    registry.add<FakeStory>("app.views.Dialog.DaiRuDialog");
    registry.add<FakeEnd>("app.views.Dialog.EndDialog");
    // One class serves all the quest pages, so a test tells them apart by view name or by the key
    // they were given.
    for (const char* page : {scr::kQuestNormal, scr::kQuestNeedItemDialog, scr::kQuestGiveDialog,
                             scr::kQuestNeedGiveDialog, scr::kQuestCampDialog, scr::kQuestThiefDialog}) {
        registry.add<FakeQuestPage>(std::string("app.views.") + page);
    }
    // These need no answers of their own, so the base dialog is enough for them.
    for (const char* plain : {"Bag.BagView", "Place.CityView", "Dialog.FightDialog", "Dialog.ShopDialog",
                              "Dialog.JumpDungeonDialog", "Dialog.CookDialog", "Dialog.KaiCaiDialog",
                              "Dialog.ShiHuangDialog", "Dialog.StoreDialog"}) {
        registry.add<FakeDialog>(std::string("app.views.") + plain);
    }
}

}  // namespace game_support
