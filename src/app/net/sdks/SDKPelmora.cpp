#include "app/net/sdks/SDKPelmora.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/sdks/PortalRequests.h"
#include "app/util/PlainMarkup.h"
#include "app/util/event.h"
#include "app/util/util.h"
#include "engine/core/Director.h"

namespace sdks {
namespace {

using engine::json::Json;

engine::HttpOptions withOverlayTime(engine::HttpOptions options) {
    // A request never outlasts the overlay that waits for it.
    if (!options.totalTimeout) {
        options.totalTimeout = std::chrono::milliseconds(static_cast<int>(ctr::screens::kBusySeconds * 1000));
    }
    return options;
}

void closeOverlay() {
    if (auto* host = ctr::screens::host()) host->closeDialog(ctr::screens::kChargeDialog);
}

std::string textOf(const Json& id) {
    return id.is_null() ? std::string() : portal::idText(id);
}

mdr::PortalRecord& record() {
    auto& saved = mdr::data().pelmora;
    if (!saved) saved = mdr::PortalRecord{};
    return *saved;
}

}  // namespace

SDKPelmora::SDKPelmora(sdkcfg::Portal settings, engine::HttpOptions options)
    : settings_(std::move(settings)), http_(withOverlayTime(std::move(options))) {}

void SDKPelmora::login(const std::string& email, std::string password) {
    loginType_ = kEmailLogin;
    request(Step::Login, portal::emailLogin(settings_, email, password));
}

void SDKPelmora::registerAccount(const std::string& userName, const std::string& email,
                                 std::string password) {
    loginType_ = kEmailLogin;
    request(Step::Register, portal::registration(settings_, userName, email, password));
}

void SDKPelmora::processFacebookLogin(const std::string& uid, const std::string& name) {
    if (uid.empty() || name.empty()) return;
    loginType_ = kSocialLogin;
    request(Step::Social, portal::socialLogin(settings_, uid, name, sdkcfg::kSocialPictureBase));
}

void SDKPelmora::getDeviceInfo() {
    if (util::isAndroid() || util::isIOS()) send(kId, GET_DEVICE_INFOS);
}

std::string SDKPelmora::userId() const {
    return textOf(userId_);
}

std::string SDKPelmora::sessionId() const {
    return textOf(sessionId_);
}

std::string SDKPelmora::serverId() const {
    return textOf(serverId_);
}

void SDKPelmora::handler(int64_t cmd, const Json& message) {
    if (cmd != RESPONSE_GET_DEVICE_INFOS) return;
    const Json* device = engine::json::getObject(message, "param");
    deviceInfos_ = device ? *device : Json::object();
}

void SDKPelmora::request(Step step, engine::HttpFormFields query) {
    if (auto* busy = dynamic_cast<ctr::screens::BusyHost*>(util::getScene())) busy->showChargeDialog(0);
    const unsigned ticket = window_->begin();
    engine::director().scheduler().scheduleOnce(
        nullptr, ctr::screens::kBusySeconds,
        [window = std::weak_ptr<ctr::screens::RequestWindow>(window_), ticket] {
            if (auto open = window.lock()) open->expire(ticket);
        });
    std::string url = portal::requestUrl(settings_.host, query);
    http_.get(url, {}, [this, step, ticket](engine::HttpResult result) { onReply(step, ticket, result); });
    ctr::screens::wipeSecret(url);
}

void SDKPelmora::onReply(Step step, unsigned ticket, const engine::HttpResult& result) {
    // A late or superseded reply belongs to no sign-in any more.
    if (!window_->finish(ticket)) return;
    closeOverlay();
    // The portal's reply is read whatever its status: a refusal may come with an error status and
    // still carry the portal's own message. Only no reply at all is a time-out.
    if (!result.ok && result.error != engine::HttpError::Status) {
        fail(kTimeoutToast);
        return;
    }
    std::optional<Json> reply = portal::readReply(result.body);
    if (!reply) return;
    onRecord(step, *reply);
}

void SDKPelmora::onRecord(Step step, const Json& reply) {
    const std::optional<bool> success = engine::json::getBool(reply, "success");
    switch (step) {
        case Step::Register:
            if (engine::json::getBool(reply, "user_exists") == true) {
                fail(kAccountExists);
            } else if (success == true) {
                signedIn(reply);
            } else {
                toastMessage(reply);
            }
            return;
        case Step::Login:
        case Step::Social:
            if (success == true) {
                signedIn(reply);
            } else if (success == false) {
                toastMessage(reply);
            }
            return;
        case Step::StartSession:
            if (success == true) {
                sessionStarted(reply);
            } else if (success == false) {
                toastMessage(reply);
            }
            return;
        case Step::GameInstalled:
            if (success == true) {
                record().isInstalled = true;
                mdr::save();
            }
            request(Step::StartGame, portal::gameStart(settings_, sessionId_));
            return;
        case Step::StartGame:
            if (success == true) {
                gameStarted();
            } else if (success == false) {
                toastMessage(reply);
            }
            return;
    }
}

void SDKPelmora::signedIn(const Json& reply) {
    std::optional<Json> user = portal::portalId(reply, "user_credential", "user_id");
    std::optional<Json> pass = portal::portalId(reply, "user_credential", "passcode");
    if (!user || !pass) {
        fail(kTimeoutToast);
        return;
    }
    userId_ = *user;
    passcode_ = *pass;
    request(Step::StartSession, portal::sessionStart(settings_, userId_, passcode_, deviceInfos_));
}

void SDKPelmora::sessionStarted(const Json& reply) {
    std::optional<Json> sessionId = portal::portalId(reply, "session", "session_id");
    std::optional<Json> serverId = portal::portalId(reply, "game_server", "game_server_id");
    if (!sessionId || !serverId) {
        fail(kTimeoutToast);
        return;
    }
    sessionId_ = *sessionId;
    serverId_ = *serverId;
    if (record().isInstalled.value_or(false)) {
        request(Step::StartGame, portal::gameStart(settings_, sessionId_));
    } else {
        request(Step::GameInstalled, portal::installed(settings_, userId_, sessionId_));
    }
}

void SDKPelmora::gameStarted() {
    auto& saved = record();
    const std::string user = userId();
    saved.isNewAccount = saved.userId != user;
    saved.userId = user;
    saved.loginType = loginType_;
    mdr::save();
    ::event::dispatch(::event::onLoginSuccess);
}

void SDKPelmora::fail(const std::string& toast) {
    userId_ = nullptr;
    if (passcode_.is_string()) ctr::screens::wipeSecret(passcode_.get_ref<std::string&>());
    passcode_ = nullptr;
    ctr::notice::pushMessage(toast);
}

void SDKPelmora::toastMessage(const Json& reply) {
    if (std::optional<std::string> message = engine::json::getString(reply, "message");
        message && !message->empty()) {
        // The portal's words, not the game's: shown as text, never as markup.
        ctr::notice::pushMessage(util::plainMarkup(*message));
    }
}

}  // namespace sdks
