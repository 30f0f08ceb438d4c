#pragma once
// The phone's native side as the game sees it: synchronous command calls and one
// callback entry. One bridge is current per process; platform code (or a test)
// replaces it, and desktop builds keep the null one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/native/BridgeMessage.h"
#include "engine/native/Platform.h"

namespace engine {

class NativeBridge {
public:
    // The one function the native side calls back, with a JSON text or a decoded
    // dictionary. The native side must call it on the loop thread.
    using Callback = std::function<void(const NativePayload&)>;

    virtual ~NativeBridge() = default;

    // Which native side this is; it decides the wire form.
    virtual Platform platform() const = 0;
    // Sends one command and answers what the native side returned; nothing when
    // the call failed or there is no native side.
    virtual std::optional<std::string> call(const BridgeMessage& message) = 0;
    // Installs the callback entry, replacing any earlier one; whether the native side took it.
    virtual bool registerCallback(Callback callback) = 0;
};

// Desktop: no native side. Calls answer nothing and registration fails.
class DesktopBridge : public NativeBridge {
public:
    Platform platform() const override { return Platform::Desktop; }
    std::optional<std::string> call(const BridgeMessage&) override { return std::nullopt; }
    bool registerCallback(Callback) override { return false; }
};

// The current bridge; a DesktopBridge until one is set. Loop thread only, like
// everything below.
NativeBridge& nativeBridge();
// Makes bridge current (nothing restores the desktop one) and answers the previous one.
std::shared_ptr<NativeBridge> setNativeBridge(std::shared_ptr<NativeBridge> bridge);

// Sends through the current bridge with one console line naming bridge id and
// command (never parameters or answers). Desktop sends and writes nothing.
std::optional<std::string> callNative(const BridgeMessage& message);
// Registers the callback entry with the current bridge and writes one line saying
// whether it took; an empty callback is refused.
bool registerNativeCallback(NativeBridge::Callback callback);

}  // namespace engine
