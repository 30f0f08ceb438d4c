#include "engine/native/NativeBridge.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

std::shared_ptr<NativeBridge>& current() {
    static std::shared_ptr<NativeBridge> bridge = std::make_shared<DesktopBridge>();
    return bridge;
}

}  // namespace

NativeBridge& nativeBridge() {
    return *current();
}

std::shared_ptr<NativeBridge> setNativeBridge(std::shared_ptr<NativeBridge> bridge) {
    if (!bridge) bridge = std::make_shared<DesktopBridge>();
    std::swap(current(), bridge);
    return bridge;
}

std::optional<std::string> callNative(const BridgeMessage& message) {
    // Keep the bridge alive even if the call replaces it.
    std::shared_ptr<NativeBridge> bridge = current();
    if (bridge->platform() == Platform::Desktop) return std::nullopt;
    std::optional<std::string> answer = bridge->call(message);
    const std::string what = describeForLog(message);
    if (answer) {
        log::info("native call " + what + ": answered");
    } else {
        log::warn("native call " + what + ": failed");
    }
    return answer;
}

bool registerNativeCallback(NativeBridge::Callback callback) {
    std::shared_ptr<NativeBridge> bridge = current();
    const std::string where(platformName(bridge->platform()));
    if (!callback) {
        log::warn("native callback not registered (" + where + "): no function given");
        return false;
    }
    const bool taken = bridge->registerCallback(std::move(callback));
    if (taken) {
        log::info("native callback registered (" + where + ")");
    } else {
        log::warn("native callback not registered (" + where + ")");
    }
    return taken;
}

}  // namespace engine
