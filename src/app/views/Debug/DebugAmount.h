#pragma once
// The developer panel's amount field: a number (blanks around it allowed) taken
// whole and clamped to 0..99999; a text that is no number asks for one piece,
// the bag's default amount.

#include <optional>
#include <string_view>

namespace views {

inline constexpr long kMaxDebugAmount = 99999;

// The amount a text asks for: its number cut to a whole one within 0..99999 (below zero: 0), or 1
// when it is no number.
long parseDebugAmount(std::string_view text);
// A save slot from a button's user data: "1" to "4", else nothing.
std::optional<int> parseDebugSlot(std::string_view text);

}  // namespace views
