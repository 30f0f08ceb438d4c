#pragma once
// The game's text rasterizer: opens the one font at every pixel size asked
// for, measures text and renders it (with outline and wrapping) to surfaces.
// Works without a window, so layouts can be measured headless.

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/MappedFile.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// One block of text as rendered, in pixels. Colours carry their alpha relative
// to the block's opacity, so that fading text reuses the same raster.
struct TextRaster {
    std::string text;
    int pixelSize = 0;
    Color4B color;
    Color4B outlineColor;
    int outlinePx = 0;
    int wrapPx = 0;  // 0: break only at newlines
    int align = 0;   // line alignment inside a wrapped block: 0 left, 1 centre, 2 right
    bool operator==(const TextRaster&) const = default;
};

// Hash for caches keyed by TextRaster.
struct TextRasterHash {
    size_t operator()(const TextRaster& k) const;
};

// A style turned into pixel terms at a given design-to-pixel scale, plus the
// opacity to draw the raster with.
struct PreparedText {
    TextRaster raster;
    uint8_t opacity = 255;
};

class FontLibrary {
public:
    // The library over the font fontconfig finds; shared by every canvas.
    static FontLibrary& shared();

    // A library over the given font file; nothing means there is no font, and
    // text then measures as empty and draws nothing (reported once).
    explicit FontLibrary(std::optional<FontFile> file);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file in use, if any.
    const std::optional<FontFile>& file() const { return file_; }

    // Pixel terms of utf8 drawn with style at scale pixels per design unit.
    static PreparedText prepare(const std::string& utf8, const TextStyle& style, float scale);

    // Size of the rendered block in pixels, outline included; {0, 0} without a font.
    SDL_Point measurePixels(const TextRaster& raster);
    // Size in design units of utf8 drawn with style at the given scale.
    Size measure(const std::string& utf8, const TextStyle& style, float scale = 1);
    // The rendered block (ARGB, outline behind the fill); null for empty text or no font.
    SurfacePtr rasterize(const TextRaster& raster);

private:
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    TTF_Font* font(int pixelSize, int outlinePx);
    SurfacePtr renderLines(TTF_Font* font, const std::string& text, Color4B color, int wrapPx, int align);
    void reportMissing(const std::string& why);

    std::optional<FontFile> file_;
    std::unique_ptr<MappedFile> mapped_;  // the font file's bytes, shared by every size
    bool mappingTried_ = false;
    bool ttfReady_ = false;
    bool failed_ = false;
    LruCache<uint64_t, FontPtr> fonts_{24};
    LruCache<TextRaster, SDL_Point, TextRasterHash> sizes_{512};
};

// Size in design units of utf8 in style, measured with the shared font at
// the given scale; usable without a window.
Size measureText(const std::string& utf8, const TextStyle& style, float scale = 1);

}  // namespace engine
