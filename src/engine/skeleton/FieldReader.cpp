#include "engine/skeleton/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::skeleton {
namespace {

using json::Json;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void ParseErrors::fail(std::string_view element, std::string_view field, std::string_view problem) {
    if (failed()) return;
    message_ = file_ + ": " + std::string(element);
    if (!field.empty()) message_ += ": field " + std::string(field);
    message_ += ": " + std::string(problem);
}

bool parseColor(std::string_view text, Color4B& out) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Fields::Fields(ParseErrors& errors, const Json& object, std::string element)
    : errors_(errors), object_(&object), element_(std::move(element)) {
    if (!object.is_object()) {
        errors_.fail(element_, "", "must be an object");
        object_ = nullptr;
    }
}

const Json* Fields::find(std::string_view field) const {
    if (!object_) return nullptr;
    auto it = object_->find(field);
    return it == object_->end() ? nullptr : &*it;
}

bool Fields::has(std::string_view field) const {
    return find(field) != nullptr;
}

bool Fields::isNull(std::string_view field) const {
    const Json* value = find(field);
    return value && value->is_null();
}

void Fields::allowOnly(std::initializer_list<std::string_view> names) {
    if (!object_) return;
    for (const auto& [key, value] : object_->items()) {
        if (std::find(names.begin(), names.end(), key) == names.end()) fail(key, "unknown field");
    }
}

float Fields::number(std::string_view field, float fallback) {
    const Json* value = find(field);
    if (!value) return fallback;
    if (!value->is_number()) {
        fail(field, "must be a number");
        return fallback;
    }
    const double d = value->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        fail(field, "must be a finite number");
        return fallback;
    }
    return static_cast<float>(d);
}

float Fields::requiredNumber(std::string_view field) {
    if (object_ && !has(field)) fail(field, "is missing");
    return number(field, 0);
}

int Fields::integer(std::string_view field, int fallback) {
    const Json* value = find(field);
    if (!value) return fallback;
    if (!value->is_number_integer() || value->get<int64_t>() < std::numeric_limits<int>::min() ||
        value->get<int64_t>() > std::numeric_limits<int>::max()) {
        fail(field, "must be a whole number");
        return fallback;
    }
    return static_cast<int>(value->get<int64_t>());
}

std::string Fields::text(std::string_view field, std::string fallback) {
    const Json* value = find(field);
    if (!value) return fallback;
    if (!value->is_string()) {
        fail(field, "must be a text");
        return fallback;
    }
    return value->get<std::string>();
}

std::string Fields::requiredText(std::string_view field) {
    if (object_ && !has(field)) fail(field, "is missing");
    std::string value = text(field);
    if (has(field) && value.empty()) fail(field, "must not be empty");
    return value;
}

Color4B Fields::color(std::string_view field, Color4B fallback) {
    const Json* value = find(field);
    if (!value) return fallback;
    Color4B out;
    if (!value->is_string() || !parseColor(value->get<std::string>(), out)) {
        fail(field, "must be a colour \"rrggbb\" or \"rrggbbaa\"");
        return fallback;
    }
    return out;
}

const Json* Fields::array(std::string_view field) {
    const Json* value = find(field);
    if (value && !value->is_array()) {
        fail(field, "must be an array");
        return nullptr;
    }
    return value;
}

const Json* Fields::object(std::string_view field) {
    const Json* value = find(field);
    if (value && !value->is_object()) {
        fail(field, "must be an object");
        return nullptr;
    }
    return value;
}

}  // namespace engine::skeleton
