/*
 * Carries the typed credentials from the fields to the portal bridge. send keeps the e-mail in the
 * run-time form, and wipes the caller's password on both of its paths, so callers must not use it
 * afterwards.
 */
#include "app/views/Dialog/PortalForms.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/Portal.h"
#include "app/models/tempData/TempData.h"
#include "engine/ui/TextField.h"

namespace views::portal {

std::string text(const engine::ui::TextField* field) {
    return field ? field->string() : std::string();
}

void clear(engine::ui::TextField* field) {
    if (!field) return;
    std::string typed = field->string();
    field->setString("");
    ctr::screens::wipeSecret(typed);
}

bool send(const std::string& userName, const std::string& email, std::string& password) {
    auto* bridge = ctr::screens::portal();
    if (!bridge) {
        ctr::screens::wipeSecret(password);
        ctr::notice::pushMessage(std::string(kNoPortal));
        return false;
    }
    auto& form = mdt::data().pelmora;
    if (!form) form = mdt::PortalForm{};
    form->email = email;
    ctr::screens::wipeSecret(form->passwd);
    // The bridge takes its own copy by value and wipes it once the request is built.
    std::string handed = password;
    ctr::screens::wipeSecret(password);
    if (userName.empty()) {
        bridge->login(email, std::move(handed));
    } else {
        bridge->registerAccount(userName, email, std::move(handed));
    }
    // A moved-from string is valid but its content is unspecified, so it is wiped as well rather
    // than taken to be empty.
    ctr::screens::wipeSecret(handed);
    return true;
}

}  // namespace views::portal
