#pragma once
// The account portal's requests and replies: each request is a GET of the
// portal's endpoint with a query whose values are all percent-encoded, some of
// them JSON objects. Builders that take a password wipe every copy they made.

#include <optional>
#include <string>
#include <string_view>

#include "app/net/sdks/SdkSettings.h"
#include "engine/net/HttpForm.h"
#include "engine/storage/Json.h"

namespace sdks::portal {

// The device record's fields, in the order the session start sends them.
inline constexpr const char* kDeviceFields[] = {
    "udid", "mac", "idfa", "imei", "adid", "odin", "origination_ip", "android_id", "device_ver", "device_ua"};

// Sign-in requests; `password` is wiped once it sits in the query.
engine::HttpFormFields registration(const sdkcfg::Portal& settings, const std::string& userName,
                                    const std::string& email, std::string& password);
engine::HttpFormFields emailLogin(const sdkcfg::Portal& settings, const std::string& email,
                                  std::string& password);
// The social login carries only the account's uid and name: the portal must check them itself.
engine::HttpFormFields socialLogin(const sdkcfg::Portal& settings, const std::string& uid,
                                   const std::string& name, std::string_view pictureBase);
// userId and passcode as the portal gave them (text or whole number); device's texts have their
// spaces turned into "_", and the fields it lacks are left out.
engine::HttpFormFields sessionStart(const sdkcfg::Portal& settings, const engine::json::Json& userId,
                                    const engine::json::Json& passcode, const engine::json::Json& device);
engine::HttpFormFields installed(const sdkcfg::Portal& settings, const engine::json::Json& userId,
                                 const engine::json::Json& sessionId);
engine::HttpFormFields gameStart(const sdkcfg::Portal& settings, const engine::json::Json& sessionId);

// The endpoint and the encoded query; every value of the fields is wiped afterwards.
std::string requestUrl(const std::string& host, engine::HttpFormFields& fields);

// A reply's record; nothing when the text is not a JSON object.
std::optional<engine::json::Json> readReply(std::string_view body);

// A portal id (user, passcode, session) under the key of a reply's sub-record, sent as a
// non-empty text or a whole number; nothing otherwise (also when the sub-record is missing).
std::optional<engine::json::Json> portalId(const engine::json::Json& reply, std::string_view record,
                                           std::string_view key);
// The id as query text.
std::string idText(const engine::json::Json& id);

}  // namespace sdks::portal
