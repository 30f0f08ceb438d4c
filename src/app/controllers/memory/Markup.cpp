/*
 * Copies byte by byte, swapping the two ASCII brackets; other UTF-8 characters pass through
 * intact, since their multibyte sequences never contain those bytes.
 */
#include "app/controllers/memory/Markup.h"

namespace ctr {

std::string markupSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += "\xEF\xBC\x9C";  // U+FF1C full-width less-than
        } else if (c == '>') {
            out += "\xEF\xBC\x9E";  // U+FF1E full-width greater-than
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace ctr
