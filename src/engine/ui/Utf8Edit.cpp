/*
 * Edits UTF-8 text byte by byte. clean decodes strictly and drops whatever fails, while count,
 * prefix and popBack only tell lead bytes from continuation bytes and so need valid input, such as
 * clean's result.
 */
#include "engine/ui/Utf8Edit.h"

#include <cstdint>

namespace engine::ui::utf8edit {
namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the valid sequence at i with its code point, or 0 when malformed.
size_t decode(const std::string& s, size_t i, uint32_t& cp) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // The mask strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and the
    // loop makes (3 << 6) | 0x29 = 0xE9.
    cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if (!continuation(cc)) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::string clean(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t len = decode(text, i, cp);
        if (len == 0) {
            // Skipping one byte, not a whole supposed sequence, keeps a valid character that
            // follows a broken one.
            ++i;
            continue;
        }
        bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
        if (!control) out.append(text, i, len);
        i += len;
    }
    return out;
}

size_t count(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::string prefix(const std::string& text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (continuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts just before character n, so no sequence is split; shorter text is returned whole.
        if (seen == n) return text.substr(0, i);
        ++seen;
    }
    return text;
}

bool popBack(std::string& text) {
    if (text.empty()) return false;
    size_t i = text.size() - 1;
    while (i > 0 && continuation(static_cast<unsigned char>(text[i]))) --i;
    // i has moved back to the last character's lead byte, so its whole sequence goes.
    text.erase(i);
    return true;
}

}  // namespace engine::ui::utf8edit
