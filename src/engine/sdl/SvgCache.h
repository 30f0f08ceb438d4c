#pragma once
// Vector pictures rasterised once per renderer at the pixel size they are
// drawn at, kept by id and size. Bounded: the least recently drawn goes first,
// so a list scrolled through many icons does not grow without end.

#include <SDL.h>

#include <cstddef>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class SvgCache {
public:
    SvgCache(SDL_Renderer* renderer, size_t capacity = 256) : renderer_(renderer), textures_(capacity) {}

    // The texture of picture id at width x height pixels, rasterised from document when not
    // kept; null when the document cannot be read (reported once per id).
    SDL_Texture* get(const std::string& id, int width, int height, const Canvas::SvgSource& document);
    size_t size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    LruCache<std::string, TexturePtr> textures_;  // failed pictures stay as null entries
};

}  // namespace engine
