#pragma once
// A pretend phone native side for tests: records every message in the wire form
// of its platform, answers commands from a script and delivers callbacks when
// the test asks.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"

namespace testing_support {

class FakeNativeBridge : public engine::NativeBridge {
public:
    // Android or iOS; the wire form follows.
    explicit FakeNativeBridge(engine::Platform platform);

    // The platform given at creation.
    engine::Platform platform() const override { return platform_; }
    // Records the message and answers the scripted answer of its cmd; nothing
    // when the script has none (a failed native call).
    std::optional<std::string> call(const engine::BridgeMessage& message) override;
    // Keeps the callback unless the test made registration fail.
    bool registerCallback(Callback callback) override;

    // Script: the answer to every later call with this command number.
    void answer(int64_t cmd, std::string reply) { script_[cmd] = std::move(reply); }
    // Makes every later registration fail, as a native side without the entry point would.
    void refuseRegistration() { refuseRegistration_ = true; }

    // Calls the registered callback with a payload; false when none is registered.
    bool deliver(const engine::NativePayload& payload);
    // Whether a callback is registered.
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // Every message sent so far, as the native side received it: a JSON text on
    // Android, a dictionary on iOS.
    const std::vector<engine::NativePayload>& sent() const { return sent_; }

private:
    engine::Platform platform_;
    std::map<int64_t, std::string> script_;
    bool refuseRegistration_ = false;
    Callback callback_;
    std::vector<engine::NativePayload> sent_;
};

// Makes a bridge current for its lifetime and puts the previous one back.
class ScopedNativeBridge {
public:
    explicit ScopedNativeBridge(std::shared_ptr<engine::NativeBridge> bridge)
        : previous_(engine::setNativeBridge(std::move(bridge))) {}
    ~ScopedNativeBridge() { engine::setNativeBridge(std::move(previous_)); }
    ScopedNativeBridge(const ScopedNativeBridge&) = delete;
    ScopedNativeBridge& operator=(const ScopedNativeBridge&) = delete;

private:
    std::shared_ptr<engine::NativeBridge> previous_;
};

}  // namespace testing_support
