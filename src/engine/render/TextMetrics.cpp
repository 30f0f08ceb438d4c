/*
 * Keeps one shared measurer that callers reach by reference and may replace, starting from an
 * estimate that needs no font.
 */
#include "engine/render/TextMetrics.h"

#include <cstdint>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

std::shared_ptr<TextMetrics>& current() {
    static std::shared_ptr<TextMetrics> m = std::make_shared<EstimatedTextMetrics>();
    return m;
}

bool isWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

float EstimatedTextMetrics::lineWidth(const std::string& utf8, const TextStyle& style) {
    float w = 0;
    // next() moves i past the character it reads; at size 20, "a荒" gives 10 + 20 = 30.
    for (size_t i = 0; i < utf8.size();) w += isWide(utf8::next(utf8, i)) ? style.size : style.size * 0.5f;
    return w;
}

// The reference is good only until setTextMetrics drops the last owner, so fetch it anew instead
// of keeping it.
TextMetrics& textMetrics() { return *current(); }

void setTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    current() = metrics ? std::move(metrics) : std::make_shared<EstimatedTextMetrics>();
}

}  // namespace engine
