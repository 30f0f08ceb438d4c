#include "engine/native/BridgeMessage.h"

namespace engine {

namespace {

json::Json header(const BridgeMessage& message) {
    json::Json out = json::Json::object();
    if (message.id) out["id"] = *message.id;
    if (message.cmd) out["cmd"] = *message.cmd;
    return out;
}

// The flat fields beside the header; they never replace id, cmd or param.
void addFlat(json::Json& out, const BridgeMessage& message) {
    if (!message.flat || !message.flat->is_object()) return;
    for (const auto& [key, value] : message.flat->items()) {
        if (key != "id" && key != "cmd" && key != "param") out[key] = value;
    }
}

}  // namespace

std::string encodeForAndroid(const BridgeMessage& message) {
    json::Json out = header(message);
    addFlat(out, message);
    if (message.param) out["param"] = *message.param;
    return json::dump(out);
}

json::Json encodeForIos(const BridgeMessage& message) {
    json::Json out = header(message);
    addFlat(out, message);
    if (message.param) out["param"] = json::dump(*message.param);
    return out;
}

std::optional<json::Json> decodeCallback(const NativePayload& payload) {
    if (const auto* object = std::get_if<json::Json>(&payload)) {
        if (object->is_object()) return *object;
        return std::nullopt;
    }
    std::optional<json::Json> decoded = json::parse(std::get<std::string>(payload));
    if (!decoded || !decoded->is_object()) return std::nullopt;
    return decoded;
}

std::string describeForLog(const BridgeMessage& message) {
    return (message.id ? *message.id : std::string("(no id)")) + "/" +
           (message.cmd ? std::to_string(*message.cmd) : std::string("(no cmd)"));
}

}  // namespace engine
