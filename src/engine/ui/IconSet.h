#pragma once
// An icon set in the shared JSON shape: {"prefix", "width", "height",
// "icons": {name: {"body", "width"?, "height"?, "left"?, "top"?}}, "aliases":
// {name: {"parent"}}}. The file holds thousands of icons while a game draws a
// few dozen, so opening it only indexes where each icon's entry lies; an
// entry is read the first time that icon is asked for.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::ui {

// One icon's drawing: SVG markup on a width x height grid whose origin is (left, top).
struct IconShape {
    std::string body;
    float left = 0, top = 0, width = 16, height = 16;
};

class IconSet {
public:
    // Indexes the text of a set (kept by the set). On malformed text answers nothing and
    // fills error with source and the place at fault.
    static std::unique_ptr<IconSet> parse(std::string text, const std::string& source, std::string* error);
    // Reads and indexes a set file; nothing (with error filled) when it is missing or malformed.
    static std::unique_ptr<IconSet> open(const std::string& path, std::string* error);

    // The set's own name for itself ("prefix").
    const std::string& prefix() const { return prefix_; }
    // The icon or alias exists.
    bool has(std::string_view name) const;
    // The icon's drawing, aliases followed; null when absent or when its entry is malformed
    // (reported once).
    const IconShape* find(std::string_view name) const;
    // Icons in the set, aliases not counted.
    size_t size() const { return spans_.size(); }

private:
    struct Span {
        size_t begin = 0, length = 0;
    };

    IconSet() = default;
    const Span* spanOf(std::string_view name) const;

    std::string text_;
    std::string source_;
    std::string prefix_;
    float width_ = 16, height_ = 16;
    std::unordered_map<std::string, Span> spans_;
    std::unordered_map<std::string, std::string> aliases_;  // alias -> parent
    mutable std::unordered_map<std::string, std::optional<IconShape>> shapes_;
};

}  // namespace engine::ui
