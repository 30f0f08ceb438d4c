#pragma once
// Typed reads of layout values. Each read answers nothing for a value of the
// wrong shape and reports it against the entry and property being read, so
// property tables stay one line per property.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/layout/Diagnostics.h"
#include "engine/storage/Json.h"

namespace engine::layout {

using json::Json;

class PropertyReader {
public:
    // where: the entry being read, e.g. node "View/BG" or timeline track 2.
    PropertyReader(Diagnostics& diagnostics, std::string file, std::string where);

    // The property later reads and faults refer to.
    void setProperty(std::string name) { property_ = std::move(name); }
    const std::string& property() const { return property_; }
    const std::string& file() const { return file_; }
    const std::string& where() const { return where_; }
    // Reports a fault of the current property.
    void fail(const std::string& message);
    // Reports a fault of another property of the same entry.
    void failAt(const std::string& property, const std::string& message);

    std::optional<float> number(const Json& v);
    // A number no smaller than 0.
    std::optional<float> nonNegative(const Json& v);
    std::optional<int> integer(const Json& v, int min, int max);
    std::optional<bool> boolean(const Json& v);
    std::optional<std::string> string(const Json& v);
    std::optional<std::vector<std::string>> strings(const Json& v);
    // [x, y]
    std::optional<Vec2> vec2(const Json& v);
    // [width, height], neither negative.
    std::optional<Size> size(const Json& v);
    // [x, y, width, height], the size not negative.
    std::optional<Rect> rect(const Json& v);
    // [r, g, b], each 0..255.
    std::optional<Color3B> color3(const Json& v);
    // [r, g, b] or [r, g, b, a], each 0..255; alpha 255 when left out.
    std::optional<Color4B> color4(const Json& v);
    // A number in [0, 255].
    std::optional<uint8_t> byte(const Json& v);

    // One of the named choices.
    template <typename T>
    std::optional<T> choice(const Json& v, std::initializer_list<std::pair<const char*, T>> choices) {
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            for (const auto& [name, value] : choices)
                if (s == name) return value;
        }
        std::string names;
        for (const auto& c : choices) names += std::string(names.empty() ? "" : ", ") + c.first;
        fail("must be one of " + names);
        return std::nullopt;
    }

private:
    // Numbers of an array of exactly n numbers (some may be null when nullable).
    bool numbers(const Json& v, size_t n, float* out, const char* shape);

    Diagnostics& diagnostics_;
    std::string file_;
    std::string where_;
    std::string property_;
};

}  // namespace engine::layout
