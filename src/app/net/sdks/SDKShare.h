#pragma once
// The one-tap share bridge ("share"), offered but not live in this build: shares
// a picture and a link through the phone's share service, and its success grants
// the death screen's share reward.

#include "app/controllers/screens/Platform.h"
#include "app/net/sdks/SdkBase.h"
#include "app/net/sdks/SdkSettings.h"

namespace sdks {

class SDKShare : public ctr::screens::ShareBridge, protected SdkBase {
public:
    static constexpr const char* kId = "share";
    static constexpr int64_t ONE_KEY_SHARE = 1001;
    static constexpr int64_t GENERATE_SHARE_IMAGE = 1002;
    static constexpr int64_t ONE_KEY_SHARE_SUCCESS = 2001;
    // The share's defaults.
    static constexpr const char* kTitle = "Vennokai";
    static constexpr const char* kUrl = sdkcfg::kMakerSite;
    static constexpr const char* kImagePath = "res/share%d.jpg";
    static constexpr int kImageCount = 5;

    void callBack(const engine::json::Json& record) override;
    // On a phone: shares with the default title, text, link and picture.
    void oneKeyShare() override;
    // Asks the native side once per run for the share pictures (only Android needs them).
    void checkImage() override;

    bool hasImage() const { return hasImage_; }

protected:
    const char* className() const override { return "SDKShare"; }
    void handler(int64_t cmd, const engine::json::Json& record) override;

private:
    bool hasImage_ = false;
};

}  // namespace sdks
