#pragma once
// The older single-module form of the native bridges: one table per service
// (adverts, share, analytics, business intelligence) with one message builder
// and one routing entry. The game no longer calls it: the bridge registry and
// its bridge classes do this work. It keeps the same messages and numbers, so a
// native side of either generation understands it.

#include <cstdint>
#include <optional>
#include <string>

#include "app/net/sdks/SDKUnityAds.h"
#include "app/net/sdks/SdkSettings.h"
#include "engine/native/BridgeMessage.h"
#include "engine/storage/Json.h"

namespace sdk {

// The one-tap share ("share").
struct Share {
    static constexpr const char* kId = "share";
    static constexpr int64_t ONE_KEY_SHARE = 1001;
    static constexpr int64_t GENERATE_SHARE_IMAGE = 1002;
    static constexpr int64_t ONE_KEY_SHARE_SUCCESS = 2001;

    bool hasImage = false;
    std::string imagePath;
    // The maker's address from the start, so a share before checkImage() still sends a link.
    std::string url = sdkcfg::kMakerSite;

    // On a phone; each missing field takes its default.
    void oneKeyShare(std::optional<std::string> title = std::nullopt,
                     std::optional<std::string> text = std::nullopt,
                     std::optional<std::string> link = std::nullopt,
                     std::optional<std::string> picture = std::nullopt) const;
    // Once per run: the link, and on Android the picture asked for.
    void checkImage();
    void handler(int64_t cmd, const engine::json::Json& record) const;
};

// The analytics service ("talkingdata"), with its own older funnel ids.
struct Analytics {
    static constexpr const char* kId = "talkingdata";
    static constexpr int64_t SET_ACCOUNT = 1001;
    static constexpr int64_t SET_EVENT = 1004;

    int eventIndex = 1;

    void setAccount(const std::string& playerName) const;
    // Sent only when the id's first number is the step due, which then advances.
    void setEvent(const std::string& eventId);
    void resetEvent(int step = 1) { eventIndex = step; }
};

// The maker's business-intelligence service, Android only, in the flat message form.
struct Bi {
    static constexpr const char* kId = "bi";
    static constexpr int64_t REGISTER = 1001;
    static constexpr int64_t LOGIN = 1002;

    std::optional<int64_t> roleId;

    void registerRole(const std::string& playerName);
    void login(const std::string& playerName) const;
    std::optional<int64_t> getRoleId() const { return roleId; }
};

// The module's table.
struct State {
    bool isInit = false;
    bool isNewGame = false;
    // Rewarded video adverts: the same bridge as the registry's.
    sdks::SDKUnityAds unityads;
    Share share;
    Analytics talkingdata;
    Bi bi;
};
State& state();

// The older funnel's ids by number (EVENT_1 .. ): nothing for a number it lacks.
std::optional<std::string> event(int number);

// Start-up step: a fresh table.
void setup();
// Registers the registry's callback entry once, then on every call lets the registry's
// bridges prepare their share pictures and fetch a video.
void init();
// Routes a native answer to the advert or share table by its id; anything else is ignored.
void callBack(const engine::NativePayload& payload);
// The same message as the bridge base builds.
engine::BridgeMessage createParameter(const std::string& sdkId, int64_t cmd,
                                      const std::optional<engine::json::Json>& jsonInfo = std::nullopt);

}  // namespace sdk
