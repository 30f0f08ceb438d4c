/*
 * Checks JSON values and converts them to engine types for the property tables. A read that fails
 * records a fault under the current file, entry and property and returns nothing, so callers only
 * have to test the result. The caller must set the property name before reading, as faults carry
 * whatever name was set last. Compound reads build on the simpler ones and leave the reporting of
 * a bad shape to them.
 */
#include "engine/layout/PropertyReader.h"

#include <cmath>

namespace engine::layout {

// Holds diagnostics by reference, so it must outlive the reader. The property name starts empty.
PropertyReader::PropertyReader(Diagnostics& diagnostics, std::string file, std::string where)
    : diagnostics_(diagnostics), file_(std::move(file)), where_(std::move(where)) {}

void PropertyReader::fail(const std::string& message) {
    diagnostics_.error(file_, where_, property_, message);
}

// Leaves the current property unchanged, so reading can go on under it.
void PropertyReader::failAt(const std::string& property, const std::string& message) {
    diagnostics_.error(file_, where_, property, message);
}

std::optional<float> PropertyReader::number(const Json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Strings are not converted: "12" is a fault.
        if (std::isfinite(d)) return static_cast<float>(d);
    }
    fail("must be a number");
    return std::nullopt;
}

std::optional<float> PropertyReader::nonNegative(const Json& v) {
    auto n = number(v);
    // An empty n was already reported by number, so it passes through without a second fault.
    if (n && *n < 0) {
        fail("must not be negative");
        return std::nullopt;
    }
    return n;
}

std::optional<int> PropertyReader::integer(const Json& v, int min, int max) {
    // Accepts a float without a fraction: 3.0 gives 3, 3.5 is a fault.
    if (v.is_number_integer() || (v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>())) {
        const double d = v.get<double>();
        // The range is tested as a double, before the cast, so 5000000000 is reported rather than
        // overflowing int.
        if (d >= min && d <= max) return static_cast<int>(d);
        fail("must lie in " + std::to_string(min) + ".." + std::to_string(max));
        return std::nullopt;
    }
    fail("must be a whole number");
    return std::nullopt;
}

std::optional<bool> PropertyReader::boolean(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    fail("must be true or false");
    return std::nullopt;
}

std::optional<std::string> PropertyReader::string(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    fail("must be a string");
    return std::nullopt;
}

std::optional<std::vector<std::string>> PropertyReader::strings(const Json& v) {
    std::vector<std::string> out;
    if (v.is_array()) {
        for (const auto& e : v) {
            if (!e.is_string()) break;
            out.push_back(e.get<std::string>());
        }
        // A bad entry stops the loop early and the sizes differ: ["a", 1, "b"] leaves 1 against 3.
        // An empty list is valid.
        if (out.size() == v.size()) return out;
    }
    fail("must be a list of strings");
    return std::nullopt;
}

// On failure out may be partly filled, so callers must not use it.
bool PropertyReader::numbers(const Json& v, size_t n, float* out, const char* shape) {
    bool ok = v.is_array() && v.size() == n;
    for (size_t i = 0; ok && i < n; ++i) {
        ok = v[i].is_number() && std::isfinite(v[i].get<double>());
        if (ok) out[i] = v[i].get<float>();
    }
    if (!ok) fail(std::string("must be ") + shape);
    return ok;
}

std::optional<Vec2> PropertyReader::vec2(const Json& v) {
    float f[2];
    if (!numbers(v, 2, f, "[x, y]")) return std::nullopt;
    return Vec2(f[0], f[1]);
}

std::optional<Size> PropertyReader::size(const Json& v) {
    float f[2];
    if (!numbers(v, 2, f, "[width, height]")) return std::nullopt;
    // Zero is allowed for either side.
    if (f[0] < 0 || f[1] < 0) {
        fail("must not be negative");
        return std::nullopt;
    }
    return Size(f[0], f[1]);
}

std::optional<Rect> PropertyReader::rect(const Json& v) {
    float f[4];
    if (!numbers(v, 4, f, "[x, y, width, height]")) return std::nullopt;
    // Only the size is checked; x and y may be negative.
    if (f[2] < 0 || f[3] < 0) {
        fail("must not have a negative size");
        return std::nullopt;
    }
    return Rect(f[0], f[1], f[2], f[3]);
}

std::optional<uint8_t> PropertyReader::byte(const Json& v) {
    auto n = number(v);
    if (!n) return std::nullopt;
    // Tested before rounding, so 255.4 is refused although it would round to 255.
    if (*n < 0 || *n > 255) {
        fail("must lie in 0..255");
        return std::nullopt;
    }
    return static_cast<uint8_t>(std::lround(*n));
}

std::optional<Color3B> PropertyReader::color3(const Json& v) {
    // Checked here because color4 would accept a fourth channel, which would then be dropped
    // unnoticed.
    if (!v.is_array() || v.size() != 3) {
        fail("must be [r, g, b]");
        return std::nullopt;
    }
    auto c = color4(v);
    if (!c) return std::nullopt;
    return Color3B{c->r, c->g, c->b};
}

std::optional<Color4B> PropertyReader::color4(const Json& v) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        fail("must be [r, g, b] or [r, g, b, a]");
        return std::nullopt;
    }
    // The preset 255 stays as alpha when only three channels are given.
    uint8_t c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number() || v[i].get<double>() < 0 || v[i].get<double>() > 255) {
            fail("colour channels must be numbers in 0..255");
            return std::nullopt;
        }
        // Rounds to the nearest, so 127.5 becomes 128.
        c[i] = static_cast<uint8_t>(std::lround(v[i].get<double>()));
    }
    return Color4B{c[0], c[1], c[2], c[3]};
}

}  // namespace engine::layout
