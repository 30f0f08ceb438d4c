// Reading res/theme.json. Strict: an unknown member or a mistyped value is an
// error naming its place, so a typo in the theme never silently draws wrong.

#include <set>

#include "engine/storage/Json.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

using json::Json;

// Holds the state of one parse. Checks return false after storing a message in error, and callers
// stop at the first failure. The palette must be filled before colours are read by name, and
// earlier must be set before look() meets a "like".
struct Reader {
    std::string source;
    std::unordered_map<std::string, Color4B> palette;
    const std::unordered_map<std::string, ThemeLook>* earlier = nullptr;  // entries read so far
    std::string error;

    // The result is false in every case, so a caller can record the message and leave, or clear
    // its ok flag, in one expression.
    bool fail(const std::string& where, const std::string& what) {
        error = source + ": " + where + ": " + what;
        return false;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    static std::optional<Color4B> hexColor(const std::string& s) {
        if (s.size() != 7 && s.size() != 9) return std::nullopt;
        if (s[0] != '#') return std::nullopt;
        // Alpha starts opaque, and only the nine-character form overwrites it.
        uint8_t v[4] = {0, 0, 0, 255};
        // i steps over digit pairs, with the '#' shifting them by one: "#FF8000" is read at i 0, 2
        // and 4 and gives 255, 128, 0 with alpha 255.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color4B{v[0], v[1], v[2], v[3]};
    }

    // The hex form is tried first, so a palette entry whose name is itself a valid hex colour is
    // not reached. out changes only on success.
    bool color(const Json& v, const std::string& where, Color4B& out) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (auto c = hexColor(s)) return out = *c, true;
            if (auto it = palette.find(s); it != palette.end()) return out = it->second, true;
        }
        return fail(where, "must be a colour \"#RRGGBB\", \"#RRGGBBAA\" or a palette name");
    }

    // min is shown in the message as a whole number, so a fractional minimum would be reported
    // wrongly; the callers here pass 0 or 1.
    bool number(const Json& v, const std::string& where, float& out, float min) {
        if (!v.is_number() || v.get<double>() < min)
            return fail(where, "must be a number of at least " + std::to_string(static_cast<int>(min)));
        out = v.get<float>();
        return true;
    }

    bool parsePalette(const Json& p) {
        if (!p.is_object()) return fail("palette", "must be an object");
        for (auto& [name, value] : p.items()) {
            // Palette values must be hex colours. One entry cannot name another, so the order of
            // entries does not matter.
            auto c = value.is_string() ? hexColor(value.get<std::string>()) : std::nullopt;
            if (!c) return fail("palette." + name, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            palette[name] = *c;
        }
        return true;
    }

    // Fields of a look; "like" starts from an earlier texture entry. Patterns belong to rules only.
    bool look(const Json& o, const std::string& where, bool rule, ThemeLook& out) {
        if (!o.is_object()) return fail(where, "must be an object");
        // The copy happens before the member loop, so the entry's own members override the copied
        // ones wherever "like" stands in the object. An entry is stored only after it has been
        // read, so it cannot name itself. Rules can name each texture entry of the file, because
        // they are read last.
        if (auto like = json::getString(o, "like")) {
            auto it = earlier->find(*like);
            if (it == earlier->end()) return fail(where + ".like", "names no earlier texture entry");
            out = it->second;
        }
        for (auto& [key, v] : o.items()) {
            std::string at = where + "." + key;
            bool ok = true;
            bool pattern = key == "prefix" || key == "contains" || key == "suffix";
            if (key == "like" || (rule && pattern)) {
                // Only the type is checked here: "like" was applied above, and Theme::parse picks
                // up the patterns after this returns.
                ok = v.is_string() || fail(at, "must be a text");
            } else if (key == "shape") {
                std::string s = v.is_string() ? v.get<std::string>() : "";
                if (s == "rect")
                    out.shape = ThemeLook::Shape::Rect;
                else if (s == "ellipse")
                    out.shape = ThemeLook::Shape::Ellipse;
                else
                    ok = fail(at, "must be \"rect\" or \"ellipse\"");
            } else if (key == "fill") {
                ok = color(v, at, out.fill);
                // fillBody prefers a gradient over the fill, so one inherited through "like" has
                // to go or the new fill would not show. If an entry has both members, the one
                // visited last decides.
                out.gradientTop.reset(), out.gradientBottom.reset();
            } else if (key == "gradient") {
                // Both colours are read into locals first, so a bad second colour does not leave
                // half a gradient in out.
                Color4B top, bottom;
                ok = (v.is_array() && v.size() == 2) ? color(v[0], at, top) && color(v[1], at, bottom)
                                                     : fail(at, "must be [top colour, bottom colour]");
                if (ok) out.gradientTop = top, out.gradientBottom = bottom;
            } else if (key == "border") {
                ok = color(v, at, out.border);
            } else if (key == "borderWidth") {
                ok = number(v, at, out.borderWidth, 0);
            } else if (key == "innerBorder") {
                ok = color(v, at, out.innerBorder);
            } else if (key == "innerInset") {
                ok = number(v, at, out.innerInset, 0);
            } else if (key == "radius") {
                ok = number(v, at, out.radius, 0);
            } else if (key == "text") {
                // The comma expression assigns the text and then yields true for ok.
                ok = v.is_string() ? (out.text = v.get<std::string>(), true) : fail(at, "must be a text");
            } else if (key == "textColor") {
                ok = color(v, at, out.textColor);
            } else if (key == "textSize") {
                ok = number(v, at, out.textSize, 0);
            } else if (key == "size") {
                // Both sides must be at least 1, which keeps drawLook's division by the look's
                // size away from zero.
                ok = v.is_array() && v.size() == 2 && number(v[0], at, out.size.width, 1) &&
                     number(v[1], at, out.size.height, 1);
                // number() has already stored a more exact message if a side was at fault; this
                // one covers a value that is not a pair. ok is already false, so the result of
                // fail is not needed.
                if (!ok && error.empty()) fail(at, "must be [width, height]");
            } else if (key == "nineSlice") {
                ok = v.is_boolean() ? (out.nineSlice = v.get<bool>(), true)
                                    : fail(at, "must be true or false");
            } else {
                // Pattern members outside a rule end here as well, since they are accepted only
                // when rule is true.
                ok = fail(at, "unknown member");
            }
            if (!ok) return false;
        }
        return true;
    }
};

}  // namespace

