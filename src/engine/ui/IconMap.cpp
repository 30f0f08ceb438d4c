/*
 * Reads the icon map's JSON into sorted sections and answers lookups in them. parse() reads the
 * tints first, because entries refer to them by family, then checks the entries one by one through
 * Reader; the first error ends it and no partial map is returned. The lookups hand out pointers
 * into the map's own storage, so these must not be used after the map is gone.
 */
#include "engine/ui/IconMap.h"

#include <algorithm>

#include "engine/storage/Json.h"

namespace engine::ui {
namespace {

using json::Json;

std::optional<Color4B> hexColor(const std::string& s) {
    // Only the full seven-character form passes; a short form such as #FFF is refused here.
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    uint8_t v[3];
    for (int i = 0; i < 3; ++i) {
        unsigned value = 0;
        for (char c : s.substr(1 + i * 2, 2)) {
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return std::nullopt;
            // Two digits build one channel: "1f" gives 1 * 16 + 15 = 31, and "ff" gives 255, the
            // largest value possible, so the cast below loses nothing.
            value = value * 16 + static_cast<unsigned>(d);
        }
        v[i] = static_cast<uint8_t>(value);
    }
    return Color4B{v[0], v[1], v[2], 255};
}

// The state of one parse: the family colours read so far and the error text. The palette is held
// by reference, so a Reader must not outlive the palette passed to parse().
struct Reader {
    std::string source;
    const IconMap::Palette& palette;
    std::map<std::string, Color4B> tints;
    std::string error;

    // Answers false so that a check can record its message and leave in one statement.
    bool fail(const std::string& where, const std::string& what) {
        error = source + ": " + where + ": " + what;
        return false;
    }

    std::optional<Color4B> colour(const Json& v) {
        if (!v.is_string()) return std::nullopt;
        const std::string s = v.get<std::string>();
        if (auto c = hexColor(s)) return c;
        // Text that is not a hex colour is tried as a palette name. The palette may be an empty
        // function, and then only hex colours resolve.
        return palette ? palette(s) : std::nullopt;
    }

    bool readTints(const Json& o) {
        if (!o.is_object()) return fail("tints", "must be an object");
        for (auto& [family, v] : o.items()) {
            auto c = colour(v);
            if (!c) return fail("tints: " + family, "must be \"#RRGGBB\" or a palette name of the theme");
            tints[family] = *c;
        }
        return true;
    }

    bool readEntry(const std::string& where, const Json& o, IconRef& out) {
        if (!o.is_object()) return fail(where, "must be an object");
        for (auto& [field, v] : o.items()) {
            // Refusing unknown fields makes a misspelt name an error instead of a setting silently
            // ignored.
            if (field != "icon" && field != "family" && field != "tint")
                return fail(where + ": " + field, "unknown field (icon, family or tint)");
        }
        auto icon = json::getString(o, "icon");
        if (!icon || icon->empty()) return fail(where + ": icon", "must be the name of an icon in the set");
        out.icon = *icon;
        const bool hasFamily = o.contains("family"), hasTint = o.contains("tint");
        // The two flags are equal when both fields are present and when neither is, so one test
        // refuses both cases.
        if (hasFamily == hasTint) return fail(where + ": family", "give either a family or a tint");
        if (hasFamily) {
            auto family = json::getString(o, "family");
            if (!family) return fail(where + ": family", "must be a string");
            auto it = tints.find(*family);
            if (it == tints.end()) return fail(where + ": family", "names no entry of tints");
            // The family's colour is copied into the entry, so the tints are not needed once
            // parsing ends.
            out.tint = it->second;
        } else {
            auto c = colour(o["tint"]);
            if (!c) return fail(where + ": tint", "must be \"#RRGGBB\" or a palette name of the theme");
            out.tint = *c;
        }
        return true;
    }
};

}  // namespace

const std::vector<std::string>& IconMap::keySections() {
    static const std::vector<std::string> names{"items",  "buildings",   "monsters",
                                                "places", "professions", "gauges", "tabs"};
    return names;
}

std::optional<IconMap> IconMap::parse(std::string_view text, const std::string& source,
                                      const Palette& palette, std::string* error) {
    Reader r{source, palette, {}, {}};
    // Copies the message out if the caller wants it. The failing returns below use the comma
    // operator: done() runs first, then std::nullopt is returned.
    auto done = [&](bool ok) -> bool {
        if (!ok && error) *error = r.error;
        return ok;
    };
    std::string why;
    auto doc = json::parse(text, &why);
    if (!doc) return done(r.fail("file", "not JSON: " + why)), std::nullopt;
    if (!doc->is_object()) return done(r.fail("file", "must be an object of sections")), std::nullopt;
    // Done ahead of the loop so that "tints" may stand anywhere in the file, even after the
    // sections that use it.
    if (doc->contains("tints") && !r.readTints((*doc)["tints"])) return done(false), std::nullopt;

    IconMap map;
    for (auto& [name, section] : doc->items()) {
        if (name == "tints") continue;
        const auto& known = keySections();
        // "textures" is accepted here but is not in keySections(), as its keys are texture names
        // matched by forTexture().
        if (name != "textures" && std::find(known.begin(), known.end(), name) == known.end())
            return done(r.fail(name, "unknown section")), std::nullopt;
        if (!section.is_object()) return done(r.fail(name, "must be an object")), std::nullopt;
        // The section is created even when it has no entries, so section() then answers an empty
        // map and not null.
        auto& entries = map.sections_[name];
        for (auto& [key, entry] : section.items()) {
            if (!r.readEntry(name + ": " + key, entry, entries[key])) return done(false), std::nullopt;
        }
    }
    return map;
}

const std::map<std::string, IconRef, std::less<>>* IconMap::section(std::string_view name) const {
    auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

const IconRef* IconMap::find(std::string_view section, std::string_view key) const {
    const auto* entries = this->section(section);
    if (!entries) return nullptr;
    auto it = entries->find(key);
    return it == entries->end() ? nullptr : &it->second;
}

const IconRef* IconMap::forTexture(std::string_view texture) const {
    const auto* entries = section("textures");
    if (!entries || texture.empty()) return nullptr;
    if (auto it = entries->find(texture); it != entries->end()) return &it->second;
    // The longest prefix sorts last among the keys that begin the name, all of which sort
    // at or before it: walk back from the name's place.
    const IconRef* best = nullptr;
    size_t bestLength = 0;
    // For "ui/btn_red" with keys "ui/", "ui/btn" and "ui/btn_blue", the walk starts at
    // "ui/btn_blue", which is no prefix, takes "ui/btn" with length 6, and then passes over the
    // shorter "ui/".
    for (auto it = entries->upper_bound(texture); it != entries->begin();) {
        --it;
        const std::string& key = it->first;
        // Keys are sorted, so once the first character differs no earlier key can begin the name.
        // An empty key also stops the walk and therefore never matches.
        if (key.empty() || key[0] != texture[0]) break;
        if (texture.starts_with(key) && key.size() > bestLength) {
            best = &it->second;
            bestLength = key.size();
        }
    }
    return best;
}

}  // namespace engine::ui
