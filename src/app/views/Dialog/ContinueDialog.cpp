#include "app/views/Dialog/ContinueDialog.h"

#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Dialog/CloseThroughScene.h"

namespace views {

namespace {

// Keys whose question cannot be dismissed with the close button.
bool hidesClose(const std::string& key) {
    return key == "choose_desc" || key == "reborn_desc" || key == "net_desc";
}

// Keys that dim the whole screen, the top strip too.
bool dimsAll(const std::string& key) {
    return key == "newgame_desc" || key == "newgame_lost_desc" || key == "exit_desc" ||
           key == "exit_away_desc" || key == "exit_nosave_desc";
}

lang::Text uiText(const std::string& key) {
    if (const auto* text = staticData::ui().text(key)) return *text;
    return key;
}

}  // namespace

void ContinueDialog::onCreate() {
    addEvent(event::onLanguage, &ContinueDialog::onLanguage);
}

ContinueDialog& ContinueDialog::setKey(const std::string& uiKey) {
    key_ = uiKey;
    if (auto* bg = ui("BG")) bg->setVisible(!dimsAll(uiKey));
    if (auto* bg = ui("BG_0")) bg->setVisible(dimsAll(uiKey));
    if (hidesClose(uiKey)) {
        if (auto* close = ui("btnClose")) close->setVisible(false);
    }
    fillTexts();
    return *this;
}

ContinueDialog& ContinueDialog::setOKListener(std::function<void(int)> listener) {
    listener_ = std::move(listener);
    return *this;
}

void ContinueDialog::fillTexts() {
    if (!key_) return;
    std::string ok = "ok", cancel = "cancel";
    if (*key_ == "choose_desc") {
        ok = "choose_longly";
        cancel = "choose_go";
    } else if (*key_ == "reborn_desc") {
        ok = "continuegame_home";
        cancel = "continuegame_cur";
    }
    lang::setText(ui("Desc"), uiText(*key_));
    lang::setText(ui("btnOK"), uiText(ok));
    lang::setText(ui("btnCancel"), uiText(cancel));
}

void ContinueDialog::onLanguage() {
    fillTexts();
}

void ContinueDialog::onOK() {
    answer(1);
}

bool ContinueDialog::onClose() {
    answer(0);
    return true;
}

void ContinueDialog::answer(int value) {
    // A scene's back key closes the dialog with its close animation: that counts as answered.
    const auto& timeline = getResourceUI()->animation();
    if (answered_ || timeline->currentRange() == "close") return;
    answered_ = true;
    // Held: the listener may close the scene's dialogs, this one among them.
    auto keep = nodePtr();
    if (listener_) listener_(value);
    closeThroughScene(*this);
}

}  // namespace views
