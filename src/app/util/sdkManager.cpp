/*
 * Keeps the bridges by id and routes native events to them. init() registers the native callback
 * and then runs the live registration; from there callBack() decodes each payload and looks its
 * bridge up by id.
 */
#include "app/util/sdkManager.h"

#include <map>

#include "app/util/util.h"

namespace sdkManager {
namespace {

struct State {
    std::map<std::string, std::shared_ptr<Bridge>> bridges;
    bool initialised = false;
};

State& state() {
    static State s;
    return s;
}

// Part of the build, not of the run's state: setup() keeps it.
std::function<void()>& liveBridges() {
    static std::function<void()> registerLive;
    return registerLive;
}

}  // namespace

void setup() {
    // Clears the initialised flag too, so the next init() registers again.
    state() = State{};
}

void registerBridge(const std::string& id, std::shared_ptr<Bridge> bridge) {
    state().bridges[id] = std::move(bridge);
}

// The pointer is borrowed: replacing the bridge or calling setup() may destroy it, so look it up
// again instead of keeping it.
Bridge* getBridge(const std::string& id) {
    auto& bridges = state().bridges;
    auto it = bridges.find(id);
    return it == bridges.end() ? nullptr : it->second.get();
}

void callBack(const engine::NativePayload& payload) {
    std::optional<engine::json::Json> record = engine::decodeCallback(payload);
    if (!record) return;
    std::optional<std::string> id = engine::json::getString(*record, "id");
    if (!id) return;
    // Held for the call: the bridge may replace itself in the registry.
    auto it = state().bridges.find(*id);
    if (it == state().bridges.end() || !it->second) return;
    std::shared_ptr<Bridge> bridge = it->second;
    bridge->callBack(*record);
}

void init() {
    if (state().initialised) return;
    // Set before the calls below, so an init() reached from them returns at once.
    state().initialised = true;
    util::registerBridgeCallBack();
    if (liveBridges()) liveBridges()();
}

void setLiveBridges(std::function<void()> registerLive) {
    liveBridges() = std::move(registerLive);
}

}  // namespace sdkManager
