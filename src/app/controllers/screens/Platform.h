#pragma once
// The outside services the rules call: the advert, analytics and helper bridges
// (kept by the bridge registry under their ids) and the notice-board and ranking
// client. Each accessor answers null while the service is missing, and callers
// then skip the call silently.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/screens/RankReplies.h"
#include "app/util/sdkManager.h"
#include "engine/core/Node.h"
#include "engine/storage/Json.h"

namespace ctr::screens {

// Bridge ids in the registry.
inline constexpr const char* kAdsBridge = "unityads";
inline constexpr const char* kAnalyticsBridge = "talkingdata";
inline constexpr const char* kHelperBridge = "orlen";
inline constexpr const char* kShareBridge = "share";
inline constexpr const char* kSocialBridge = "facebook";
inline constexpr const char* kBiBridge = "quarnexbi";

// Rewarded video adverts.
class AdsBridge : public sdkManager::Bridge {
public:
    // Whether a fetched video is ready.
    virtual bool getAdsStatus() const = 0;
    // Asks the native side to fetch a video (`onADReady` follows).
    virtual void checkAds() = 0;
    // Plays the ready video; a full view ends in ctr::player::adsSuccess.
    virtual void showAds() = 0;
};

// The analytics service with its ordered new-player funnel.
class AnalyticsBridge : public sdkManager::Bridge {
public:
    // Sends the player name as the account's id and name.
    virtual void setAccount(const std::string& playerName) = 0;
    // The funnel expects this step next.
    virtual void resetEvent(int step = 101) = 0;
    // Sends the id when its step is the expected one, which then advances; else nothing.
    virtual void setEvent(const std::string& eventId) = 0;
    // Sends the id at once and appends it to the save's statistics.
    virtual void setSpecialEvent(const std::string& eventId) = 0;
};

// The helper service: sharing and the store's rating prompt.
class HelperBridge : public sdkManager::Bridge {
public:
    // Opens the system share sheet (iOS).
    virtual void share() = 0;
    // Counts towards the rating prompt, shown once at the 30th count.
    virtual void checkEvaluate() = 0;
    // Opens the more-games page in the container when the device is online; answers whether it is.
    virtual bool doMoreGame(engine::Node* container) = 0;
};

// The one-key share service (registered only by builds that carry it).
class ShareBridge : public sdkManager::Bridge {
public:
    // Shares the default picture and text; success ends in ctr::player::shareSuccess.
    virtual void oneKeyShare() = 0;
    // Prepares the picture to share.
    virtual void checkImage() = 0;
};

// The social network's share (registered only by builds that carry it).
class SocialBridge : public sdkManager::Bridge {
public:
    // Whether sharing through it is switched on.
    virtual bool activateShare() const = 0;
    // Shares the default picture and text.
    virtual void share() = 0;
    // Prepares the picture to share.
    virtual void checkImage() = 0;
    // Signs in with the social account; a success goes on to the account portal.
    virtual void login() = 0;
};

// The maker's business-intelligence service (registered only by builds that carry it).
class BiBridge : public sdkManager::Bridge {
public:
    // Reports a login, and first the installation once per device.
    virtual void login() = 0;
};

// The bridges in the registry as their contracts; null when not registered.
AdsBridge* ads();
AnalyticsBridge* analytics();
HelperBridge* helper();
ShareBridge* shareService();
SocialBridge* social();
BiBridge* bi();

// The notice board and the ranking server.
class NetClient {
public:
    // The decoded reply; nothing when the request failed or could not be decoded.
    using Reply = std::function<void(std::optional<engine::json::Json>)>;

    virtual ~NetClient() = default;
    // Asks for notices for the player; the reply's `body` lists the texts.
    virtual void notice(const std::string& playerName, Reply reply) = 0;
    // Posts a milestone by template id with its arguments in order; no reply.
    virtual void addnotice(int templateId, const std::vector<std::string>& args) = 0;
    // The checked answer to a score; nothing when the request failed or could not be read.
    using PostReply = std::function<void(std::optional<RankPost>)>;
    // Posts a survival score; the answer's `id` is the device's ranking id.
    virtual void addrank(const std::string& playerName, double score, PostReply reply) = 0;
};

// The network client; null until one is installed.
NetClient* net();
// Puts a client in place; null removes it.
void installNet(std::shared_ptr<NetClient> client);

}  // namespace ctr::screens
