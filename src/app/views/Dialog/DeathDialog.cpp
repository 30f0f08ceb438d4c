/*
 * Offers the ways on after a death: load the record, start anew or revive. These go through ask,
 * which opens a confirmation on this dialog's own layer and runs the action for the answer. Full
 * revival is reached by its button when it can be paid for, or by a claimed share. Once a choice
 * is carried out, leaving_ keeps later taps, answers and events from opening or running another.
 */
#include "app/views/Dialog/DeathDialog.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Dialog/DialogSteps.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

// A percentage of the parent's height, not a coordinate: in a parent 640 high the node sits at
// 361.6.
constexpr float kCauseY = 56.5f;

// Why the full revival is dimmed: nothing on this device pays for it.
constexpr const char* kNoRevival = "norevival";

void placeAt(engine::Node* node, float xPercent) {
    if (!node || !node->parent()) return;
    const engine::Size size = node->parent()->contentSize();
    node->setPosition(size.width * xPercent / 100, size.height * kCauseY / 100);
}

}  // namespace

void DeathDialog::onCreate() {
    addEvent(event::onLanguage, &DeathDialog::onLanguage);
    addEvent(event::onDeathShareSuccess, &DeathDialog::onDeathShareSuccess);
}

void DeathDialog::onEnterView() {
    lang::setText(ui("btnLoad"), uiText("loadrecord"));
    lang::setText(ui("btnNewGame"), uiText("restart"));
    placeAt(ui("Fenxiang"), 62);
    placeAt(ui("death"), 28);
    // Must follow the two placements: it moves "death" from 28 to 50 percent, which an earlier
    // call would lose again.
    if (mdl::current().shared.value_or(false)) disableFenxiang();
    // A share or an advert pays for the full revival; where neither exists the button stays,
    // dimmed, and the line beneath it says why.
    const bool paid = ctr::player::canPayFullRevival();
    // onResurrect makes the same test on a tap and shows the reason as a notice.
    if (auto* button = ui<engine::ui::Button>("btnResurrect")) button->setBright(paid);
    if (auto* why = ui("resurrecttext")) why->setVisible(!paid);
    texts();
}

void DeathDialog::texts() {
    lang::setText(ui("Text_1"), uiText("die"));
    lang::setText(ui("Text_1_0"), uiText("death"));
    lang::setText(ui("Text_2"), uiText("revive"));
    lang::setText(ui("Sharetext"), uiText("sharetext"));
    lang::setText(ui("btnLoad"), uiText("loadrecord"));
    lang::setText(ui("btnNewGame"), uiText("restart"));
    if (const lang::LangText* why = staticData::get().value.message.find(kNoRevival))
        lang::setText(ui("resurrecttext"), *why);
}

ctr::screens::DeathScreen& DeathDialog::setReason(const std::string& reason) {
    const lang::LangText* text = staticData::get().value.deathReason.find(reason);
    // A reason the table does not list is shown as its raw text.
    lang::setText(ui("Reason"), text ? lang::Text(*text) : lang::Text(reason));
    return *this;
}

std::shared_ptr<mvc::View> DeathDialog::showTopDialog(const std::string& name) {
    auto dialog = getApp().createView(name);
    if (auto* layer = ui("DialogTop")) layer->addChild(dialog->nodePtr());
    dialogs_.remember(name, dialog);
    return dialog;
}

void DeathDialog::disableFenxiang() {
    if (auto* share = ui("Fenxiang")) share->setVisible(false);
    placeAt(ui("death"), 50);
}

void DeathDialog::ask(const std::string& key, std::function<void()> yes, std::function<void()> no) {
    if (leaving_ || isClosing()) return;
    auto* confirm =
        ctr::screens::screenAs<ctr::screens::ConfirmScreen>(showTopDialog(ctr::screens::kContinueDialog));
    if (!confirm) return;
    std::weak_ptr<engine::Node> alive = nodePtr();
    confirm->setKey(key).setOKListener([this, alive, yes = std::move(yes), no = std::move(no)](int ok) {
        // The listener may be called after this dialog is gone, so the weak pointer is tested
        // before any member is read. The order of the two tests matters.
        if (!alive.lock() || leaving_) return;
        // 1 runs yes and any other answer runs no. Either may be empty, so declining to load or to
        // start anew changes nothing.
        if (ok == 1 && yes) yes();
        if (ok != 1 && no) no();
    });
}

void DeathDialog::leave() {
    if (leaving_) return;
    leaving_ = true;
    // The action before this may already have detached the dialog or begun its fade, and then no
    // second close is played.
    if (node().parent() && !isClosing()) util::playClose(*this);
}

void DeathDialog::onLoad() {
    ask(
        "continuegame_desc",
        [this] {
            ctr::player::resurrect(false, false);
            leave();
        },
        nullptr);
}

void DeathDialog::onNewGame() {
    ask(
        "newgame_desc",
        [this] {
            // Sets the guard directly instead of calling leave, so no close animation is started
            // here; it is set first, so nothing newGame triggers can open another question.
            leaving_ = true;
            ctr::player::newGame();
        },
        nullptr);
}

void DeathDialog::doResurrect() {
    // Both answers revive: OK passes false as the first argument, Cancel passes true, and the
    // dialog leaves either way.
    ask(
        "reborn_desc",
        [this] {
            ctr::player::resurrect(false, true);
            leave();
        },
        [this] {
            ctr::player::resurrect(true, true);
            leave();
        });
}

void DeathDialog::onResurrect() {
    if (!ctr::player::canPayFullRevival()) {
        ctr::notice::pushMessageKey(kNoRevival);
        return;
    }
    doResurrect();
}

void DeathDialog::onDeathShare() {
    ctr::player::share();
}

void DeathDialog::onDeathShareSuccess() {
    // Without a granted claim the event changes nothing: the share button stays and no question
    // opens.
    if (!ctr::player::claimShareRevival()) return;
    disableFenxiang();
    doResurrect();
}

}  // namespace views
