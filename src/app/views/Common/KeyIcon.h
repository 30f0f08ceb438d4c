#pragma once
// Pictures of design keys (items, buildings, monsters, places, professions,
// gauges) on a screen's image nodes, from the icon map. Without the icon set
// or an entry for the key, the node keeps its plain look.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace views {

// Shows the key's icon on an image node made for it, or hides the node when there is no
// key or no icon; answers whether it shows.
bool showKeyIcon(engine::Node* image, std::string_view section, const std::optional<std::string>& key);

// Draws the key's icon on an image node that has a plain texture of its own (fallback),
// which it keeps when there is no icon.
void setKeyTexture(engine::Node* image, std::string_view section, const std::string& key,
                   const std::string& fallback);

// The same over every texture of a button (normal, pressed, disabled), so it keeps the
// icon whichever way it is drawn.
void setKeyButton(engine::Node* button, std::string_view section, const std::string& key);

// The icon textures of a tab strip captioned by a UI caption list (icon map section "tabs",
// keys "<list>.<tab from 1>"), one per caption; empty where a tab has no icon.
std::vector<std::string> tabIcons(std::string_view list);

}  // namespace views
