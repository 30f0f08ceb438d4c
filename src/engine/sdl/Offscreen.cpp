/*
 * Draws node trees into a surface in memory with SDL's software renderer and hands the result out
 * as pixels or a PNG. The constructor builds surface, renderer and canvas in that order, and the
 * canvas exists only if the others do, so ok() stands for all three. render repaints everything,
 * while renderChanges repaints only damaged areas as long as the surface still holds its own last
 * picture. The free functions set up a renderer for a single picture.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/sdl/DamageDraw.h"

namespace engine {

Color4B PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows lie end to end: in an image 4 wide, x 1 and y 2 give index 2 * 4 + 1 = 9. The cast
    // comes first so the product is computed in size_t.
    return pixels[static_cast<size_t>(y) * width + x];
}

OffscreenRenderer::OffscreenRenderer(int pixelW, int pixelH, FontLibrary& fonts) {
    if (pixelW <= 0 || pixelH <= 0) {
        log::error("offscreen: invalid size " + std::to_string(pixelW) + "x" + std::to_string(pixelH));
        return;
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        log::error(std::string("offscreen: cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), fonts);
}

// The canvas holds textures of the renderer: it goes first.
OffscreenRenderer::~OffscreenRenderer() {
    canvas_.reset();
}

void OffscreenRenderer::render(Node& root, Size design, Color4B background) {
    if (!ok()) return;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    canvas_->begin(design, surface_->w, surface_->h);
    root.visit(*canvas_, Affine::identity(), 255, Color3B{});
    SDL_RenderFlush(renderer_.get());
    // The surface now shows this root on this background, so the next renderChanges must draw the
    // whole picture, not patch over it.
    kept_ = false;
}

bool OffscreenRenderer::renderChanges(const Damage& damage) {
    if (!ok()) return false;
    const Size design = director().visibleSize();
    canvas_->begin(design, surface_->w, surface_->h);
    // Left without areas, the part stands for the whole picture, as on the first call or after
    // render.
    FramePart part;
    if (kept_) {
        part = framePart(damage, *canvas_, surface_->w, surface_->h);
        // Nothing changed, so the surface and kept_ stay as they are for the next call.
        if (part.nothing) return false;
    }
    if (!part.areas.empty()) ++partialFrames_;
    drawScenePart(renderer_.get(), *canvas_, design, surface_->w, surface_->h, part);
    SDL_RenderFlush(renderer_.get());
    kept_ = true;
    return true;
}

PixelImage OffscreenRenderer::pixels() const {
    PixelImage image;
    if (!ok()) return image;
    image.width = surface_->w;
    image.height = surface_->h;
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    SDL_LockSurface(surface_.get());
    for (int y = 0; y < image.height; ++y) {
        // The pitch is a row's length in bytes and may exceed width * 4, so each row start is
        // found in bytes before the cast to pixels.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                      static_cast<ptrdiff_t>(y) * surface_->pitch);
        for (int x = 0; x < image.width; ++x) {
            uint32_t p = row[x];  // ARGB8888
            // The casts keep the low byte of each shift: 0xFF204060 becomes red 0x20, green 0x40,
            // blue 0x60 and alpha 0xFF.
            image.pixels.push_back({static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                    static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
        }
    }
    SDL_UnlockSurface(surface_.get());
    return image;
}

bool OffscreenRenderer::savePng(const std::string& path) const {
    if (!ok()) return false;
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        log::error("offscreen: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<PixelImage> renderToPixels(Node& root, Size design, int pixelW, int pixelH) {
    OffscreenRenderer r(pixelW, pixelH);
    if (!r.ok()) return std::nullopt;
    r.render(root, design);
    return r.pixels();
}

bool renderToPng(Node& root, Size design, int pixelW, int pixelH, const std::string& path) {
    OffscreenRenderer r(pixelW, pixelH);
    if (!r.ok()) return false;
    r.render(root, design);
    return r.savePng(path);
}

bool renderSceneToPng(int pixelW, int pixelH, const std::string& path) {
    // Checked before any surface is made, since renderToPng takes the root by reference.
    Node* scene = director().runningScene();
    if (!scene) {
        log::error("offscreen: no running scene to render");
        return false;
    }
    return renderToPng(*scene, director().visibleSize(), pixelW, pixelH, path);
}

}  // namespace engine
