#pragma once
// The rewarded-video advert bridge ("unityads"): fetches a video, remembers
// whether one is ready, plays it, and grants the advert reward when the native
// side reports a video watched to its end.

#include "app/controllers/screens/Platform.h"
#include "app/net/sdks/SdkBase.h"

namespace sdks {

class SDKUnityAds : public ctr::screens::AdsBridge, protected SdkBase {
public:
    static constexpr const char* kId = "unityads";
    // Commands to the native side.
    static constexpr int64_t SHOW_ADS = 1001;
    static constexpr int64_t CHECK_ADS = 1002;
    // Callbacks that change something; the others are only reports.
    static constexpr int64_t CB_VIDEO_DID_HIDE = 2002;
    static constexpr int64_t CB_VIDEO_FETCH_COMPLETED = 2004;
    static constexpr int64_t CB_VIDEO_FETCH_FAILED = 2005;

    bool getAdsStatus() const override { return isFetchedCompleted_; }
    void checkAds() override;
    void showAds() override;
    void callBack(const engine::json::Json& record) override { route(record); }

    // Sets the ready flag and dispatches `onADReady`, on every call.
    void setAdsStatus(bool ready);
    // The reward, when the closed video was watched to its end (param is the text "yes").
    void processCompleted(const engine::json::Json& param);

protected:
    const char* className() const override { return "SDKUnityAds"; }
    void handler(int64_t cmd, const engine::json::Json& record) override;

private:
    bool isFetchedCompleted_ = false;
};

}  // namespace sdks
