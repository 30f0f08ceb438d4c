#pragma once
// An interface text (UI table) in the current language, as the home and
// building screens label their headers and buttons.

#include <string>
#include <string_view>

namespace views {

// The UI text of the key in the current language; the key itself when the table lacks it,
// so a missing text shows where it belongs.
std::string uiText(std::string_view key);

}  // namespace views
