/*
 * Turns texture names into something drawable and draws it. A name resolves, once per theme state,
 * to an exact look, the first matching rule, an image file or a labelled placeholder, with an icon
 * laid over it where the icon map has one. The draw methods start from that cached result: files
 * go to the canvas as images, the rest to drawWithIcon. The theme in use is a shared global,
 * loaded from theme.json on first need.
 */
#include "engine/ui/Theme.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/IconDraw.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageFile.h"

namespace engine::ui {
namespace {

// A function-local static is built on first use, so the theme can be asked for even while other
// globals are being initialised. It stays null until theme() or setTheme fills it.
std::shared_ptr<Theme>& current() {
    static std::shared_ptr<Theme> t;
    return t;
}

bool matches(const Theme::Rule& r, const std::string& name) {
    // A rule with no condition matches nothing; without this line its empty prefix and suffix
    // would match every name.
    if (r.prefix.empty() && r.contains.empty() && r.suffix.empty()) return false;
    if (!name.starts_with(r.prefix)) return false;
    if (!r.contains.empty() && name.find(r.contains) == std::string::npos) return false;
    return name.ends_with(r.suffix);
}

// "images/newnew/close.png" -> "close": what a placeholder shows.
std::string baseName(const std::string& name) {
    size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    // Only the last extension goes, so "a.b.png" gives "a.b", and a name whose only dot comes
    // first, such as ".png", is kept whole.
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// A caption "{name}" in a look stands for the base name without trailing digits, so
// one rule labels a whole family ("images/home/bed1.png" -> "bed").
void fillCaption(ThemeLook& look, const std::string& textureName) {
    size_t at = look.text.find("{name}");
    if (at == std::string::npos) return;
    // At least one character is kept, so an all-digit name like "12" becomes "1" and never an
    // empty caption.
    std::string stem = baseName(textureName);
    while (stem.size() > 1 && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
    look.text.replace(at, 6, stem);
}

ImageStyle imageStyle(const LookStyle& style) {
    ImageStyle s;
    s.tint = shade({255, 255, 255, 255}, style);
    s.blend = style.blend;
    return s;
}

// One axis of a nine-slice cut: source spans [0, a], [a, full - b], [full - b, full]
// and the target spans of the same edges, squeezed when the target is too small.
struct Spans {
    float src[4];
    float dst[4];
};

// Clamping b to what a leaves keeps the source edges in order. With a picture of 90 and insets of
// 30, a target of 150 gives edges 0, 30, 120, 150; a target of 40 squeezes the insets to 20 each
// and the middle to nothing.
Spans spans(float full, float a, float b, float target) {
    a = std::clamp(a, 0.0f, full);
    b = std::clamp(b, 0.0f, full - a);
    float squeeze = a + b > target && a + b > 0 ? target / (a + b) : 1.0f;
    return {{0, a, full - b, full}, {0, a * squeeze, target - b * squeeze, target}};
}

}  // namespace

Theme::Theme() {
    placeholder_.fill = {40, 34, 30, 160};
    placeholder_.border = {200, 120, 150, 255};
    placeholder_.borderWidth = 2;
    placeholder_.textColor = {230, 220, 200, 255};
    placeholder_.nineSlice = true;
}

void Theme::setLook(const std::string& name, ThemeLook look) {
    exact_[name] = std::move(look);
    // Any cached name might now resolve differently, including ones that had ended as
    // placeholders.
    resolved_.clear();
}

void Theme::addRule(Rule rule) {
    rules_.push_back(std::move(rule));
    resolved_.clear();
}

// Placeholder results are cached too, so drawing an unknown name every frame does not repeat its
// warning and file search. The reference is good until setLook or addRule empties the cache.
const TextureLook& Theme::resolve(const std::string& name) const {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    return resolved_.emplace(name, lookUp(name)).first->second;
}

std::optional<Color4B> Theme::paletteColor(const std::string& name) const {
    auto it = palette_.find(name);
    return it == palette_.end() ? std::nullopt : std::optional(it->second);
}

TextureLook Theme::lookUp(const std::string& name) const {
    if (name.starts_with(icons::kTexturePrefix)) {
        // "icon:<section>/<key>": the key's icon alone, or over another texture's look when a
        // "|<texture>" follows; that look stays as it is when the key has no icon.
        const size_t bar = name.find('|');
        // For "icon:home/bed|images/a.png" the bar is at 13 and the prefix takes 5, leaving the 8
        // characters "home/bed". Without a bar, npos takes the rest of the name.
        const std::string ref =
            name.substr(icons::kTexturePrefix.size(),
                        bar == std::string::npos ? bar : bar - icons::kTexturePrefix.size());
        const size_t slash = ref.find('/');
        const IconRef* icon = slash != std::string::npos && icons::available()
                                  ? icons::map().find(ref.substr(0, slash), ref.substr(slash + 1))
                                  : nullptr;
        TextureLook out;
        if (bar != std::string::npos) {
            // The part after the bar goes through the full lookup, so it may bring an icon of its
            // own, which the key's icon then replaces if there is one.
            out = lookUp(name.substr(bar + 1));
        } else {
            out.source = TextureSource::Icon;
            out.size = {100, 100};
        }
        if (icon) out.icon = *icon;
        return out;
    }
    TextureLook out = lookUpLook(name);
    if (icons::available()) {
        if (const IconRef* ref = icons::map().forTexture(name)) out.icon = *ref;
    }
    return out;
}

TextureLook Theme::lookUpLook(const std::string& name) const {
    TextureLook out;
    if (auto it = exact_.find(name); it != exact_.end()) {
        out.source = TextureSource::Exact;
        out.look = it->second;
        out.size = out.look.size;
        fillCaption(out.look, name);
        return out;
    }
    // The first matching rule wins, so narrow rules have to be added before broad ones.
    for (const Rule& r : rules_) {
        if (!matches(r, name)) continue;
        out.source = TextureSource::Rule;
        out.look = r.look;
        out.size = out.look.size;
        fillCaption(out.look, name);
        return out;
    }
    if (auto path = FileSystem::instance().fullPath(name)) {
        out.source = TextureSource::File;
        out.file = name;
        // An unreadable size becomes zero, which drawSliced takes as the sign to draw the picture
        // whole.
        out.size = pngSize(*path).value_or(Size{});
        return out;
    }
    log::warn("theme: no look for texture \"" + name + "\"; drawing a placeholder");
    out.source = TextureSource::Placeholder;
    out.look = placeholder_;
    out.look.text = baseName(name);
    out.size = out.look.size;
    return out;
}

void Theme::drawWithIcon(Canvas& canvas, const Affine& m, const TextureLook& t, const Rect& dst,
                         const LookStyle& style) const {
    // The icon takes the caption's place; an icon the set lacks leaves the look as it was.
    const IconShape* shape = t.icon ? iconShape(*t.icon) : nullptr;
    if (t.source != TextureSource::Icon) {
        if (shape && !t.look.text.empty()) {
            // The cached look is shared by later draws, so the caption is removed from a copy.
            ThemeLook bare = t.look;
            bare.text.clear();
            drawLook(canvas, m, bare, dst, style);
        } else {
            drawLook(canvas, m, t.look, dst, style);
        }
    }
    if (shape) drawIcon(canvas, m, *t.icon, *shape, iconBox(dst, t.source == TextureSource::Icon), style);
}

void Theme::draw(Canvas& canvas, const Affine& m, const std::string& name, const Rect& dst,
                 const LookStyle& style) const {
    const TextureLook& t = resolve(name);
    if (t.source != TextureSource::File) return drawWithIcon(canvas, m, t, dst, style);
    canvas.drawImage(mirrored(m, dst, style.flipX, style.flipY), t.file, dst, imageStyle(style));
    if (const IconShape* shape = t.icon ? iconShape(*t.icon) : nullptr)
        drawIcon(canvas, m, *t.icon, *shape, iconBox(dst, false), style);
}

void Theme::drawSliced(Canvas& canvas, const Affine& base, const std::string& name, const Rect& dst,
                       const CapInsets& in, const LookStyle& style) const {
    const TextureLook& t = resolve(name);
    if (t.source != TextureSource::File) {
        LookStyle sliced = style;
        sliced.nineSlice = true;
        return drawWithIcon(canvas, base, t, dst, sliced);
    }
    // The slice arithmetic needs the picture's real size, so without one the image is simply
    // stretched over dst.
    if (t.size.width <= 0 || t.size.height <= 0) return draw(canvas, base, name, dst, style);
    // The canvas stretches whole pictures only: each of the nine parts is the whole
    // picture scaled so that its part lands on the target, clipped to that target.
    Affine m = mirrored(base, dst, style.flipX, style.flipY);
    ImageStyle is = imageStyle(style);
    Spans xs = spans(t.size.width, in.left, in.right, dst.size.width);
    // The bottom inset comes first because y grows upwards in the target.
    Spans ys = spans(t.size.height, in.bottom, in.top, dst.size.height);
    for (int col = 0; col < 3; ++col) {
        float sw = xs.src[col + 1] - xs.src[col], dw = xs.dst[col + 1] - xs.dst[col];
        // Squeezed or zero insets leave empty spans; skipping them also avoids dividing by zero.
        if (sw <= 0 || dw <= 0) continue;
        float sx = dw / sw;
        for (int row = 0; row < 3; ++row) {
            float sh = ys.src[row + 1] - ys.src[row], dh = ys.dst[row + 1] - ys.dst[row];
            if (sh <= 0 || dh <= 0) continue;
            float sy = dh / sh;
            Rect part{dst.minX() + xs.dst[col], dst.minY() + ys.dst[row], dw, dh};
            // Places the scaled picture so that its slice falls on part. If source 30 to 60 of 90
            // must fill 30 to 120, the scale is 3 and the whole picture is 270 wide, starting 60
            // left of dst.
            Rect whole{part.minX() - xs.src[col] * sx, part.minY() - ys.src[row] * sy, t.size.width * sx,
                       t.size.height * sy};
            canvas.pushClip(m, part);
            canvas.drawImage(m, t.file, whole, is);
            canvas.popClip();
        }
    }
}

Theme& theme() {
    auto& t = current();
    if (!t) {
        std::string error;
        std::optional<Theme> parsed;
        if (auto text = FileSystem::instance().readText("theme.json")) {
            parsed = Theme::parse(*text, "theme.json", &error);
            if (!parsed) log::error(error);
        }
        // A missing or invalid theme.json still installs a default theme, so the file is not read
        // again and its error not logged on each call.
        t = std::make_shared<Theme>(parsed ? std::move(*parsed) : Theme());
    }
    return *t;
}

// Passing null makes the next theme() call load theme.json afresh. References from earlier theme()
// calls dangle unless someone else still owns the old theme.
void setTheme(std::shared_ptr<Theme> theme) {
    current() = std::move(theme);
}

}  // namespace engine::ui
