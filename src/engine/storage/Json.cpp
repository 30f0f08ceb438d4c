#include "engine/storage/Json.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/JsonBuilder.h"

namespace engine::json {
namespace {

// Deeper documents are refused: writing or copying one recurses once per level,
// and text from the network must not be able to exhaust the stack.
constexpr int kMaxDepth = 256;

// Doubles in [-2^63, 2^63) convert to int64 exactly when they have no fraction.
constexpr double kInt64Bound = 9223372036854775808.0;

bool isIntegral(double v) {
    return std::isfinite(v) && std::trunc(v) == v && v >= -kInt64Bound && v < kInt64Bound;
}

const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The library's message without its "[json.exception...] " tag, and without the
// text it last read: that may be any part of the document (a name, a password).
std::string libraryMessage(std::string what) {
    auto tagEnd = what.find("] ");
    if (tagEnd != std::string::npos) what.erase(0, tagEnd + 2);
    auto lastRead = what.find("; last read: ");
    if (lastRead != std::string::npos) what.erase(lastRead);
    return what;
}

// Whether the text opens more than kMaxDepth arrays and objects at once, read
// outside strings. Checked before parsing: the library's depth callback would
// make each closed object scan its parent, quadratic in an object's size.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool refuseDeep(std::string_view text, std::string* error) {
    if (!nestsTooDeep(text)) return false;
    if (error) *error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
    return true;
}

}  // namespace

std::optional<Json> parse(std::string_view text, std::string* error) {
    // The builder counts the depth itself, as cheaply as the text scan would.
    OrderedBuilder built(kMaxDepth);
    if (Json::sax_parse(text.begin(), text.end(), &built)) return built.take();
    if (error && built.error()) {
        // A number too large for a double, and whatever else the library refuses, has no byte.
        *error = libraryMessage(*built.error());
        if (built.errorByte()) *error += " (byte " + std::to_string(*built.errorByte()) + ")";
    }
    return std::nullopt;
}

std::optional<SortedJson> parseSorted(std::string_view text, std::string* error) {
    if (refuseDeep(text, error)) return std::nullopt;
    try {
        return SortedJson::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = libraryMessage(e.what()) + " (byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = libraryMessage(e.what());
    }
    return std::nullopt;
}

std::string dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json number(double value) {
    if (isIntegral(value)) return Json(static_cast<int64_t>(value));
    return Json(value);
}

std::optional<double> getNumber(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<int64_t> getInt(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    if (!v) return std::nullopt;
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float() && isIntegral(v->get<double>())) return static_cast<int64_t>(v->get<double>());
    return std::nullopt;
}

std::optional<std::string> getString(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<bool> getBool(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

const Json* getObject(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v && v->is_object() ? v : nullptr;
}

const Json* getArray(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v && v->is_array() ? v : nullptr;
}

Json toSparseArray(const std::map<int, Json>& slots) {
    Json array = Json::array();
    for (const auto& [slot, value] : slots) {
        if (slot < 1) {
            log::warn("json: sparse array slot " + std::to_string(slot) + " dropped, slots start at 1");
            continue;
        }
        // A null value is an empty slot and must not lengthen the array.
        if (value.is_null()) continue;
        while (array.size() < static_cast<size_t>(slot) - 1) array.push_back(nullptr);
        array.push_back(value);
    }
    return array;
}

std::map<int, Json> fromSparseArray(const Json& array) {
    std::map<int, Json> slots;
    if (!array.is_array()) return slots;
    int slot = 1;
    for (const Json& value : array) {
        if (!value.is_null()) slots.emplace(slot, value);
        ++slot;
    }
    return slots;
}

}  // namespace engine::json
