#pragma once
// The developer panel's amount field read strictly: digits only (blanks around
// them allowed), clamped to 0..99999; anything else is no amount.

#include <optional>
#include <string_view>

namespace views {

inline constexpr long kMaxDebugAmount = 99999;

// The amount a text asks for, or nothing when it is not a whole number of digits.
std::optional<long> parseDebugAmount(std::string_view text);
// A save slot from a button's user data: "1" to "4", else nothing.
std::optional<int> parseDebugSlot(std::string_view text);

}  // namespace views
