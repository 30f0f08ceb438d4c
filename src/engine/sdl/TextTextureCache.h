#pragma once
// Rendered text kept as textures for one renderer, so that a still label costs
// one texture draw per frame. Bounded: the least recently drawn text goes first.

#include <SDL.h>

#include <cstddef>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class TextTextureCache {
public:
    // A rendered block: its texture (null for text that renders as nothing) and pixel size.
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity = 256)
        : renderer_(renderer), fonts_(fonts), entries_(capacity) {}

    // The texture for raster, rendering it when not cached; null when nothing is drawn.
    const Entry* get(const TextRaster& raster);
    size_t size() const { return entries_.size(); }
    size_t capacity() const { return entries_.capacity(); }

private:
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    LruCache<TextRaster, Entry, TextRasterHash> entries_;
};

}  // namespace engine
