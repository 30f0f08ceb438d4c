#pragma once
// The account portal's sign-in: e-mail and password, tested with the portal's
// field rules and handed to its bridge; Register swaps to the registration
// dialog. It closes on the portal's success (`onLoginSuccess`); its close button
// tells the cover (`onLogin`), which shows its login panel again.
//
// Layout nodes: `email_txt`, `password_txt` (fields, "onInput"), `btnRegister`
// (`onRegister`), `btnOK` (`onLogin`), the plate's `btnClose` ("onClose").

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class LoginDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<LoginDialog> RESOURCE_FILENAME{"Dialog.LoginDialog"};
    static void describe(mvc::Methods<LoginDialog> m) {
        m.add(WH_CALLBACK(onLogin), WH_CALLBACK(onRegister), WH_CALLBACK(onClose), WH_CALLBACK(onInput));
    }

protected:
    // Listens to `onLoginSuccess` for its life.
    void onCreate() override;
    // Pre-fills the e-mail of the settings' portal record; the password starts empty.
    void onEnterView() override;

private:
    // OK: tests the fields and hands them to the portal (nothing in the debug mode).
    void onLogin();
    // Swaps to the registration dialog through the cover.
    void onRegister();
    // Tells the cover before the view base closes the dialog.
    void onClose();
    // Focus changes play "onFocus" and "loseFocus".
    void onInput(engine::Node*, std::optional<int> kind, const std::string*);
    // The portal signed in: closes without telling the cover.
    void onLoginSuccess();
};

}  // namespace views
