/*
 * Runs the loot dialog around one flag, leaving_. Get and the close button work while it is false
 * and both end in leave, which sets it before anything else happens. Whether the pile is empty
 * decides if a close goes straight through or is asked about first. Leaving and onExitView both
 * reach tellOpener, which gives the listener up as it calls it.
 */
#include "app/views/Dialog/VictoryDialog.h"

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"
#include "app/util/util.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Dialog/DialogSteps.h"
#include "app/views/Home/UiText.h"

namespace views {

namespace {

// A register box that does not exist counts as empty.
bool pileEmpty() {
    const mdl::ItemBox* pile = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
    return !pile || pile->things.empty();
}

}  // namespace

void VictoryDialog::onCreate() {
    addEvent(event::onCheckGive, &VictoryDialog::onCheckGive);
    addEvent(event::onLanguage, &VictoryDialog::onLanguage);
}

void VictoryDialog::onEnterView() {
    texts();
    if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
}

void VictoryDialog::onExitView() {
    // Closed from outside (every dialog closed, the scene replaced): a waiting flow still resumes.
    tellOpener();
}

ctr::screens::LootScreen& VictoryDialog::setTitle(const lang::LangText& title) {
    title_ = title;
    texts();
    return *this;
}

ctr::screens::LootScreen& VictoryDialog::setListener(std::function<void()> listener) {
    listener_ = std::move(listener);
    return *this;
}

void VictoryDialog::texts() {
    lang::setText(ui("Text_13"), title_ ? lang::Text(*title_) : lang::Text(uiText("win")));
    lang::setText(ui("btnGet"), uiText("get"));
}

void VictoryDialog::onCheckGive(engine::EventCustom& event, const GiveAnswer& answer) {
    // Stopped here so that no later listener answers the same question; the answer is yes until
    // leaving begins.
    event.stopPropagation();
    if (answer) answer(!leaving_, std::nullopt);
}

void VictoryDialog::onGet() {
    if (leaving_) return;
    // A true result means some goods did not fit, so the dialog stays open with them.
    if (ctr::player::collectRegister()) {
        ctr::notice::pushMessageKey("bagfull");
        return;
    }
    leave();
    close();
}

bool VictoryDialog::onClose() {
    if (leaving_) return true;
    if (pileEmpty()) {
        leave();
        util::playClose(*this);
        return true;
    }
    // A question dismissed by the back key answers nothing: the close button asks again.
    askFirst(*this, "dropitem_desc", [this](bool yes) {
        // leaving_ is tested again because the answer comes later, and Get may have closed the
        // dialog meanwhile.
        if (!yes || leaving_) return;
        leave();
        util::playClose(*this);
    });
    return true;
}

void VictoryDialog::leave() {
    if (leaving_) return;
    leaving_ = true;
    if (auto* host = ctr::screens::host()) host->onBagHide();
    tellOpener();
    // Comes after the opener is told, so changes its listener makes at once precede the save
    // request.
    if (mdl::current().place.curCity == "home") ctr::init::checkSave();
}

void VictoryDialog::tellOpener() {
    // The member is emptied before the call, so a listener that makes the dialog exit does not run
    // twice.
    if (auto listener = std::exchange(listener_, nullptr)) listener();
}

}  // namespace views
