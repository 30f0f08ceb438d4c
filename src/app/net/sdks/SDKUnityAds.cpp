/*
 * Asks the native side for a rewarded video, plays it and passes on the reward. The fetch
 * callbacks set the ready flag that showAds() tests first, and the callback for a closed video
 * leads to processCompleted().
 */
#include "app/net/sdks/SDKUnityAds.h"

#include "app/controllers/player/Start.h"
#include "app/util/event.h"
#include "engine/base/Log.h"

namespace sdks {

void SDKUnityAds::checkAds() {
    send(kId, CHECK_ADS);
}

void SDKUnityAds::showAds() {
    if (!isFetchedCompleted_) {
        engine::log::info("Reward is processing,please wait...");
        return;
    }
    send(kId, SHOW_ADS);
}

void SDKUnityAds::setAdsStatus(bool ready) {
    // The flag changes before the event goes out, so a listener that calls getAdsStatus() reads
    // the new value.
    isFetchedCompleted_ = ready;
    event::dispatch(event::onADReady);
}

void SDKUnityAds::processCompleted(const engine::json::Json& param) {
    // The type is tested first because get_ref to a string needs a JSON string.
    if (!param.is_string() || param.get_ref<const std::string&>() != "yes") return;
    engine::log::info("unityads: the video was watched to its end; the reward is granted");
    ctr::player::adsSuccess();
}

void SDKUnityAds::handler(int64_t cmd, const engine::json::Json& record) {
    switch (cmd) {
        case CB_VIDEO_FETCH_COMPLETED:
            engine::log::info("unityads: a video is ready");
            setAdsStatus(true);
            break;
        case CB_VIDEO_FETCH_FAILED:
            engine::log::info("unityads: fetching a video failed");
            setAdsStatus(false);
            break;
        case CB_VIDEO_DID_HIDE: {
            engine::log::info("unityads: the video closed");
            auto param = record.find("param");
            // A record without param is passed on as JSON null, which processCompleted() turns
            // away, so no reward follows.
            processCompleted(param == record.end() ? engine::json::Json() : *param);
            break;
        }
        default:
            break;
    }
}

}  // namespace sdks
