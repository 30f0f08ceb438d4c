/*
 * Serves picture textures by id and pixel size, and on a miss asks the document callback for SVG
 * text, rasterises it and uploads it to the renderer.
 */
#include "engine/sdl/SvgCache.h"

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

SDL_Texture* SvgCache::get(const std::string& id, int width, int height, const Canvas::SvgSource& document) {
    const std::string key = id + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (TexturePtr* kept = textures_.get(key)) return kept->get();
    const std::string text = document(width, height);
    SurfacePtr surface;
    // The stream reads text's own memory without copying it, so text must live until the stream is
    // closed.
    if (SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
        surface.reset(IMG_LoadSizedSVG_RW(rw, width, height));
        SDL_RWclose(rw);
    }
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        log::error("icon " + id + ": cannot be drawn: " + IMG_GetError());
    } else {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // A null texture is stored too, so a failed picture is not retried while its entry is kept.
    return textures_.put(key, std::move(texture)).get();
}

}  // namespace engine
