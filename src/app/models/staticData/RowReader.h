#pragma once
// Typed reads of design rows from JSON. A field of the wrong kind is reported
// (file, row, field) and read as absent; fields that no read asked for are
// reported as unknown by finish(), which catches misspelt column names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/Finding.h"
#include "app/util/LangText.h"
#include "engine/storage/Json.h"

namespace staticData {

using engine::json::Json;

// A point of a layout or map: {x, y} or [x, y] in the data.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

// Value reads: the value itself, reported under `field` at `at` when of the wrong kind.
std::optional<double> readNumber(const Json& value, const Place& at, std::string_view field);
std::optional<int64_t> readInteger(const Json& value, const Place& at, std::string_view field);
std::optional<std::string> readString(const Json& value, const Place& at, std::string_view field);
std::optional<bool> readBool(const Json& value, const Place& at, std::string_view field);
std::optional<lang::LangText> readText(const Json& value, const Place& at, std::string_view field);
std::optional<lang::LangTextList> readTextList(const Json& value, const Place& at, std::string_view field);
std::optional<RequireList> readAmounts(const Json& value, const Place& at, std::string_view field);
std::optional<std::vector<std::string>> readStrings(const Json& value, const Place& at,
                                                    std::string_view field);
std::optional<Point> readPoint(const Json& value, const Place& at, std::string_view field);
// A page or a list of pages: one text or an array of texts.
std::optional<std::vector<lang::LangText>> readPages(const Json& value, const Place& at,
                                                     std::string_view field);

// Reads the fields of one JSON object.
class RowReader {
public:
    // `prefix` is put before field names in findings ("resource[1].").
    RowReader(const Json& object, Place at, std::string prefix = "");

    // Whether the value is an object (reported once when it is not).
    bool ok() const { return object_ != nullptr; }
    // Where findings of this row go.
    const Place& place() const { return at_; }
    // The field name as findings show it.
    std::string path(std::string_view field) const { return prefix_ + std::string(field); }

    // Typed reads of one field, which they mark read: an absent field gives nothing,
    // one of the wrong kind is reported and gives nothing.
    std::optional<double> number(std::string_view field);
    std::optional<int64_t> integer(std::string_view field);
    std::optional<std::string> string(std::string_view field);
    std::optional<bool> boolean(std::string_view field);
    // A boolean that is false when absent.
    bool flag(std::string_view field) { return boolean(field).value_or(false); }
    std::optional<lang::LangText> text(std::string_view field);
    std::optional<lang::LangTextList> textList(std::string_view field);
    std::optional<RequireList> amounts(std::string_view field);
    std::optional<std::vector<std::string>> strings(std::string_view field);
    std::optional<Point> point(std::string_view field);
    std::optional<std::vector<lang::LangText>> pages(std::string_view field);
    // Whether the field is present (marks it read).
    bool has(std::string_view field);
    // Whether the field is present, without marking it read.
    bool present(std::string_view field) const;
    // The raw value of a field (marks it read), or null.
    const Json* take(std::string_view field);
    // The names of all fields, in file order (for rows whose columns are keys).
    std::vector<std::string> keys() const;

    // Reports a fault of a field of this row.
    void report(std::string_view field, std::string_view check, std::string message) const;
    // Reports the fields that no read asked for.
    void finish() const;

private:
    // Reads a present field with the value reader, naming it with the row's prefix only
    // when there is one: most rows have none, and the name would be built for nothing.
    template <class Read>
    auto readField(std::string_view field, Read read)
        -> decltype(read(std::declval<const Json&>(), std::declval<const Place&>(), field));
    // The field's position in the object, or nothing when absent.
    std::optional<std::size_t> indexOf(std::string_view field) const;

    const Json* object_ = nullptr;
    Place at_;
    std::string prefix_;
    std::vector<bool> read_;  // by position in the object
    std::size_t next_ = 0;    // after the field last taken
};

}  // namespace staticData
