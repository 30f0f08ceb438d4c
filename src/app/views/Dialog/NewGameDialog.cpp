#include "app/views/Dialog/NewGameDialog.h"

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"

namespace views {

namespace {

void setUiText(engine::Node* node, const char* key) {
    if (const auto* text = staticData::ui().text(key)) lang::setText(node, *text);
}

}  // namespace

void NewGameDialog::onCreate() {
    addEvent(event::onLanguage, &NewGameDialog::onLanguage);
}

void NewGameDialog::onEnterView() {
    setTexts();
}

void NewGameDialog::setTexts() {
    setUiText(ui("Desc"), "newgame_desc");
    setUiText(ui("btnOK"), "ok");
    setUiText(ui("btnCancel"), "cancel");
}

void NewGameDialog::onLanguage() {
    setTexts();
}

void NewGameDialog::onOK() {
    // Once: a second tap while it fades out must not start a second game.
    if (answered_) return;
    answered_ = true;
    ctr::player::newGame();
    // The new game's scene holds no such dialog; this one leaves with the old scene.
    if (auto* host = ctr::screens::host()) host->closeDialog(getName());
}

bool NewGameDialog::onClose() {
    // Already leaving: a second close would start the fade-out over again.
    if (answered_) return true;
    answered_ = true;
    auto* host = ctr::screens::host();
    if (!host || host->findDialog(getName()) != this) return false;
    // The scene forgets it and plays its close range; the view base must not play it again.
    host->closeDialog(getName());
    return true;
}

}  // namespace views
