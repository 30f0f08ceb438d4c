#pragma once
// The icon map (res/icons/ICON_MAP.json): which icon of the set and which
// colour draw each design key and texture. Families share a colour
// ("tints": family -> palette name or #RRGGBB) so a player learns them; an
// entry names its icon and either its family or a one-off "tint".

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine::ui {

// What one key draws: an icon of the set in one colour.
struct IconRef {
    std::string icon;
    Color4B tint{255, 255, 255, 255};
};

class IconMap {
public:
    // Resolves a colour name of the theme's palette; nothing when it has none of that name.
    using Palette = std::function<std::optional<Color4B>(const std::string&)>;

    // The design-key sections, in the order the map file lists them.
    static const std::vector<std::string>& keySections();

    // Reads a map file's text. On failure answers nothing and fills error with
    // "<source>: <section>: <key>: <field>: <what>".
    static std::optional<IconMap> parse(std::string_view text, const std::string& source,
                                        const Palette& palette, std::string* error);

    // The entry of a key in a design-key section; null when it has none.
    const IconRef* find(std::string_view section, std::string_view key) const;
    // The entry drawn over a texture: its exact entry, else the longest entry that begins it.
    const IconRef* forTexture(std::string_view texture) const;
    // Every entry of a section (textures included), by key.
    const std::map<std::string, IconRef, std::less<>>* section(std::string_view name) const;

private:
    std::map<std::string, std::map<std::string, IconRef, std::less<>>, std::less<>> sections_;
};

}  // namespace engine::ui
