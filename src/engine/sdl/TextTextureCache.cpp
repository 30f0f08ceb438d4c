/*
 * Looks text up by its raster description, and on a miss renders, uploads and stores it, even when
 * no texture results, so blank text is not rendered again while its entry is kept.
 */
#include "engine/sdl/TextTextureCache.h"

namespace engine {

const TextTextureCache::Entry* TextTextureCache::get(const TextRaster& raster) {
    Entry* e = entries_.get(raster);
    if (!e) {
        Entry made;
        if (SurfacePtr s = fonts_.rasterize(raster)) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            made.width = s->w;
            made.height = s->h;
            if (made.texture) {
                SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
            }
        }
        e = &entries_.put(raster, std::move(made));
    }
    // An entry without a texture is a cache hit, but callers see null.
    return e->texture ? e : nullptr;
}

}  // namespace engine