// Sections are read in a fixed order whatever their order in the file: palette first because looks
// name its colours, textures before rules because rules may copy them. Each section may be absent,
// and an empty object yields the default theme. The first error ends the parse, and the partly
// filled theme is dropped.
std::optional<Theme> Theme::parse(std::string_view text, const std::string& source, std::string* error) {
    Reader r;
    r.source = source;
    // Stores the message if the caller wants one and returns nullopt, so a failure is reported and
    // left in one statement.
    auto report = [&](const std::string& e) {
        if (error) *error = e;
        return std::nullopt;
    };
    std::string parseError;
    std::optional<Json> doc = json::parse(text, &parseError);
    if (!doc) return report(source + ": " + parseError);
    if (!doc->is_object()) return report(source + ": must be an object");
    static const std::set<std::string> kMembers = {"palette", "placeholder", "textures", "rules"};
    for (auto& [key, v] : doc->items())
        if (!kMembers.count(key)) return report(source + ": " + key + ": unknown member");

    Theme theme;
    // Points at the live map, so each texture stored by setLook below can at once be named by the
    // next entry's "like".
    r.earlier = &theme.exact_;
    if (auto* p = doc->contains("palette") ? &(*doc)["palette"] : nullptr; p && !r.parsePalette(*p))
        return report(r.error);
    // Looks hold finished colour values rather than palette names, so changing this copy later
    // would not recolour them.
    theme.palette_ = r.palette;
    if (doc->contains("placeholder")) {
        // Starts from the default placeholder, so members the file leaves out keep their default
        // values.
        ThemeLook look = theme.placeholder_;
        if (!r.look((*doc)["placeholder"], "placeholder", false, look)) return report(r.error);
        theme.placeholder_ = look;
    }
    if (doc->contains("textures")) {
        const Json& textures = (*doc)["textures"];
        if (!textures.is_object()) return report(source + ": textures: must be an object");
        for (auto& [name, v] : textures.items()) {
            ThemeLook look;
            if (!r.look(v, "textures." + name, false, look)) return report(r.error);
            theme.setLook(name, std::move(look));
        }
    }
    if (doc->contains("rules")) {
        const Json& rules = (*doc)["rules"];
        if (!rules.is_array()) return report(source + ": rules: must be an array");
        // File order is kept because the first matching rule wins, so narrow patterns belong
        // before broad ones. The index in messages counts from 0.
        for (size_t i = 0; i < rules.size(); ++i) {
            std::string where = "rules[" + std::to_string(i) + "]";
            Rule rule;
            if (!r.look(rules[i], where, true, rule.look)) return report(r.error);
            // look() has already rejected patterns that are not texts; an absent one becomes
            // empty.
            rule.prefix = json::getString(rules[i], "prefix").value_or("");
            rule.contains = json::getString(rules[i], "contains").value_or("");
            rule.suffix = json::getString(rules[i], "suffix").value_or("");
            // Without a pattern a rule would exclude no name and hide the rules after it. A
            // pattern given as an empty text counts as absent.
            if (rule.prefix.empty() && rule.contains.empty() && rule.suffix.empty())
                return report(source + ": " + where + ": needs a prefix, contains or suffix pattern");
            theme.addRule(std::move(rule));
        }
    }
    return theme;
}

}  // namespace engine::ui
