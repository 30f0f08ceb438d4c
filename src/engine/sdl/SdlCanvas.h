#pragma once
// The canvas over an SDL renderer. Every shape is turned into triangles in
// pixel space (node transform, then the design-to-pixel mapping), so rotated,
// scaled and skewed nodes draw exactly; text is rendered at its pixel size and
// cached as textures; images are cached by path.

#include <SDL.h>

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/Spans.h"
#include "engine/sdl/SvgCache.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/sdl/ViewMapping.h"

namespace engine {

class SdlCanvas : public Canvas {
public:
    // Draws on renderer (which must outlive the canvas) with text from fonts.
    explicit SdlCanvas(SDL_Renderer* renderer, FontLibrary& fonts = FontLibrary::shared(),
                       size_t textCacheSize = 256);

    // Starts a frame: design space fits into pixelW x pixelH (see ViewMapping); clip set to
    // the design's pixels, and to area (pixels) within them when the frame draws only part of
    // the picture again.
    void begin(Size design, int pixelW, int pixelH, const SDL_Rect* area = nullptr);
    // The pixels covering a design-space rectangle, grown by margin pixels on each side.
    SDL_Rect pixelArea(const Rect& design, int margin) const;
    // The design-space rectangle covering some pixels.
    Rect designArea(const SDL_Rect& pixels) const;
    const ViewMapping& mapping() const { return view_; }
    // Rendered text blocks currently kept.
    size_t cachedTextCount() const { return texts_.size(); }

    Size designSize() const override { return view_.design; }
    void fillRect(const Affine& m, const Rect& r, Color4B c) override;
    void strokeRect(const Affine& m, const Rect& r, Color4B c, float width) override;
    void fillRoundedRect(const Affine& m, const Rect& r, float radius, Color4B c) override;
    void strokeRoundedRect(const Affine& m, const Rect& r, float radius, Color4B c, float width) override;
    void fillEllipse(const Affine& m, const Rect& r, Color4B c) override;
    void drawLine(const Affine& m, Vec2 a, Vec2 b, Color4B c, float width) override;
    void drawImage(const Affine& m, const std::string& path, const Rect& dst,
                   const ImageStyle& style) override;
    void drawSvg(const Affine& m, const std::string& id, const SvgSource& document, const Rect& dst,
                 const ImageStyle& style) override;
    void drawText(const Affine& m, const std::string& utf8, const Rect& box, const TextStyle& style) override;
    Size measureText(const std::string& utf8, const TextStyle& style) override;
    void pushClip(const Affine& m, const Rect& r) override;
    void popClip() override;

private:
    struct Corner {
        Vec2 local;
        SDL_FPoint uv;
    };

    Affine toPixel(const Affine& m) const { return view_.designToPixel() * m; }
    // Pixels spanned by one local unit under P (geometric mean of the two axes).
    static float pixelsPerUnit(const Affine& P);
    bool clippedOut() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }
    void vertex(Vec2 pixel, Color4B c, SDL_FPoint uv = {0, 0});
    void fan(const Affine& P, const std::vector<Vec2>& outline, Color4B c);
    void ring(const Affine& P, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color4B c);
    void texturedQuad(const Affine& P, const Corner (&corners)[4], SDL_Texture* texture, Color4B c);
    // Draws texture over the local rectangle r, upright transforms as a plain copy.
    void drawTexture(const Affine& P, const Rect& r, SDL_Texture* texture, Color4B c, bool flipX, bool flipY);
    // Opaque shapes are drawn without blending: the software renderer then fills
    // directly instead of through a temporary surface per triangle.
    void shapeBlend(Color4B c);
    // Fills the upright rounded rectangle (or the ring between it and inner) as pixel rows.
    void fillSpans(const PixelRoundRect& outer, const PixelRoundRect* inner, Color4B c);
    void submit(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    ViewMapping view_;
    ImageCache images_;
    SvgCache svgs_;
    TextTextureCache texts_;
    std::vector<SDL_Rect> clips_;
    SDL_BlendMode drawBlend_ = SDL_BLENDMODE_BLEND;
    // Scratch buffers reused by every draw call.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> outer_, inner_;
    std::vector<SDL_Rect> spans_;
};

}  // namespace engine
