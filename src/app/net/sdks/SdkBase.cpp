/*
 * Builds and sends the bridges' commands, and turns a callback record into a call of the virtual
 * handler().
 */
#include "app/net/sdks/SdkBase.h"

#include "app/util/util.h"
#include "engine/base/Log.h"

namespace sdks {

// A param that is not an object is dropped without a word; the command still goes out with its id
// and cmd.
engine::BridgeMessage SdkBase::createParameter(const std::string& sdkId, int64_t cmd,
                                               const std::optional<engine::json::Json>& jsonInfo) {
    engine::BridgeMessage message;
    message.id = sdkId;
    message.cmd = cmd;
    // The wire form (nested object or JSON text) is the native layer's business.
    if (jsonInfo && jsonInfo->is_object()) message.param = *jsonInfo;
    return message;
}

void SdkBase::route(const engine::json::Json& record) {
    auto cmd = record.find("cmd");
    // A cmd sent as text, such as "2004", is ignored just like a missing one.
    if (cmd == record.end() || !cmd->is_number_integer()) return;
    handler(cmd->get<int64_t>(), record);
}

// SDKTalkingdata, for one, overrides only className(), so its callbacks end here.
void SdkBase::handler(int64_t, const engine::json::Json&) {
    engine::log::info(std::string(className()) + " has no callbacks of its own");
}

std::optional<std::string> SdkBase::send(const std::string& sdkId, int64_t cmd,
                                         const std::optional<engine::json::Json>& jsonInfo) const {
    return util::nativeBridge(createParameter(sdkId, cmd, jsonInfo));
}

}  // namespace sdks
