/*
 * Shows a finished quest's closing text and lets the player take the goods waiting in the register
 * box. Both OK and close can lead to leave() and then to the fight the quest's row names. Two
 * flags keep this to one run: leaving_ blocks further taps once the close has begun, and
 * fightStarted_ keeps the fight from starting twice.
 */
#include "app/views/Dialog/QuestNormalDialog.h"

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Home/UiText.h"

namespace views {

namespace {

const staticData::EventRow* rowOf(const std::optional<std::string>& key) {
    return key ? staticData::get().event.find(*key) : nullptr;
}

// The closing pages after the hand-over, else the opening ones, one line each.
std::string closingText(const staticData::EventRow& event) {
    const auto& pages = event.d2 ? event.d2 : event.d1;
    std::string text;
    if (!pages) return text;
    for (const lang::LangText& page : *pages) {
        // The break goes in only once there is text, so pages "A" and "B" give "A", a line break
        // and "B", with no break at the end.
        if (!text.empty()) text += "\n";
        text += lang::get(page);
    }
    return text;
}

bool registerHoldsGoods() {
    const mdl::ItemBox* box = mdl::findBox(mdl::current(), "register");
    return box && !box->things.empty();
}

}  // namespace

void QuestNormalDialog::onCreate() {
    addEvent(event::onLanguage, &QuestNormalDialog::onLanguage);
}

void QuestNormalDialog::onEnterView() {
    lang::setText(ui("btnOK"), uiText("yes"));
}

QuestNormalDialog& QuestNormalDialog::setKey(const std::string& eventKey) {
    key_ = eventKey;
    const staticData::EventRow* event = rowOf(key_);
    // The goods area shows only for a quest that gives something; an unknown key hides it.
    if (auto* goods = ui("ItemGet")) goods->setVisible(event && !event->get.empty());
    refresh();
    return *this;
}

void QuestNormalDialog::refresh() {
    lang::setText(ui("btnOK"), uiText("yes"));
    const staticData::EventRow* event = rowOf(key_);
    // An unknown key leaves the name and text as they were; only the button caption is set.
    if (!event) return;
    if (event->name) lang::setText(ui("Name"), *event->name);
    lang::setText(ui("Desc"), closingText(*event));
}

void QuestNormalDialog::startFight() {
    const staticData::EventRow* event = rowOf(key_);
    // A row without mst has no fight. The flag is set only once a controller is found, so a call
    // made without one can be repeated later.
    if (fightStarted_ || !event || !event->mst) return;
    ctr::fight::FightApi* fights = ctr::fight::controller();
    if (!fights) return;
    fightStarted_ = true;
    fights->tofight(*event->mst, std::nullopt, nullptr);
}

void QuestNormalDialog::leave() {
    // Set before the close plays, so a tap during it finds the page already leaving.
    leaving_ = true;
    playClose();
}

void QuestNormalDialog::onOK() {
    if (leaving_) return;
    const bool left = ctr::player::collectRegister();
    // While collectRegister returns true the page stays open for another try, yet the fight starts
    // all the same; fightStarted_ keeps a later OK from starting it again.
    if (!left) leave();
    startFight();
}

bool QuestNormalDialog::onClose() {
    // True on every path tells the view base that the close is handled here, so it does not close
    // the dialog itself.
    if (leaving_) return true;
    if (!registerHoldsGoods()) {
        leave();
        startFight();
        return true;
    }
    // The goods still in the register box would be lost: the player says so first.
    ctr::screens::DialogHost* host = ctr::screens::host();
    auto* confirm = host ? ctr::screens::screenAs<ctr::screens::ConfirmScreen>(
                               host->showTopDialog(ctr::screens::kContinueDialog))
                         : nullptr;
    // With no confirm screen to ask through, the page stays open and the goods remain in the box.
    if (!confirm) return true;
    // The answer comes later, when this page may be gone: the weak pointer is tested before any
    // member is touched. leaving_ is tested again because OK may have closed the page in the
    // meantime.
    std::weak_ptr<engine::Node> self = nodePtr();
    confirm->setKey("dropitem_desc").setOKListener([this, self](int yes) {
        if (!yes || !self.lock() || leaving_) return;
        leave();
        startFight();
    });
    return true;
}

}  // namespace views
