#pragma once
// The game's icons: the installed icon set and the icon map, both found and
// read on first use so that starting the game costs nothing until a picture
// is drawn. Without the set every texture keeps its drawn look (said once).

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/IconMap.h"
#include "engine/ui/IconSet.h"

namespace engine::ui::icons {

// Texture names "icon:<section>/<key>" draw the map's icon for a design key and nothing else;
// "icon:<section>/<key>|<texture>" draw it over that texture's look.
inline constexpr std::string_view kTexturePrefix = "icon:";

// Where the build expects the set: the configured WH_ICON_SET_PATH, else the folder the
// setup tool installs into below the resource root.
std::string installedSetPath();
// The set file in use: the WH_ICON_SET environment variable when set, else installedSetPath().
std::string setPath();

// The set's file exists (checked once, without reading it).
bool available();
// The set, read and indexed on first call; null when absent or unreadable (said once).
const IconSet* set();
// The map "icons/ICON_MAP.json" below the search roots, its colour names those of the
// shipped theme, read on first call; a broken map is reported and leaves it empty, as a
// missing one does silently.
const IconMap& map();

// The texture name that draws the icon of a design key (over fallback's look, when given)
// when the set is installed and the map has the key; fallback otherwise, so the screen
// keeps its plain look.
std::string textureOr(std::string_view section, const std::string& key, const std::string& fallback);

// Replaces the set and the map (tests); null for either means "read again on next use".
void install(std::shared_ptr<const IconSet> set, std::shared_ptr<const IconMap> map);

}  // namespace engine::ui::icons
