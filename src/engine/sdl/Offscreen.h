#pragma once
// Drawing node trees with no display: the software renderer on an in-memory
// surface. Used by tests (pixel checks), screenshots and the frame benchmark.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Dirty.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class Node;

// A copy of rendered pixels, row by row from the top.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<Color4B> pixels;

    // The pixel at column x, row y (0 at the top); transparent black outside the image.
    Color4B at(int x, int y) const;
};

class OffscreenRenderer {
public:
    // A pixelW x pixelH surface; ok() is false when SDL could not make it.
    OffscreenRenderer(int pixelW, int pixelH, FontLibrary& fonts = FontLibrary::shared());
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return canvas_ != nullptr; }
    // Clears to background and draws root as a scene root, design filling the surface.
    void render(Node& root, Size design, Color4B background = {0, 0, 0, 255});
    // Draws the director's running scene at its visible size as the window does: the whole
    // picture on the first call, then only what damage says changed over the picture kept
    // from the call before. Answers whether anything was drawn.
    bool renderChanges(const Damage& damage);
    // Frames renderChanges drew only in part.
    int partialFrames() const { return partialFrames_; }
    PixelImage pixels() const;
    // Writes the surface as a PNG; false (and one console line) on failure.
    bool savePng(const std::string& path) const;
    // The canvas, for drawing by hand between renders or measuring at this scale.
    SdlCanvas& canvas() { return *canvas_; }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    bool kept_ = false;  // the surface holds a picture renderChanges drew
    int partialFrames_ = 0;
};

// Renders root once; nothing when no surface could be made.
std::optional<PixelImage> renderToPixels(Node& root, Size design, int pixelW, int pixelH);
// Renders root once to a PNG file.
bool renderToPng(Node& root, Size design, int pixelW, int pixelH, const std::string& path);
// Renders the director's running scene at its visible size; false without a scene.
bool renderSceneToPng(int pixelW, int pixelH, const std::string& path);

}  // namespace engine
