#pragma once
// The social network bridge ("facebook"), offered but not live in this build:
// sign-in with the social account (Android), whose uid and name go on to the
// account portal, and a prepared post about the game. A share waits behind the
// busy overlay, which any share or login-failure callback closes; no share
// through it grants a reward.

#include "app/controllers/screens/Platform.h"
#include "app/net/sdks/SdkBase.h"
#include "app/net/sdks/SdkSettings.h"

namespace sdks {

class SDKFacebook : public ctr::screens::SocialBridge, protected SdkBase {
public:
    static constexpr const char* kId = "facebook";
    static constexpr int64_t LOGIN = 1001;
    static constexpr int64_t SHARE = 1002;
    static constexpr int64_t GENERATE_SHARE_IMAGE = 1003;
    static constexpr int64_t LOGOUT = 1004;
    static constexpr int64_t CB_LOGIN_SUCCESS = 2001;
    static constexpr int64_t CB_LOGIN_FAILED = 2002;
    static constexpr int64_t CB_SHARE_SUCCESS = 2003;
    static constexpr int64_t CB_SHARE_CANCEL = 2004;
    static constexpr const char* kImagePath = "res/share%d.%s";
    // The post's title and text.
    static constexpr const char* kTitle = "Vennokai";
    static constexpr const char* kDescription =
        "A text-based survival adventure game with a great story line.";
    // The native side gets the post a second after the overlay shows.
    static constexpr double kShareDelay = 1;

    void callBack(const engine::json::Json& record) override;
    bool activateShare() const override { return true; }
    // On a phone: the busy overlay at once, the post a second later.
    void share() override;
    // Android, once per run: asks for the share pictures.
    void checkImage() override;
    // Android only.
    void login() override;
    void logout();
    // A social sign-in: hands the account's uid and name to the account portal, when it is there.
    void processLoginSuccess(const engine::json::Json& param);

    bool hasImage() const { return hasImage_; }

protected:
    const char* className() const override { return "SDKFacebook"; }
    void handler(int64_t cmd, const engine::json::Json& record) override;

private:
    bool hasImage_ = false;
};

}  // namespace sdks
