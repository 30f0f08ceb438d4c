#pragma once
// JSON on nlohmann-json, used without exceptions: parse answers nothing for bad
// text, typed reads answer nothing for a missing or mistyped field, and dump
// never throws (invalid UTF-8 is replaced). Objects keep their key order.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Parses text; on failure answers nothing and, when error is given, fills it
// with the parser's message (byte position included).
std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

// JSON whose objects are sorted by key instead of keeping their order: inserting
// into an ordered object scans the keys already there, so large documents read
// by key (the update manifest) parse into this.
using SortedJson = nlohmann::json;
// The same parse, with the same refusals, into a SortedJson.
std::optional<SortedJson> parseSorted(std::string_view text, std::string* error = nullptr);

// Compact text (indent < 0) or indented text. Never throws.
std::string dump(const Json& value, int indent = -1);

// A number that is written as an integer when it has no fractional part.
Json number(double value);

// Typed reads of an object's field; nothing when absent or of another type.
std::optional<double> getNumber(const Json& object, std::string_view key);
std::optional<int64_t> getInt(const Json& object, std::string_view key);  // whole numbers fitting int64
std::optional<std::string> getString(const Json& object, std::string_view key);
std::optional<bool> getBool(const Json& object, std::string_view key);
const Json* getObject(const Json& object, std::string_view key);
const Json* getArray(const Json& object, std::string_view key);

// Arrays indexed from 1 with gaps: slot n is array element n-1; an empty slot
// below the highest filled one is written as null and reads back as empty.
Json toSparseArray(const std::map<int, Json>& slots);
// Slots from such an array; null elements and non-arrays give no slot.
std::map<int, Json> fromSparseArray(const Json& array);

}  // namespace engine::json
