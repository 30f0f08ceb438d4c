#pragma once
// The helper-service bridge ("orlen"): the store's rating prompt on iOS, the
// synchronous connection check, the iOS share sheet and the more-games page's
// script calls. The connection check and the share share command 1005 on the
// wire; the native side tells them apart by whether a param comes along.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/screens/Platform.h"
#include "app/net/sdks/SdkBase.h"
#include "app/net/sdks/SdkSettings.h"
#include "engine/ui/WebView.h"

namespace sdks {

// What a more-games page call asks for: close the page, or close it and open a store page.
struct PageCall {
    bool close = false;
    std::optional<std::string> storeId;  // digits only

    bool operator==(const PageCall&) const = default;
};

// Reads a page's script call ("quarn://close()", "quarn://go2AppStore(123)"); nothing for
// any other call, a call without "://", or a store id that is not all digits.
std::optional<PageCall> readPageCall(std::string_view content);

class SDKOrlen : public ctr::screens::HelperBridge, protected SdkBase {
public:
    static constexpr const char* kId = "orlen";
    static constexpr int64_t EVALUATE = 1003;
    static constexpr int64_t CHECK_NETWORK = 1005;  // without param
    static constexpr int64_t SDK_CMD_SHARE = 1005;  // with param {tips}
    static constexpr int64_t SHOW_APPLICATION_IN_APP = 1006;
    static constexpr int64_t CB_EVALUATE_SHOW_APP_INFO = 2005;
    // The more-games page calls the game through addresses of this scheme.
    static constexpr const char* kPageScheme = "quarn";
    // Home entries of a game counted before the prompt shows (the counter starts at -1).
    static constexpr double kCondition = 30;
    // The game's store id, digits only.
    static constexpr const char* kAppleId = sdkcfg::kAppleId;

    // The more-games page's address; one that is not HTTPS is never opened.
    explicit SDKOrlen(std::string moreGamesUrl = sdkcfg::kMoreGamesUrl)
        : moreGamesUrl_(std::move(moreGamesUrl)) {}

    void callBack(const engine::json::Json& record) override { route(record); }
    // iOS only: the system share sheet; no answer is awaited.
    void share() override;
    // Counts one home entry of the game and shows the prompt at the threshold.
    void checkEvaluate() override;
    // iOS only: the rating alert.
    void doEvaluate();
    // The player chose to rate: remembered for good in the settings save.
    void commitEvaluate();
    // Whether the native side says the device is online; no answer means offline.
    bool checkNetWork();
    // A page's script call: answers whether the page should close (after sending any store link).
    static bool onMoreGameJsCallBack(std::string_view content);
    // Online and with an HTTPS page address: the container's children give way to a
    // screen-sized web view loading the page, and the answer is true. Otherwise false, nothing opened.
    bool doMoreGame(engine::Node* container) override;
    // The page opened last, while it is open.
    engine::ui::WebView* webView() const { return webView_.get(); }

protected:
    const char* className() const override { return "SDKOrlen"; }
    void handler(int64_t cmd, const engine::json::Json& record) override;

private:
    std::string moreGamesUrl_;
    std::shared_ptr<engine::ui::WebView> webView_;
};

// The rating alert sent with EVALUATE.
engine::json::Json ratingAlert(const std::string& appleId);

}  // namespace sdks
