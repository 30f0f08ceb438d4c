#pragma once
// Messages between the game and the phone's native code, and their wire forms:
// Android carries one JSON text, iOS a dictionary whose param is JSON text.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/Json.h"

namespace engine {

// One command for a native service: the bridge id names the service, cmd its
// command; either may be absent when the sender had none to give.
struct BridgeMessage {
    std::optional<std::string> id;
    std::optional<int64_t> cmd;
    // The command's parameters (an object), absent when it takes none.
    std::optional<json::Json> param;
    // Parameters of the older flat form, standing beside id and cmd (an object; its own
    // id, cmd or param keys are ignored).
    std::optional<json::Json> flat = std::nullopt;
};

// What crosses the boundary: a JSON text or an already decoded dictionary.
using NativePayload = std::variant<std::string, json::Json>;

// Android form: the whole message as one JSON text, param nested as an object.
std::string encodeForAndroid(const BridgeMessage& message);
// iOS form: a dictionary of id, cmd and param, param being the JSON text of the parameters.
json::Json encodeForIos(const BridgeMessage& message);

// A callback from the native side as a JSON object; nothing for text that is not
// JSON or for anything that is not an object.
std::optional<json::Json> decodeCallback(const NativePayload& payload);

// "id/cmd" for console lines; never the parameters, which carry player data.
std::string describeForLog(const BridgeMessage& message);

}  // namespace engine
