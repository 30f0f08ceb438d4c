#include "app/net/sdks/SDKFacebook.h"

#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/Portal.h"
#include "app/net/sdks/SDKPelmora.h"
#include "app/util/util.h"
#include "engine/base/Log.h"

namespace sdks {
namespace {

bool onPhone() {
    return util::isAndroid() || util::isIOS();
}

void closeOverlay() {
    if (auto* host = ctr::screens::host()) host->closeDialog(ctr::screens::kChargeDialog);
}

}  // namespace

void SDKFacebook::callBack(const engine::json::Json& record) {
    if (onPhone()) route(record);
}

void SDKFacebook::share() {
    if (!onPhone()) return;
    if (auto* busy = dynamic_cast<ctr::screens::BusyHost*>(util::getScene())) busy->showChargeDialog(0);
    // Bound to the scene, not to this bridge: the post goes out even if the registry is rebuilt.
    util::delay(kShareDelay, [] {
        util::nativeBridge(createParameter(kId, SHARE,
                                           engine::json::Json{{"contentTitle", kTitle},
                                                              {"imageUrl", sdkcfg::kSharePicture},
                                                              {"contentUrl", sdkcfg::kStorePage},
                                                              {"contentDescription", kDescription}}));
    });
}

void SDKFacebook::checkImage() {
    if (hasImage_ || !util::isAndroid()) return;
    send(kId, GENERATE_SHARE_IMAGE, engine::json::Json{{"imagePath", kImagePath}});
    hasImage_ = true;
}

void SDKFacebook::login() {
    if (util::isAndroid()) send(kId, LOGIN);
}

void SDKFacebook::logout() {
    if (util::isAndroid()) send(kId, LOGOUT);
}

void SDKFacebook::processLoginSuccess(const engine::json::Json& param) {
    if (!param.is_object()) return;
    auto* portal = dynamic_cast<SDKPelmora*>(ctr::screens::portal());
    std::optional<std::string> uid = engine::json::getString(param, "facebookUid");
    std::optional<std::string> name = engine::json::getString(param, "name");
    if (portal && uid && name) portal->processFacebookLogin(*uid, *name);
}

void SDKFacebook::handler(int64_t cmd, const engine::json::Json& record) {
    switch (cmd) {
        case CB_LOGIN_SUCCESS: {
            engine::log::info("facebook: login succeeded");
            auto param = record.find("param");
            if (param != record.end()) processLoginSuccess(*param);
            return;
        }
        case CB_LOGIN_FAILED:
            closeOverlay();
            engine::log::info("facebook: login failed or cancelled");
            return;
        case CB_SHARE_SUCCESS:
        case CB_SHARE_CANCEL:
            closeOverlay();
            return;
        default:
            return;
    }
}

}  // namespace sdks
