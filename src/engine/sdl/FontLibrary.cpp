/*
 * Turns a design-space style into pixel terms, then measures or renders text from them. Both paths
 * take their faces from one cache, which starts the font renderer and opens each size only when
 * first asked for. The first failure to get a face is logged and remembered, and later requests
 * then yield empty sizes and null surfaces.
 */
#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Expects a to be at most opacity, as prepare() ensures. With fill alpha 128 and outline alpha 64
// the opacity is 128, and the two become 255 and 128.
uint8_t relativeAlpha(uint8_t a, uint8_t opacity) {
    return opacity == 0 ? 0 : static_cast<uint8_t>(std::min(255, (a * 255 + opacity / 2) / opacity));
}

int toPixels(float designUnits, float scale) {
    return static_cast<int>(std::lround(designUnits * scale));
}

// The shifted seed makes the result depend on order, so equal values in swapped fields hash
// differently.
size_t mix(size_t seed, size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

uint32_t packColor(Color4B c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

// Covers the same fields as operator==; hashing anything that equality ignores would make equal
// keys miss each other.
size_t TextRasterHash::operator()(const TextRaster& k) const {
    size_t h = std::hash<std::string>()(k.text);
    h = mix(h, static_cast<size_t>(k.pixelSize));
    h = mix(h, packColor(k.color));
    h = mix(h, packColor(k.outlineColor));
    h = mix(h, static_cast<size_t>(k.outlinePx));
    h = mix(h, static_cast<size_t>(k.wrapPx));
    return mix(h, static_cast<size_t>(k.align));
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary library(findGameFont());
    return library;
}

FontLibrary::FontLibrary(std::optional<FontFile> file) : file_(std::move(file)) {}

// Faces must be closed before TTF_Quit, and the members' own destructors would run only after this
// body.
FontLibrary::~FontLibrary() {
    fonts_.clear();  // before the mapping the faces read from
    if (ttfReady_) TTF_Quit();
}

PreparedText FontLibrary::prepare(const std::string& utf8, const TextStyle& style, float scale) {
    PreparedText p;
    TextRaster& r = p.raster;
    r.text = utf8;
    // Tiny text still gets one pixel, as a face cannot be opened at size 0.
    r.pixelSize = std::max(1, toPixels(style.size, scale));
    // An outline without width or alpha is dropped entirely, so text that looks the same also has
    // the same cache key.
    if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
        r.outlinePx = std::max(1, toPixels(style.outlineWidth, scale));
        r.outlineColor = style.outlineColor;
    } else {
        r.outlineColor = {0, 0, 0, 0};
    }
    // 0 means no wrapping, so a small positive width must not round down to it: 0.4 at scale 1
    // becomes 1.
    r.wrapPx = style.wrapWidth > 0 ? std::max(1, toPixels(style.wrapWidth, scale)) : 0;
    r.align = static_cast<int>(style.hAlign);
    r.color = style.color;
    // Taken before the two alphas are rewritten below, since both are divided by it. Text without
    // an outline and with any visible alpha ends up at 255, so a fade changes only the opacity.
    p.opacity = std::max(r.color.a, r.outlinePx ? r.outlineColor.a : uint8_t{0});
    r.color.a = relativeAlpha(r.color.a, p.opacity);
    r.outlineColor.a = relativeAlpha(r.outlineColor.a, p.opacity);
    return p;
}

// The flag also makes font() return null from then on, even for sizes already open.
void FontLibrary::reportMissing(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    log::error("text: " + why + "; text will not be drawn (install fonts-wqy-microhei)");
}

// The cache keeps ownership of the face. Use the pointer before asking for another one, as adding
// a face may push an older one out.
TTF_Font* FontLibrary::font(int pixelSize, int outlinePx) {
    if (failed_) return nullptr;
    if (!file_) {
        reportMissing("no font found through fontconfig");
        return nullptr;
    }
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            reportMissing(std::string("cannot start the font renderer: ") + TTF_GetError());
            return nullptr;
        }
        // Set only after a successful start, so the destructor never quits what was not started.
        ttfReady_ = true;
    }
    // Size goes in the upper half and outline in the lower. The outline is a setting on the face
    // itself, so outlined and plain text need separate faces.
    uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | static_cast<uint32_t>(outlinePx);
    if (FontPtr* f = fonts_.get(key)) return f->get();
    // Every size reads its face from one mapping of the file; the file itself
    // serves only where it cannot be mapped.
    if (!mappingTried_) {
        // Set before the attempt, so a failed mapping is not tried again for each new size.
        mappingTried_ = true;
        mapped_ = MappedFile::open(file_->path);
        // SDL reads memory of at most INT_MAX bytes.
        if (mapped_ && mapped_->size() > static_cast<size_t>(INT_MAX)) mapped_.reset();
    }
    // At 72 dpi a point is a pixel, so the size asked for is the em height in pixels.
    FontPtr opened(mapped_ ? TTF_OpenFontIndexDPIRW(
                                 SDL_RWFromConstMem(mapped_->data(), static_cast<int>(mapped_->size())), 1,
                                 pixelSize, file_->index, 72, 72)
                           : TTF_OpenFontIndexDPI(file_->path.c_str(), pixelSize, file_->index, 72, 72));
    if (!opened) {
        reportMissing("cannot open font " + file_->path + ": " + TTF_GetError());
        return nullptr;
    }
    if (outlinePx > 0) TTF_SetFontOutline(opened.get(), outlinePx);
    return fonts_.put(key, std::move(opened)).get();
}

