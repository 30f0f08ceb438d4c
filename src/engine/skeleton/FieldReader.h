#pragma once
// Reading the fields of a skeleton file's objects with messages that point at
// the data: "<file>: <element>: field <field>: <problem>". Only the first
// problem is kept; later reads answer their fallbacks so a parser can run on
// and check failed() once per element.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/storage/Json.h"

namespace engine::skeleton {

// The first problem found while parsing one file.
class ParseErrors {
public:
    explicit ParseErrors(std::string file) : file_(std::move(file)) {}
    bool failed() const { return !message_.empty(); }
    const std::string& message() const { return message_; }
    // Records a problem of one field of an element (or of the whole element when field is empty).
    void fail(std::string_view element, std::string_view field, std::string_view problem);

private:
    std::string file_;
    std::string message_;
};

// Typed reads of one JSON object that stands for a named element of the file.
class Fields {
public:
    // A value that is not an object fails at once, naming the element.
    Fields(ParseErrors& errors, const json::Json& object, std::string element);

    const std::string& element() const { return element_; }
    bool has(std::string_view field) const;
    // The field is present and holds null.
    bool isNull(std::string_view field) const;
    // Fails on any field outside the list, so a misspelt name is not silently ignored.
    void allowOnly(std::initializer_list<std::string_view> names);
    void fail(std::string_view field, std::string_view problem) { errors_.fail(element_, field, problem); }

    // Finite numbers; the optional forms answer the fallback when the field is absent.
    float number(std::string_view field, float fallback);
    float requiredNumber(std::string_view field);
    int integer(std::string_view field, int fallback);
    std::string text(std::string_view field, std::string fallback = {});
    std::string requiredText(std::string_view field);
    // "rrggbb" or "rrggbbaa" in hex, an optional '#' first.
    Color4B color(std::string_view field, Color4B fallback);
    // Optional containers: null when absent, a failure when of another type.
    const json::Json* array(std::string_view field);
    const json::Json* object(std::string_view field);

private:
    const json::Json* find(std::string_view field) const;

    ParseErrors& errors_;
    const json::Json* object_;
    std::string element_;
};

// "rrggbb" or "rrggbbaa" (an optional '#' first) as a colour; false for anything else.
bool parseColor(std::string_view text, Color4B& out);

}  // namespace engine::skeleton
