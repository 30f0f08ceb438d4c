/*
 * Sends the share commands to the native side and hands a reported share success to the player
 * controller. A callback enters through callBack(), which on a phone passes it to route(); that
 * reads the cmd and comes back through handler().
 */
#include "app/net/sdks/SDKShare.h"

#include "app/controllers/player/Start.h"
#include "app/util/util.h"

namespace sdks {
namespace {

bool onPhone() {
    return util::isAndroid() || util::isIOS();
}

}  // namespace

void SDKShare::callBack(const engine::json::Json& record) {
    if (onPhone()) route(record);
}

void SDKShare::oneKeyShare() {
    if (!onPhone()) return;
    send(kId, ONE_KEY_SHARE,
         engine::json::Json{{"title", kTitle}, {"text", ""}, {"url", kUrl}, {"imagePath", ""}});
}

void SDKShare::checkImage() {
    if (hasImage_) return;
    if (util::isAndroid()) {
        send(kId, GENERATE_SHARE_IMAGE,
             engine::json::Json{{"imagePath", kImagePath}, {"imageCount", kImageCount}});
    }
    // Set on every platform and whatever the send returned, so a second call does nothing.
    hasImage_ = true;
}

void SDKShare::handler(int64_t cmd, const engine::json::Json&) {
    if (cmd == ONE_KEY_SHARE_SUCCESS) ctr::player::shareSuccess();
}

}  // namespace sdks
