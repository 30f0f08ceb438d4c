#include "engine/render/TextMetrics.h"

#include <cstdint>

namespace engine {
namespace {

std::shared_ptr<TextMetrics>& current() {
    static std::shared_ptr<TextMetrics> m = std::make_shared<EstimatedTextMetrics>();
    return m;
}

// Decodes the next code point; malformed bytes count as one narrow character.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
        ++i;
        return c;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool isWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

float EstimatedTextMetrics::lineWidth(const std::string& utf8, const TextStyle& style) {
    float w = 0;
    for (size_t i = 0; i < utf8.size();) w += isWide(nextCodePoint(utf8, i)) ? style.size : style.size * 0.5f;
    return w;
}

TextMetrics& textMetrics() { return *current(); }

void setTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    current() = metrics ? std::move(metrics) : std::make_shared<EstimatedTextMetrics>();
}

}  // namespace engine
