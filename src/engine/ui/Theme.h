#pragma once
// The theme: how every texture name a layout uses is drawn. The game ships no
// art, so res/theme.json maps names to drawn looks; a name is resolved by its
// exact entry, then by the first rule whose patterns it matches (families of
// textures share a look), then by a picture file of that name, and finally as
// a labelled placeholder that is reported once. Where the icon map gives a
// texture an icon, the icon is drawn over the look in place of its caption;
// "icon:<section>/<key>" names draw a design key's icon alone.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/ui/IconMap.h"
#include "engine/ui/ThemeLook.h"

namespace engine::ui {

// Where a texture name's drawing came from.
enum class TextureSource { Exact, Rule, File, Placeholder, Icon };

// A resolved texture name: a drawn look, or a picture file to draw as it is.
struct TextureLook {
    TextureSource source = TextureSource::Placeholder;
    ThemeLook look;    // for every source but File
    std::string file;  // File: the name the canvas loads it by
    Size size;         // the texture's own size; zero when a file's size is unknown
    // The icon drawn over the look (alone for the Icon source); none without the set.
    std::optional<IconRef> icon;
};

// Edge widths of a picture that keep their size when it is stretched (nine-slice).
struct CapInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class Theme {
public:
    // A family rule: every pattern given must match the name.
    struct Rule {
        std::string prefix, contains, suffix;
        ThemeLook look;
    };

    Theme();
    // Reads a theme file's text. On failure answers nothing and fills error with the
    // source name and the member at fault, e.g. "theme.json: textures.a.png: fill: ...".
    static std::optional<Theme> parse(std::string_view text, const std::string& source, std::string* error);

    // Adds or replaces the look of one exact name.
    void setLook(const std::string& name, ThemeLook look);
    // Adds a rule after the existing ones.
    void addRule(Rule rule);
    // The look drawn for names nothing else covers (its text becomes the file's base name).
    void setPlaceholder(ThemeLook look) { placeholder_ = std::move(look); }

    // Resolves a name once and keeps the answer; a placeholder writes one console line per name.
    const TextureLook& resolve(const std::string& name) const;
    // A colour of the theme's palette by name.
    std::optional<Color4B> paletteColor(const std::string& name) const;
    // Forgets every resolved name, so the next draws ask the icon map again.
    void forgetResolved() { resolved_.clear(); }
    // The texture's own size, zero when unknown.
    Size naturalSize(const std::string& name) const { return resolve(name).size; }

    // Draws the texture stretched over dst in the node space of m.
    void draw(Canvas& canvas, const Affine& m, const std::string& name, const Rect& dst,
              const LookStyle& style) const;
    // Draws it as a nine-slice picture: picture files are cut at the insets (given in
    // the file's pixels); drawn looks keep their corners, which is the same thing.
    void drawSliced(Canvas& canvas, const Affine& m, const std::string& name, const Rect& dst,
                    const CapInsets& insets, const LookStyle& style) const;

private:
    TextureLook lookUp(const std::string& name) const;
    TextureLook lookUpLook(const std::string& name) const;
    // Draws a look and, when the set has it, its icon over it.
    void drawWithIcon(Canvas& canvas, const Affine& m, const TextureLook& t, const Rect& dst,
                      const LookStyle& style) const;

    std::unordered_map<std::string, ThemeLook> exact_;
    std::vector<Rule> rules_;
    ThemeLook placeholder_;
    std::unordered_map<std::string, Color4B> palette_;
    mutable std::unordered_map<std::string, TextureLook> resolved_;
};

// The process-wide theme, read from "theme.json" below the search roots on first
// use; a missing or broken file is reported and leaves every name a placeholder.
Theme& theme();
// Installs a theme (tests); null makes the next theme() read the file again.
void setTheme(std::shared_ptr<Theme> theme);

}  // namespace engine::ui
