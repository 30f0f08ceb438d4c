#pragma once
// The account portal's registration: user name, e-mail and the password twice,
// tested with the portal's field rules (the password rule too) and handed to its
// bridge. Leaving without a success tells the cover (`onEmail`), which opens the
// sign-in again; the portal's success (`onLoginSuccess`) closes it quietly.
//
// Layout nodes: `username_txt`, `email_txt`, `password_txt`, `confirmpassword_txt`
// (fields), `btnOK` ("onOK"), the plate's `btnClose` ("onClose").

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class RegisterDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<RegisterDialog> RESOURCE_FILENAME{"Dialog.RegisterDialog"};
    static void describe(mvc::Methods<RegisterDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

protected:
    // Listens to `onLoginSuccess` for its life.
    void onCreate() override;
    // Leaving without a success tells the cover (`onEmail`), once.
    void onExitView() override;

private:
    // Tests the fields and hands them to the portal.
    void onOK();
    // The view base closes it.
    void onClose() {}
    // The portal signed in: closes quietly.
    void onLoginSuccess();

    bool isRegisterSuccess_ = false;  // the portal reported success while it was open
    bool told_ = false;               // `onEmail` went out
};

}  // namespace views
