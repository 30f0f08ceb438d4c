/*
 * Turns the developer panel's text input into numbers that are within range. Amounts always give a
 * usable value, while slots may give none. For example, " 12.7 " gives 12, "-3" gives 0 and "abc"
 * gives 1.
 */
#include "app/views/Debug/DebugAmount.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace views {

long parseDebugAmount(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large to hold is still a number: the cap takes it.
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
        return text.front() == '-' ? 0 : kMaxDebugAmount;
    // The number must use up the whole text: "12x" stops at the x and counts as no number.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || std::isnan(value)) return 1;
    // Clamping comes before the cast, since converting a double that long cannot hold is
    // undefined.
    return static_cast<long>(std::clamp(std::floor(value), 0.0, static_cast<double>(kMaxDebugAmount)));
}

std::optional<int> parseDebugSlot(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
    return text[0] - '0';
}

}  // namespace views
