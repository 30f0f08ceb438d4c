/*
 * Turns JSON values into typed C++ values and reports a value of the wrong kind through its Place.
 * The free functions check one value each; RowReader finds a field by name, marks it read and
 * hands its value to the matching free function through readField(). A successful take() leaves a
 * mark, and finish() reports the fields without one, so it has to run after the last read. A
 * reader keeps a pointer to the JSON object, which must outlive it.
 */
#include "app/models/staticData/RowReader.h"

#include <cmath>

namespace staticData {

namespace {

constexpr std::string_view kKind = "kind";

void wrongKind(const Place& at, std::string_view field, std::string_view what) {
    at.report(field, kKind, "must be " + std::string(what));
}

// An absent key and a value that is not a string give the same empty result, so the caller makes
// one finding for both.
std::optional<std::string> languageEntry(const Json& object, std::string_view lang) {
    auto found = object.find(std::string(lang));
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// One entry that is not a string rejects the whole list. An empty array is accepted and gives an
// empty list.
std::optional<std::vector<std::string>> stringArray(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(value.size());
    for (const Json& entry : value) {
        if (!entry.is_string()) return std::nullopt;
        list.push_back(entry.get<std::string>());
    }
    return list;
}

// Looks for foreign keys only: an empty object or one with just "cn" passes, so callers check for
// themselves that all three languages are there.
bool hasOnlyLanguageKeys(const Json& object) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != "cn" && it.key() != "en" && it.key() != "tn") return false;
    }
    return true;
}

}  // namespace

std::optional<double> readNumber(const Json& value, const Place& at, std::string_view field) {
    if (!value.is_number()) {
        wrongKind(at, field, "a number");
        return std::nullopt;
    }
    return value.get<double>();
}

std::optional<int64_t> readInteger(const Json& value, const Place& at, std::string_view field) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) {
        double number = value.get<double>();
        // Accepts a whole number written as a float, such as 3.0, and refuses 3.5. Below 9e15 a
        // double still holds whole numbers exactly (that ends at 2^53, about 9.007e15), and the
        // cast to int64_t cannot overflow.
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 9e15) {
            return static_cast<int64_t>(number);
        }
    }
    wrongKind(at, field, "a whole number");
    return std::nullopt;
}

