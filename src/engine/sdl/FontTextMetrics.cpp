#include "engine/sdl/FontTextMetrics.h"

#include <cmath>
#include <memory>

#include "engine/base/Utf8.h"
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

float FontTextMetrics::advance(uint32_t codePoint, const std::string& utf8Char, const TextStyle& style,
                               int sizeKey) {
    uint64_t key = (static_cast<uint64_t>(sizeKey) << 32) | codePoint;
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    float w = FontLibrary::shared().measure(utf8Char, lineStyle(style)).width;
    advances_.emplace(key, w);
    return w;
}

float FontTextMetrics::lineWidth(const std::string& utf8, const TextStyle& style) {
    if (!FontLibrary::shared().file()) return estimate_.lineWidth(utf8, style);
    // Sum of per-character advances: kerning is ignored, which the game's
    // fonts barely use, in exchange for one measurement per character ever.
    int sizeKey = static_cast<int>(std::lround(style.size * 10));
    float w = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        uint32_t cp = utf8::next(utf8, i);
        w += advance(cp, utf8.substr(start, i - start), style, sizeKey);
    }
    return w;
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

void installFontTextMetrics() {
    setTextMetrics(std::make_shared<FontTextMetrics>());
}

}  // namespace engine
