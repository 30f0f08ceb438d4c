#pragma once
// The registry of the native bridges (adverts, analytics, helper services...):
// each bridge is kept under its id, and every native event is handed to the
// bridge its record names.

#include <functional>
#include <memory>
#include <string>

#include "engine/native/BridgeMessage.h"
#include "engine/storage/Json.h"

namespace sdkManager {

// One native service as the game talks to it.
class Bridge {
public:
    virtual ~Bridge() = default;
    // A native event for this bridge: the whole decoded record (its "id" names the bridge).
    virtual void callBack(const engine::json::Json& record) = 0;
};

// Start-up step: an empty registry, not yet initialised.
void setup();
// Keeps the bridge under its id, replacing any earlier one of that id.
void registerBridge(const std::string& id, std::shared_ptr<Bridge> bridge);
// The bridge of that id, or null.
Bridge* getBridge(const std::string& id);

// What the native side calls for every event: a JSON text (decoded first) or a
// decoded record. A record whose "id" is a string goes whole to the bridge of
// that id; anything else is ignored.
void callBack(const engine::NativePayload& payload);

// What init() runs after registering the callback: the build's live bridges and their
// first commands. The game's start-up sets it; without one no bridge is registered.
void setLiveBridges(std::function<void()> registerLive);

// Once per process (later calls do nothing): registers callBack with the native side,
// then runs the live bridges' registration.
void init();

}  // namespace sdkManager
