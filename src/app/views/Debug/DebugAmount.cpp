#include "app/views/Debug/DebugAmount.h"

#include <algorithm>
#include <cctype>

namespace views {

std::optional<long> parseDebugAmount(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Past the cap the rest of the digits cannot bring it back: stop growing.
        value = std::min(kMaxDebugAmount + 1, value * 10 + (c - '0'));
    }
    return std::min(value, kMaxDebugAmount);
}

std::optional<int> parseDebugSlot(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
    return text[0] - '0';
}

}  // namespace views
