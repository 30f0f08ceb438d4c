/*
 * Copies the text in one pass, swapping the blank of each opening it meets for a two-byte no-break
 * space.
 */
#include "app/util/PlainMarkup.h"

namespace util {

std::string plainMarkup(std::string_view text) {
    constexpr std::string_view kOpenings[] = {"<font ", "<img "};
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool opening = false;
        for (std::string_view open : kOpenings) {
            if (!text.substr(i).starts_with(open)) continue;
            out.append(open.substr(0, open.size() - 1)).append(kNoBreakSpace);
            // Stops on the blank, which the loop's ++i then passes: for a six-character opening at
            // 0, i becomes 5, then 6.
            i += open.size() - 1;
            opening = true;
            break;
        }
        if (!opening) out.push_back(text[i]);
    }
    return out;
}

}  // namespace util
