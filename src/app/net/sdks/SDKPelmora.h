#pragma once
// The account portal client ("pelmora"): signs the player in over HTTPS GET
// (register, e-mail or social login), then opens a portal session, reports the
// installation once and starts the game there, ending in `onLoginSuccess`.
// Every request waits behind the busy overlay; only the newest request's reply
// counts, and only while the overlay still waits. Nothing of a request or a
// reply is logged, no password is kept, and the certificate checks stay on.

#include <memory>
#include <string>

#include "app/controllers/screens/Portal.h"
#include "app/net/sdks/SdkBase.h"
#include "app/net/sdks/SdkSettings.h"
#include "engine/net/HttpClient.h"

namespace sdks {

class SDKPelmora : public ctr::screens::PortalBridge, protected SdkBase {
public:
    static constexpr const char* kId = "pelmora";
    static constexpr int64_t GET_DEVICE_INFOS = 1001;
    static constexpr int64_t RESPONSE_GET_DEVICE_INFOS = 2001;
    static constexpr int kSocialLogin = 1;
    static constexpr int kEmailLogin = 2;
    // The toasts of a sign-in that could not go on.
    static constexpr const char* kTimeoutToast = "Network timeout or data reception error\uff01";
    static constexpr const char* kAccountExists = "An account already exists for this email";

    // The HTTP client lives in the director's scheduler: create this after any reset.
    explicit SDKPelmora(sdkcfg::Portal settings = {}, engine::HttpOptions options = {});

    void callBack(const engine::json::Json& record) override { route(record); }
    void login(const std::string& email, std::string password) override;
    void registerAccount(const std::string& userName, const std::string& email,
                         std::string password) override;
    // The social bridge's sign-in: the account's uid and name, both non-empty.
    void processFacebookLogin(const std::string& uid, const std::string& name);
    // On a phone: asks the native side for the device record (answered by 2001).
    void getDeviceInfo();

    // The portal's ids of the sign-in so far (empty until given).
    std::string userId() const;
    std::string sessionId() const;
    std::string serverId() const;
    int loginType() const { return loginType_; }
    // Requests still out.
    std::size_t pending() const { return http_.pending(); }

protected:
    const char* className() const override { return "SDKPelmora"; }
    void handler(int64_t cmd, const engine::json::Json& record) override;

private:
    // The request a reply belongs to.
    enum class Step { Register, Login, Social, StartSession, GameInstalled, StartGame };

    // Opens the busy overlay and sends the query; the previous request's reply no longer counts.
    void request(Step step, engine::HttpFormFields query);
    // A reply, or the failure of its request, for the ticket it was sent under.
    void onReply(Step step, unsigned ticket, const engine::HttpResult& result);
    void onRecord(Step step, const engine::json::Json& reply);
    // A sign-in reply that succeeded: the credential, then the session.
    void signedIn(const engine::json::Json& reply);
    void sessionStarted(const engine::json::Json& reply);
    void gameStarted();
    // Ends the sign-in: the toast, and the credential of earlier steps dropped.
    void fail(const std::string& toast);
    // The portal's message as a toast when it sent one.
    static void toastMessage(const engine::json::Json& reply);

    sdkcfg::Portal settings_;
    engine::HttpClient http_;
    // Shared with the overlay's timer, which may outlive this bridge.
    std::shared_ptr<ctr::screens::RequestWindow> window_ = std::make_shared<ctr::screens::RequestWindow>();
    engine::json::Json userId_, passcode_, sessionId_, serverId_;  // null until given
    engine::json::Json deviceInfos_ = engine::json::Json::object();
    int loginType_ = kEmailLogin;
};

}  // namespace sdks
