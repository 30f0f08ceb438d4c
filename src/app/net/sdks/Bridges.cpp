/*
 * Maps class names to factory functions and hands what they create to the SDK manager. Creating a
 * bridge does not register it; registration is a separate step on top.
 */
#include "app/net/sdks/Bridges.h"

#include <functional>

#include "app/net/sdks/SDKAppsflyer.h"
#include "app/net/sdks/SDKBI.h"
#include "app/net/sdks/SDKFacebook.h"
#include "app/net/sdks/SDKOrlen.h"
#include "app/net/sdks/SDKPelmora.h"
#include "app/net/sdks/SDKShare.h"
#include "app/net/sdks/SDKTalkingdata.h"
#include "app/net/sdks/SDKUnityAds.h"

namespace sdks {
namespace {

// T must offer a `kId` and a default constructor, and its pointer must convert to the bridge type
// of NamedBridge.
template <class T>
NamedBridge make() {
    return {T::kId, std::make_shared<T>()};
}

struct BridgeClass {
    std::string_view name;
    NamedBridge (*create)();
};

// Holds function pointers, so no bridge exists until its name is asked for. A new class needs a
// row here to be found.
constexpr BridgeClass kClasses[] = {
    {"SDKUnityAds", make<SDKUnityAds>},
    {"SDKTalkingdata", make<SDKTalkingdata>},
    {"SDKOrlen", make<SDKOrlen>},
    {"SDKAppsflyer", make<SDKAppsflyer>},
    {"SDKBI", make<SDKBI>},
    {"SDKFacebook", make<SDKFacebook>},
    {"SDKShare", make<SDKShare>},
    {"SDKPelmora", make<SDKPelmora>},
};

}  // namespace

NamedBridge createBridge(std::string_view className) {
    for (const BridgeClass& entry : kClasses) {
        if (entry.name == className) return entry.create();
    }
    return {};
}

bool registerSDK(std::string_view className) {
    NamedBridge created = createBridge(className);
    if (!created.bridge) return false;
    sdkManager::registerBridge(created.id, std::move(created.bridge));
    return true;
}

}  // namespace sdks
