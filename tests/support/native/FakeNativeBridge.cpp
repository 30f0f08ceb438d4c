/*
 * Plays the phone side of the bridge: each call is encoded for the platform and logged before the
 * script is consulted, so a call with no command or no scripted answer still appears in sent().
 */
#include "support/native/FakeNativeBridge.h"

#include <gtest/gtest.h>

namespace testing_support {

FakeNativeBridge::FakeNativeBridge(engine::Platform platform) : platform_(platform) {
    EXPECT_NE(platform, engine::Platform::Desktop) << "the desktop has no native side to fake";
}

std::optional<std::string> FakeNativeBridge::call(const engine::BridgeMessage& message) {
    if (platform_ == engine::Platform::IOS) {
        sent_.emplace_back(engine::encodeForIos(message));
    } else {
        // Every platform but iOS lands here, Desktop included, because the constructor's EXPECT
        // records a failure without stopping construction.
        sent_.emplace_back(engine::encodeForAndroid(message));
    }
    if (!message.cmd) return std::nullopt;
    auto it = script_.find(*message.cmd);
    if (it == script_.end()) return std::nullopt;
    return it->second;
}

bool FakeNativeBridge::registerCallback(Callback callback) {
    if (refuseRegistration_) return false;
    callback_ = std::move(callback);
    return true;
}

bool FakeNativeBridge::deliver(const engine::NativePayload& payload) {
    if (!callback_) return false;
    // A copy, so that a callback that registers another one stays alive while it runs.
    Callback callback = callback_;
    callback(payload);
    return true;
}

}  // namespace testing_support
