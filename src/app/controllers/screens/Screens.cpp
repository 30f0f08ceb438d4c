/*
 * Looks up the running scene and the bridges afresh on each call and casts them to their
 * contracts, while the network client is held here in a static slot.
 */
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/Platform.h"
#include "app/util/util.h"

namespace ctr::screens {

DialogHost* host() {
    return dynamic_cast<DialogHost*>(util::getScene());
}

namespace {

template <class T>
T* bridgeAs(const char* id) {
    // A bridge of another type under this id also gives null.
    return dynamic_cast<T*>(sdkManager::getBridge(id));
}

std::shared_ptr<NetClient>& netSlot() {
    static std::shared_ptr<NetClient> client;
    return client;
}

}  // namespace

AdsBridge* ads() {
    return bridgeAs<AdsBridge>(kAdsBridge);
}
AnalyticsBridge* analytics() {
    return bridgeAs<AnalyticsBridge>(kAnalyticsBridge);
}
HelperBridge* helper() {
    return bridgeAs<HelperBridge>(kHelperBridge);
}
ShareBridge* shareService() {
    return bridgeAs<ShareBridge>(kShareBridge);
}
SocialBridge* social() {
    return bridgeAs<SocialBridge>(kSocialBridge);
}
BiBridge* bi() {
    return bridgeAs<BiBridge>(kBiBridge);
}

NetClient* net() {
    // Does not extend the client's life: a later installNet may destroy it.
    return netSlot().get();
}
void installNet(std::shared_ptr<NetClient> client) {
    netSlot() = std::move(client);
}

}  // namespace ctr::screens
