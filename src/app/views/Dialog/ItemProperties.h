#pragma once
// An item's type caption and its property chips, as the item details and the
// production confirm show them: the stat line cut into one chip per word,
// gains green and losses red except on weapons, tools and packs.

#include <string>

namespace engine {
class Node;
}
namespace mvc {
class View;
}

namespace views {

// Writes the item's name on the dialog's plate title `Text_13` and its description on `Desc`.
void showItemTitle(mvc::View& dialog, const std::string& key);
// The type caption of an item: a weapon's weapon type, else its TYPE name.
std::string itemTypeCaption(const std::string& key);
// Fills the grid with one chip per word of the item's stat line (wear shown as remaining/maximum).
void fillItemProperties(engine::Node* grid, const std::string& key, double remaining, double maximum);

}  // namespace views
