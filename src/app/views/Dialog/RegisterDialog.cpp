/*
 * Collects the registration fields, tests them and sends them to the portal, then waits for the
 * login event. That event closes the dialog through the scene, and the flag it sets decides
 * whether leaving dispatches `onEmail`.
 */
#include "app/views/Dialog/RegisterDialog.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/Portal.h"
#include "app/util/event.h"
#include "app/views/Dialog/CloseThroughScene.h"
#include "app/views/Dialog/PortalForms.h"
#include "engine/ui/TextField.h"

namespace views {

void RegisterDialog::onCreate() {
    addEvent(event::onLoginSuccess, &RegisterDialog::onLoginSuccess);
}

void RegisterDialog::onExitView() {
    // Once, also when the dialog leaves together with its scene.
    if (isRegisterSuccess_ || told_) return;
    told_ = true;
    event::dispatch(event::onEmail);
}

void RegisterDialog::onOK() {
    using engine::ui::TextField;
    auto* passwordField = ui<TextField>("password_txt");
    auto* confirmField = ui<TextField>("confirmpassword_txt");
    const std::string userName = portal::text(ui<TextField>("username_txt"));
    const std::string email = portal::text(ui<TextField>("email_txt"));
    std::string password = portal::text(passwordField);
    std::string confirm = portal::text(confirmField);
    // The tests stop at the first failure, so the password rule runs only after the two entries
    // were compared.
    const bool valid = ctr::screens::checkUserName(userName) && ctr::screens::checkEmail(email) &&
                       ctr::screens::confirmPassword(password, confirm) &&
                       ctr::screens::checkPassword(password);
    ctr::screens::wipeSecret(confirm);
    if (!valid) {
        ctr::screens::wipeSecret(password);
        ctr::notice::pushMessage(std::string(portal::kRegisterFieldsError));
        return;
    }
    // Reached only with valid input: after a failed test the fields keep what was typed.
    portal::clear(passwordField);
    portal::clear(confirmField);
    portal::send(userName, email, password);
}

void RegisterDialog::onLoginSuccess() {
    // Must be set before closing, because onExitView reads it and would otherwise dispatch
    // `onEmail`.
    isRegisterSuccess_ = true;
    closeThroughScene(*this);
}

}  // namespace views
