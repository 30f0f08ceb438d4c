// The platform tests and the two calls across the bridge to the phone's native code.

#include "app/util/sdkManager.h"
#include "app/util/util.h"
#include "engine/base/Log.h"

namespace util {

bool isAndroid() {
    return engine::nativeBridge().platform() == engine::Platform::Android;
}

bool isIOS() {
    return engine::nativeBridge().platform() == engine::Platform::IOS;
}

std::optional<std::string> nativeBridge(const engine::BridgeMessage& message) {
    // The bridge layer picks the wire form and logs bridge id and command only:
    // parameters and answers carry player names, ids and e-mail.
    return engine::callNative(message);
}

void registerBridgeCallBack(std::optional<engine::NativeBridge::Callback> callback) {
    engine::NativeBridge::Callback fn =
        callback ? std::move(*callback) : engine::NativeBridge::Callback(sdkManager::callBack);
    if (!fn) {
        engine::log::error("注册外部调用回调失败！");
        return;
    }
    const bool phone = isAndroid() || isIOS();
    if (phone && engine::nativeBridge().registerCallback(std::move(fn))) {
        engine::log::info("注册外部回调方法成功！");
    } else {
        engine::log::warn("注册外部回调方法失败！！！！！！");
    }
}

}  // namespace util