std::optional<std::string> readString(const Json& value, const Place& at, std::string_view field) {
    if (!value.is_string()) {
        wrongKind(at, field, "a string");
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<bool> readBool(const Json& value, const Place& at, std::string_view field) {
    if (!value.is_boolean()) {
        wrongKind(at, field, "true or false");
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<lang::LangText> readText(const Json& value, const Place& at, std::string_view field) {
    // A foreign key, a missing language and an entry that is not a string all end in the same
    // single finding below.
    if (value.is_object() && hasOnlyLanguageKeys(value)) {
        auto cn = languageEntry(value, "cn");
        auto en = languageEntry(value, "en");
        auto tn = languageEntry(value, "tn");
        if (cn && en && tn) return lang::LangText{*cn, *en, *tn};
    }
    wrongKind(at, field, "a text {cn, en, tn} with a string in each language");
    return std::nullopt;
}

std::optional<lang::LangTextList> readTextList(const Json& value, const Place& at, std::string_view field) {
    // The contains() checks must come first: operator[] on a const object may not be used with an
    // absent key.
    if (value.is_object() && hasOnlyLanguageKeys(value) && value.contains("cn") && value.contains("en") &&
        value.contains("tn")) {
        auto cn = stringArray(value["cn"]);
        auto en = stringArray(value["en"]);
        auto tn = stringArray(value["tn"]);
        if (cn && en && tn) return lang::LangTextList{*cn, *en, *tn};
    }
    wrongKind(at, field, "a text list {cn, en, tn} with a list of strings in each language");
    return std::nullopt;
}

std::optional<RequireList> readAmounts(const Json& value, const Place& at, std::string_view field) {
    if (!value.is_object()) {
        wrongKind(at, field, "a map of key to number");
        return std::nullopt;
    }
    RequireList list;
    list.reserve(value.size());
    // The loop goes on after a bad entry so that one pass reports them all; the result is then
    // nothing rather than a partial list. With field "need" and key "wood" the finding names
    // "need.wood".
    bool good = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!it.value().is_number()) {
            wrongKind(at, std::string(field) + "." + it.key(), "a number");
            good = false;
            continue;
        }
        list.push_back(Amount{it.key(), it.value().get<double>()});
    }
    if (!good) return std::nullopt;
    return list;
}

std::optional<std::vector<std::string>> readStrings(const Json& value, const Place& at,
                                                    std::string_view field) {
    auto list = stringArray(value);
    if (!list) wrongKind(at, field, "a list of strings");
    return list;
}

std::optional<Point> readPoint(const Json& value, const Place& at, std::string_view field) {
    // The size is checked before the entries are touched, so indexes 0 and 1 exist. [1, 2, 3] is
    // refused, not cut short.
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        return Point{value[0].get<double>(), value[1].get<double>()};
    }
    if (value.is_object() && value.size() == 2 && value.contains("x") && value.contains("y") &&
        value["x"].is_number() && value["y"].is_number()) {
        return Point{value["x"].get<double>(), value["y"].get<double>()};
    }
    wrongKind(at, field, "a point {x, y} or [x, y]");
    return std::nullopt;
}

std::optional<std::vector<lang::LangText>> readPages(const Json& value, const Place& at,
                                                     std::string_view field) {
    std::vector<lang::LangText> pages;
    // A single text becomes a list of one page, so callers handle one form only.
    if (value.is_object()) {
        auto page = readText(value, at, field);
        if (!page) return std::nullopt;
        pages.push_back(*page);
        return pages;
    }
    if (!value.is_array() || value.empty()) {
        wrongKind(at, field, "a text {cn, en, tn} or a non-empty list of them");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Findings count pages from 1: a fault in value[0] of "desc" is reported as "desc[1]". The
        // first bad page ends the read, and readText() has already reported it.
        auto page = readText(value[i], at, std::string(field) + "[" + std::to_string(i + 1) + "]");
        if (!page) return std::nullopt;
        pages.push_back(*page);
    }
    return pages;
}

RowReader::RowReader(const Json& object, Place at, std::string prefix)
    : at_(std::move(at)), prefix_(std::move(prefix)) {
    if (object.is_object()) {
        object_ = &object;
        // One mark per field, by position. take() and finish() rely on the same order of fields.
        read_.assign(object.size(), false);
    } else {
        // The prefix "resource[1]." names the object itself once its dot is dropped:
        // "resource[1]". object_ stays null, so later reads give nothing and finish() adds no
        // finding.
        std::string field = prefix_;
        if (!field.empty() && field.back() == '.') field.pop_back();
        at_.report(field, kKind, "must be an object");
    }
}

std::optional<std::size_t> RowReader::indexOf(std::string_view field) const {
    if (!object_) return std::nullopt;
    const auto& entries = object_->get_ref<const Json::object_t&>();
    const std::size_t n = entries.size();
    // Tables are mostly read in file order: the search starts after the last field found.
    for (std::size_t k = 0; k < n; ++k) {
        // The modulo wraps the search round to the fields before next_. With 4 fields and the last
        // one just taken, next_ is 4 and the search starts at 4 % 4 = 0. In an empty object the
        // loop body does not run, so there is no division by zero.
        const std::size_t i = (next_ + k) % n;
        if (entries.begin()[static_cast<std::ptrdiff_t>(i)].first == field) return i;
    }
    return std::nullopt;
}

const Json* RowReader::take(std::string_view field) {
    const std::optional<std::size_t> at = indexOf(field);
    if (!at) return nullptr;
    // Marked before the kind of the value is checked, so a field of the wrong kind is not reported
    // a second time as unknown.
    read_[*at] = true;
    next_ = *at + 1;
    return &object_->get_ref<const Json::object_t&>().begin()[static_cast<std::ptrdiff_t>(*at)].second;
}

bool RowReader::has(std::string_view field) {
    // Going through take() makes the question count as a read. After present() alone, finish()
    // would still report the field.
    return take(field) != nullptr;
}

bool RowReader::present(std::string_view field) const {
    return indexOf(field).has_value();
}

// Leaves the marks alone: a key listed here must still be taken, or finish() reports it.
std::vector<std::string> RowReader::keys() const {
    std::vector<std::string> names;
    if (!object_) return names;
    for (auto it = object_->begin(); it != object_->end(); ++it) names.push_back(it.key());
    return names;
}

// An absent field and a failed read both give an empty optional; present() tells them apart.
template <class Read>
auto RowReader::readField(std::string_view field, Read read)
    -> decltype(read(std::declval<const Json&>(), std::declval<const Place&>(), field)) {
    const Json* value = take(field);
    if (!value) return std::nullopt;
    if (prefix_.empty()) return read(*value, at_, field);
    return read(*value, at_, path(field));
}

std::optional<double> RowReader::number(std::string_view field) {
    return readField(field, readNumber);
}

std::optional<int64_t> RowReader::integer(std::string_view field) {
    return readField(field, readInteger);
}

std::optional<std::string> RowReader::string(std::string_view field) {
    return readField(field, readString);
}

std::optional<bool> RowReader::boolean(std::string_view field) {
    return readField(field, readBool);
}

std::optional<lang::LangText> RowReader::text(std::string_view field) {
    return readField(field, readText);
}

std::optional<lang::LangTextList> RowReader::textList(std::string_view field) {
    return readField(field, readTextList);
}

std::optional<RequireList> RowReader::amounts(std::string_view field) {
    return readField(field, readAmounts);
}

std::optional<std::vector<std::string>> RowReader::strings(std::string_view field) {
    return readField(field, readStrings);
}

std::optional<Point> RowReader::point(std::string_view field) {
    return readField(field, readPoint);
}

std::optional<std::vector<lang::LangText>> RowReader::pages(std::string_view field) {
    return readField(field, readPages);
}

void RowReader::report(std::string_view field, std::string_view check, std::string message) const {
    // Adds the prefix here, so callers pass the bare field name.
    at_.report(path(field), check, std::move(message));
}

void RowReader::finish() const {
    // The constructor has already reported a value that is not an object.
    if (!object_) return;
    std::size_t i = 0;
    for (const auto& [key, value] : object_->get_ref<const Json::object_t&>()) {
        if (!read_[i++]) at_.report(path(key), "unknown-field", "is not a column of this table");
    }
}

}  // namespace staticData
