#include "engine/sdl/FontTextMetrics.h"

#include <cmath>
#include <memory>

#include "engine/sdl/FontLibrary.h"

namespace engine {
namespace {

// One line, no wrapping and no outline: what a line breaker needs.
TextStyle lineStyle(const TextStyle& style) {
    TextStyle s = style;
    s.wrapWidth = 0;
    s.outlineWidth = 0;
    return s;
}

}  // namespace

float FontTextMetrics::lineWidth(const std::string& utf8, const TextStyle& style) {
    auto& fonts = FontLibrary::shared();
    if (!fonts.file()) return estimate_.lineWidth(utf8, style);
    return fonts.measure(utf8, lineStyle(style)).width;
}

float FontTextMetrics::lineHeight(const TextStyle& style) {
    auto& fonts = FontLibrary::shared();
    if (!fonts.file()) return estimate_.lineHeight(style);
    int key = static_cast<int>(std::lround(style.size * 10));
    auto it = lineHeights_.find(key);
    if (it != lineHeights_.end()) return it->second;
    // Mixed scripts so the height covers both ascenders and CJK glyph boxes.
    float h = fonts.measure("国Ag", lineStyle(style)).height;
    lineHeights_[key] = h;
    return h;
}

void installFontTextMetrics() { setTextMetrics(std::make_shared<FontTextMetrics>()); }

}  // namespace engine
