/*
 * Runs the sign-in form from entry to outcome. Entering fills the e-mail from the saved settings
 * record and empties the password; OK reads both fields, checks them and passes them to
 * portal::send, and the outcome comes back later as the onLoginSuccess event, which closes the
 * dialog. Register and the close button each answer by dispatching an event of their own.
 */
#include "app/views/Dialog/LoginDialog.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Portal.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/event.h"
#include "app/views/Dialog/CloseThroughScene.h"
#include "app/views/Dialog/PortalForms.h"
#include "engine/ui/TextField.h"

namespace views {

void LoginDialog::onCreate() {
    addEvent(event::onLoginSuccess, &LoginDialog::onLoginSuccess);
}

void LoginDialog::onEnterView() {
    const auto& record = mdr::data().pelmora;
    if (auto* email = ui<engine::ui::TextField>("email_txt")) {
        email->setString(record && record->email ? *record->email : std::string());
    }
    portal::clear(ui<engine::ui::TextField>("password_txt"));
}

void LoginDialog::onLogin() {
    // The in-game debug mode signs in through no portal at all.
    if (ctr::player::isDebugMode()) return;
    auto* passwordField = ui<engine::ui::TextField>("password_txt");
    const std::string email = portal::text(ui<engine::ui::TextField>("email_txt"));
    std::string password = portal::text(passwordField);
    // A failed check wipes only the local copy and shows the toast; both fields keep what was
    // typed, so the player can correct it.
    if (!ctr::screens::checkEmail(email) || !ctr::screens::checkPassword(password)) {
        ctr::screens::wipeSecret(password);
        ctr::notice::pushMessage(std::string(portal::kLoginFieldsError));
        return;
    }
    portal::clear(passwordField);
    // The empty user name makes send sign in; a non-empty one would register an account.
    portal::send({}, email, password);
}

void LoginDialog::onRegister() {
    closeThroughScene(*this);
    event::dispatch(event::onRegister);
}

void LoginDialog::onClose() {
    event::dispatch(event::onLogin);
}

void LoginDialog::onInput(engine::Node*, std::optional<int> kind, const std::string*) {
    if (kind == 0) play("onFocus");
    if (kind == 1) play("loseFocus");
}

void LoginDialog::onLoginSuccess() {
    closeThroughScene(*this);
}

}  // namespace views