SurfacePtr FontLibrary::renderLines(TTF_Font* f, const std::string& text, Color4B c, int wrapPx, int align) {
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    // Faces are shared between calls and remember their alignment, so it is set each time. The
    // table follows the order of TextStyle::HAlign.
    TTF_SetFontWrappedAlign(f, kAlign[std::clamp(align, 0, 2)]);
    SDL_Color color{c.r, c.g, c.b, c.a};
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, static_cast<Uint32>(wrapPx)));
}

SDL_Point FontLibrary::measurePixels(const TextRaster& raster) {
    // Measures with the plain face and adds the outline on both sides, matching the block
    // rasterize() builds.
    TTF_Font* f = font(raster.pixelSize, 0);
    if (!f) return {0, 0};
    const int o = raster.outlinePx;
    // Empty text has no width but keeps a line's height, so an empty label does not collapse.
    if (raster.text.empty()) return {0, TTF_FontHeight(f) + 2 * o};
    if (raster.wrapPx == 0 && raster.text.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, raster.text.c_str(), &w, &h) != 0) return {0, 0};
        return {w + 2 * o, h + 2 * o};
    }
    // Where lines break is only known by rendering; remember the answer.
    TextRaster key = raster;
    // Colours do not affect where lines break, so texts differing only in colour share one entry.
    key.color = key.outlineColor = Color4B{};
    if (SDL_Point* known = sizes_.get(key)) return *known;
    SurfacePtr s = renderLines(f, raster.text, {255, 255, 255, 255}, raster.wrapPx, raster.align);
    SDL_Point size = s ? SDL_Point{s->w + 2 * o, s->h + 2 * o} : SDL_Point{0, 0};
    return sizes_.put(key, size);
}

Size FontLibrary::measure(const std::string& utf8, const TextStyle& style, float scale) {
    // Written this way round so that NaN is caught along with zero and negative scales, before the
    // division below.
    if (!(scale > 0)) scale = 1;
    SDL_Point px = measurePixels(prepare(utf8, style, scale).raster);
    return {px.x / scale, px.y / scale};
}

SurfacePtr FontLibrary::rasterize(const TextRaster& raster) {
    if (raster.text.empty()) return nullptr;
    TTF_Font* fillFont = font(raster.pixelSize, 0);
    if (!fillFont) return nullptr;
    SurfacePtr fill = renderLines(fillFont, raster.text, raster.color, raster.wrapPx, raster.align);
    const int o = raster.outlinePx;
    if (!fill || o == 0) return fill;

    TTF_Font* outlineFont = font(raster.pixelSize, o);
    if (!outlineFont) return fill;
    // Outlined glyphs are 2*o wider with the same advances, so a wrap 2*o wider breaks the same lines.
    SurfacePtr outline = renderLines(outlineFont, raster.text, raster.outlineColor,
                                     raster.wrapPx ? raster.wrapPx + 2 * o : 0, raster.align);
    // From here on, each failure falls back to the fill alone, so the text still shows without its
    // outline.
    if (!outline) return fill;
    // Large enough for the fill shifted by o: a 100 x 30 fill with o = 2 needs at least 104 x 34.
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, std::max(outline->w, fill->w + 2 * o),
                                                    std::max(outline->h, fill->h + 2 * o), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!block) return fill;
    // Copies the outline's colour and alpha unchanged; blending onto the empty block would darken
    // its soft edges. The fill is then blended over it.
    SDL_SetSurfaceBlendMode(outline.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{0, 0, outline->w, outline->h};
    SDL_BlitSurface(outline.get(), nullptr, block.get(), &at);
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    // Shifting by o on both axes centres the fill within its outline.
    at = {o, o, fill->w, fill->h};
    SDL_BlitSurface(fill.get(), nullptr, block.get(), &at);
    return block;
}

Size measureText(const std::string& utf8, const TextStyle& style, float scale) {
    return FontLibrary::shared().measure(utf8, style, scale);
}

}  // namespace engine
