#pragma once
// Every bridge class of the game by its class name: the live ones a build
// registers at start-up and the offered ones a build may add to that list.

#include <memory>
#include <string_view>

#include "app/util/sdkManager.h"

namespace sdks {

// The bridges live in this build, registered in this order.
inline constexpr const char* kLiveBridges[] = {"SDKUnityAds", "SDKTalkingdata", "SDKOrlen"};

// A new bridge of that class and its id; a null bridge for a name no bridge class has.
struct NamedBridge {
    const char* id = nullptr;
    std::shared_ptr<sdkManager::Bridge> bridge;
};
NamedBridge createBridge(std::string_view className);

// Creates the bridge of that class and keeps it in the registry under its id
// (replacing one of the same id); false, registering nothing, for an unknown name.
bool registerSDK(std::string_view className);

}  // namespace sdks
