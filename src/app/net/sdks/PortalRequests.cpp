/*
 * Builds the portal's form fields, turns them into a request address and reads ids back out of
 * replies. Most requests carry a JSON record as text inside one form field. Passwords, and a
 * passcode sent as text, are wiped from the working copies as soon as the next form of the data
 * exists, so the order of copying, dumping and wiping matters.
 */
#include "app/net/sdks/PortalRequests.h"

#include <algorithm>

#include "app/controllers/screens/Portal.h"

namespace sdks::portal {
namespace {

using engine::json::Json;

// The values sent as `friendType`, telling an email sign-in from a social one.
constexpr int kEmail = 2;
constexpr int kSocial = 1;
// The portal's form ends the sign-in and session queries with a url of two quotation marks.
constexpr const char* kEmptyUrl = "\"\"";

// The JSON text of an object holding a password, with the object's copy wiped afterwards.
std::string secretText(Json& object) {
    // The text must be made before the wipe, or it would carry the wiped value. The object must
    // hold `password` as a string, since get_ref demands that type.
    std::string text = engine::json::dump(object);
    ctr::screens::wipeSecret(object["password"].get_ref<std::string&>());
    return text;
}

engine::HttpFormFields friendQuery(std::string friendText) {
    return {{"method", "registerMobileUser"}, {"friend", std::move(friendText)}, {"url", kEmptyUrl}};
}

}  // namespace

engine::HttpFormFields registration(const sdkcfg::Portal& settings, const std::string& userName,
                                    const std::string& email, std::string& password) {
    Json record{{"gameID", settings.gameId},
                {"name", userName},
                {"email", email},
                {"password", password},
                {"friendType", kEmail}};
    // The record has its own copy by now, so the caller's string can be wiped. The caller cannot
    // use that password again after this call.
    ctr::screens::wipeSecret(password);
    return friendQuery(secretText(record));
}

engine::HttpFormFields emailLogin(const sdkcfg::Portal& settings, const std::string& email,
                                  std::string& password) {
    Json record{
        {"gameID", settings.gameId}, {"email", email}, {"password", password}, {"friendType", kEmail}};
    // As in registration, this consumes the caller's password once the record holds it.
    ctr::screens::wipeSecret(password);
    return friendQuery(secretText(record));
}

engine::HttpFormFields socialLogin(const sdkcfg::Portal& settings, const std::string& uid,
                                   const std::string& name, std::string_view pictureBase) {
    // The uid becomes one path segment of the picture's address, whatever it holds.
    const std::string picture = std::string(pictureBase) + "/" + engine::percentEncode(uid) + "/picture";
    Json record{{"facebookUid", uid}, {"isInvitable", false},  {"gameId", settings.gameId},
                {"name", name},       {"pictureUrl", picture}, {"friendType", kSocial}};
    return friendQuery(engine::json::dump(record));
}

engine::HttpFormFields sessionStart(const sdkcfg::Portal& settings, const Json& userId, const Json& passcode,
                                    const Json& device) {
    // The user id and passcode keep the JSON type they came with, so a number is not turned into
    // text.
    Json session{{"user_id", userId}, {"gameID", settings.gameId}, {"passcode", passcode}};
    for (const char* field : kDeviceFields) {
        std::optional<std::string> value =
            device.is_object() ? engine::json::getString(device, field) : std::nullopt;
        // A field that is absent or not readable as text is left out of the session rather than
        // sent empty.
        if (!value) continue;
        // Blanks become underscores, so "a b" is sent as "a_b".
        std::replace(value->begin(), value->end(), ' ', '_');
        session[field] = *value;
    }
    std::string text = engine::json::dump(session);
    // Only a text passcode has a string to wipe; get_ref on a number would fail. The dump above
    // already holds the value to send.
    if (session["passcode"].is_string())
        ctr::screens::wipeSecret(session["passcode"].get_ref<std::string&>());
    return {{"method", "startSession"}, {"session", std::move(text)}, {"url", kEmptyUrl}};
}

engine::HttpFormFields installed(const sdkcfg::Portal& settings, const Json& userId, const Json& sessionId) {
    const Json session{{"user_id", userId}, {"gameID", settings.gameId}, {"session_id", sessionId}};
    // The session id travels twice: as plain text in its own field, and with its original type
    // inside the session record.
    return {{"method", "gameInstalled"},
            {"session_id", idText(sessionId)},
            {"session", engine::json::dump(session)}};
}

engine::HttpFormFields gameStart(const sdkcfg::Portal& settings, const Json& sessionId) {
    return {{"method", "startGame"},
            {"session_id", idText(sessionId)},
            {"game_server_id", std::to_string(settings.gameServerId)}};
}

std::string requestUrl(const std::string& host, engine::HttpFormFields& fields) {
    std::string url = host + engine::formEncode(fields);
    // Runs after encoding because it wipes every value, not just the secret ones. The fields are
    // spent afterwards, and a repeated request must build them anew.
    for (auto& [name, value] : fields) ctr::screens::wipeSecret(value);
    return url;
}

std::optional<Json> readReply(std::string_view body) {
    // The reader takes the portal's "\/" escapes as they are: no text replacement beforehand,
    // which could break a value holding an escaped backslash.
    std::optional<Json> record = engine::json::parse(body);
    // Valid JSON that is not an object, such as a list or a bare number, is refused too.
    if (!record || !record->is_object()) return std::nullopt;
    return record;
}

std::optional<Json> portalId(const Json& reply, std::string_view record, std::string_view key) {
    const Json* holder = engine::json::getObject(reply, record);
    if (!holder) return std::nullopt;
    auto found = holder->find(key);
    if (found == holder->end()) return std::nullopt;
    const Json* value = &*found;
    // An empty text counts as no id, while the number 0 passes the test below. Fractions, booleans
    // and null are refused.
    if (value->is_string() && !value->get_ref<const std::string&>().empty()) return *value;
    if (value->is_number_integer() || value->is_number_unsigned()) return *value;
    return std::nullopt;
}

std::string idText(const Json& id) {
    // Dumping a text would wrap it in quotation marks, so it is taken directly; the number 12
    // dumps as 12.
    return id.is_string() ? id.get<std::string>() : engine::json::dump(id);
}

}  // namespace sdks::portal
