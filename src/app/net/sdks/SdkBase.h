#pragma once
// The base of every native bridge: builds its messages and sends them through
// util's native bridge, and answers callbacks it does not expect with one line.
// Logs name only the bridge id and the command number, never parameters or answers.

#include <optional>
#include <string>

#include "engine/native/BridgeMessage.h"
#include "engine/storage/Json.h"

namespace sdks {

class SdkBase {
public:
    virtual ~SdkBase() = default;

    // The message of a command: id and cmd, and the parameters when they are an object.
    static engine::BridgeMessage createParameter(
        const std::string& sdkId, int64_t cmd,
        const std::optional<engine::json::Json>& jsonInfo = std::nullopt);

    // The registry's routing: hands a callback with a numeric cmd to handler().
    void route(const engine::json::Json& record);

protected:
    // The bridge's class name, for the line of an unexpected callback.
    virtual const char* className() const = 0;
    // A callback for this bridge, cmd already read; the default only says the bridge has none.
    virtual void handler(int64_t cmd, const engine::json::Json& record);
    // Sends one command of this bridge; the native side's answer, or nothing.
    std::optional<std::string> send(const std::string& sdkId, int64_t cmd,
                                    const std::optional<engine::json::Json>& jsonInfo = std::nullopt) const;
};

}  // namespace sdks
