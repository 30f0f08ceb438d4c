#pragma once
// Texts the inventory screens look up by key: interface texts (UI table) and
// item and type names, in the current language.

#include <string>
#include <string_view>

namespace views {

// The UI text of a key in the current language; the key itself when it has none.
std::string uiText(std::string_view key);
// An item's name in the current language; the key when the row has none.
std::string itemName(std::string_view key);
// The name of a TYPE row in the current language; empty when there is none.
std::string typeName(std::string_view type);

}  // namespace views
