/*
 * Turns each draw call into SDL rendering by composing the node's transform with the
 * design-to-pixel mapping that begin sets up, so begin has to run before a frame's drawing.
 * Without rotation or skew, shapes become whole-pixel rectangles or rows and pictures become plain
 * copies. Otherwise vertices and indices are gathered in shared buffers and sent by submit, which
 * empties them for the next shape. Images, SVGs and text come from caches as textures and meet in
 * drawTexture, apart from unscaled text, which is copied directly. A stack of pixel clips, with
 * the design's own area at the bottom, limits everything and lets calls under an empty clip return
 * early.
 */
#include "engine/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/Tessellate.h"

namespace engine {
namespace {

// Whole pixels covering a pixel-space rectangle, grown by margin on each side.
SDL_Rect outwardPixels(const Rect& px, int margin) {
    // Floor and ceil make sure partly covered pixels are included: 10.2 to 20.5 with margin 1
    // gives 9 to 22, a width of 13.
    const int x0 = static_cast<int>(std::floor(px.minX())) - margin;
    const int y0 = static_cast<int>(std::floor(px.minY())) - margin;
    const int x1 = static_cast<int>(std::ceil(px.maxX())) + margin;
    const int y1 = static_cast<int>(std::ceil(px.maxY())) + margin;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Appends without clearing, so callers empty the buffer first. The fixed corner order lets ring
// pair each outer corner with the inner one at the same index.
void rectOutline(const Rect& r, std::vector<Vec2>& out) {
    out.push_back({r.minX(), r.minY()});
    out.push_back({r.maxX(), r.minY()});
    out.push_back({r.maxX(), r.maxY()});
    out.push_back({r.minX(), r.maxY()});
}

// No rotation or skew: rectangles stay rectangles in pixels.
bool upright(const Affine& P) {
    // Compared exactly with zero, so even a tiny rotation takes the triangle path. Mirrored or
    // unevenly scaled transforms still count as upright.
    return P.b == 0 && P.c == 0;
}

// Pixel rectangle of local r under an upright P, edges rounded to whole pixels
// the way triangle edges sample pixel centres.
SDL_Rect pixelRect(const Affine& P, const Rect& r) {
    // Rectangles sharing an edge round it to the same pixel, so they neither gap nor overlap. The
    // min and max are needed because design y runs opposite to pixel y and a node may be mirrored.
    // Edges at 10.4 and 20.6 become 10 and 21.
    Vec2 a = P.apply({r.minX(), r.minY()}), b = P.apply({r.maxX(), r.maxY()});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))),
        x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))),
        y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Local r with corner radius under an upright P, in pixels.
PixelRoundRect pixelShape(const Affine& P, const Rect& r, float radius) {
    Vec2 a = P.apply({r.minX(), r.minY()}), b = P.apply({r.maxX(), r.maxY()});
    // The radius is limited to half the shorter side in local units, then scaled per axis: a 40 by
    // 20 rectangle with radius 15 gets 10, which is 20 pixels at scale 2. Edges stay fractional
    // here, unlike in pixelRect.
    float rad = std::clamp(radius, 0.0f, std::min(r.size.width, r.size.height) / 2);
    return {std::min(a.x, b.x), std::min(a.y, b.y),  std::max(a.x, b.x),
            std::max(a.y, b.y), rad * std::abs(P.a), rad * std::abs(P.d)};
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontLibrary& fonts, size_t textCacheSize)
    : renderer_(renderer),
      fonts_(fonts),
      images_(renderer),
      svgs_(renderer),
      texts_(renderer, fonts, textCacheSize) {}

void SdlCanvas::begin(Size design, int pixelW, int pixelH, const SDL_Rect* area) {
    view_ = ViewMapping::fit(design, pixelW, pixelH);
    // Clips left over from the previous frame are dropped, so an unmatched push cannot carry into
    // this one.
    clips_.clear();
    // Nothing is drawn on the bands beside or below the design: they stay plain.
    SDL_Rect clip =
        outwardPixels(worldBox(view_.designToPixel(), Rect{0, 0, design.width, design.height}), 0);
    const SDL_Rect window{0, 0, pixelW, pixelH};
    // An explicit empty rectangle stands for "no overlap"; clippedOut recognises it by its zero
    // size.
    if (!SDL_IntersectRect(&clip, &window, &clip)) clip = {0, 0, 0, 0};
    if (area && !SDL_IntersectRect(&clip, area, &clip)) clip = {0, 0, 0, 0};
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    // The renderer is set unconditionally so that drawBlend_ matches it again; shapeBlend skips
    // its call on the strength of that match.
    drawBlend_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend_);
}

SDL_Rect SdlCanvas::pixelArea(const Rect& design, int margin) const {
    return outwardPixels(worldBox(view_.designToPixel(), design), margin);
}

Rect SdlCanvas::designArea(const SDL_Rect& px) const {
    // Undoes the mapping used by pixelArea. As that one rounds outward, going to pixels and back
    // gives an area at least as large as the one started from, give or take float rounding.
    return worldBox(view_.designToPixel().inverse(),
                    Rect{static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w),
                         static_cast<float>(px.h)});
}

void SdlCanvas::shapeBlend(Color4B c) {
    SDL_BlendMode mode = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != drawBlend_) SDL_SetRenderDrawBlendMode(renderer_, drawBlend_ = mode);
}

float SdlCanvas::pixelsPerUnit(const Affine& P) {
    // The root of the determinant's size, which rotation and mirroring leave unchanged: axes
    // scaled by 2 and -8 give 4.
    return std::sqrt(std::abs(P.a * P.d - P.b * P.c));
}

void SdlCanvas::vertex(Vec2 p, Color4B c, SDL_FPoint uv) {
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, c.a}, uv});
}

void SdlCanvas::submit(SDL_Texture* texture) {
    // Untextured shapes take their blend mode from the first vertex, which is enough because each
    // shape uses a single colour. A texture carries its own blend mode, set by the caller.
    if (!texture && !vertices_.empty()) {
        const SDL_Color& c = vertices_.front().color;
        shapeBlend({c.r, c.g, c.b, c.a});
    }
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    // Callers number their indices from 0, so both buffers must be empty before the next shape
    // starts.
    vertices_.clear();
    indices_.clear();
}

void SdlCanvas::fan(const Affine& P, const std::vector<Vec2>& outline, Color4B c) {
    if (outline.size() < 3) return;
    // The fan spreads from the average of the points, which fits convex outlines such as rounded
    // rectangles and ellipses.
    Vec2 centre;
    for (Vec2 p : outline) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(outline.size()));
    vertex(P.apply(centre), c);
    for (Vec2 p : outline) vertex(P.apply(p), c);
    const int n = static_cast<int>(outline.size());
    // Vertex 0 is the centre and the modulo closes the loop: with four points the last triangle is
    // 0, 4, 1.
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    submit(nullptr);
}

void SdlCanvas::ring(const Affine& P, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
                     Color4B c) {
    const int n = static_cast<int>(outer.size());
    // Both outlines need the same number of points in the same order, since point i of one is
    // joined to point i of the other; unequal counts draw nothing.
    if (n < 3 || inner.size() != outer.size()) return;
    for (Vec2 p : outer) vertex(P.apply(p), c);
    for (Vec2 p : inner) vertex(P.apply(p), c);
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        // Inner points follow the outer ones, so inner point i sits at n + i. With n = 4, the last
        // side joins 3, 0, 4 and 3, 4, 7.
        indices_.insert(indices_.end(), {i, j, n + j, i, n + j, n + i});
    }
    submit(nullptr);
}

void SdlCanvas::texturedQuad(const Affine& P, const Corner (&corners)[4], SDL_Texture* texture, Color4B c) {
    for (const Corner& k : corners) vertex(P.apply(k.local), c, k.uv);
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    submit(texture);
}

void SdlCanvas::fillSpans(const PixelRoundRect& outer, const PixelRoundRect* inner, Color4B c) {
    spans_.clear();
    // A null inner shape gives a solid fill. The rows are collected first so that one SDL call
    // draws them all.
    appendSpans(outer, inner, spans_);
    if (spans_.empty()) return;
    shapeBlend(c);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

void SdlCanvas::drawTexture(const Affine& P, const Rect& r, SDL_Texture* texture, Color4B c, bool flipX,
                            bool flipY) {
    if (upright(P)) {
        // Asking for flipX on a node already mirrored in x cancels out, hence the comparisons
        // below. An unmirrored node has a negative P.d, so it needs no vertical flip.
        SDL_Rect px = pixelRect(P, r);
        if (px.w <= 0 || px.h <= 0) return;
        // A negative axis in P mirrors the picture; design y already runs opposite to pixel y.
        int flip =
            ((flipX != (P.a < 0)) ? SDL_FLIP_HORIZONTAL : 0) | ((flipY != (P.d > 0)) ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyEx(renderer_, texture, nullptr, &px, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
    float v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;  // v0: the picture's top row
    // Design y grows upwards, so the picture's top row belongs to maxY. The corners go round the
    // edge, as the two triangles in texturedQuad expect.
    const Corner corners[4] = {{{r.minX(), r.maxY()}, {u0, v0}},
                               {{r.maxX(), r.maxY()}, {u1, v0}},
                               {{r.maxX(), r.minY()}, {u1, v1}},
                               {{r.minX(), r.minY()}, {u0, v1}}};
    // Colour and alpha settings stay on a texture after an upright draw. Here the tint travels in
    // the vertices, so they are reset to keep it from being multiplied by an old one.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    texturedQuad(P, corners, texture, c);
}

void SdlCanvas::fillRect(const Affine& m, const Rect& r, Color4B c) {
    if (c.a == 0 || clippedOut()) return;
    Affine P = toPixel(m);
    if (upright(P)) {
        SDL_Rect px = pixelRect(P, r);
        // Thin rectangles can round away altogether: edges at 10.1 and 10.4 both become 10.
        if (px.w <= 0 || px.h <= 0) return;
        shapeBlend(c);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &px);
        return;
    }
    vertex(P.apply({r.minX(), r.minY()}), c);
    vertex(P.apply({r.maxX(), r.minY()}), c);
    vertex(P.apply({r.maxX(), r.maxY()}), c);
    vertex(P.apply({r.minX(), r.maxY()}), c);
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    submit(nullptr);
}

void SdlCanvas::strokeRect(const Affine& m, const Rect& r, Color4B c, float width) {
    // Written as a negated test so that a NaN width is rejected too. Further down, a stroke that
    // leaves no hole becomes a fill: width 10 on a 100 by 20 rectangle covers it completely.
    if (c.a == 0 || !(width > 0) || clippedOut()) return;
    // The stroke lies inside the rectangle, so a frame never spills past its node.
    if (2 * width >= std::min(r.size.width, r.size.height)) return fillRect(m, r, c);
    Affine P = toPixel(m);
    if (upright(P)) {
        PixelRoundRect inner = pixelShape(P, insetRect(r, width), 0);
        return fillSpans(pixelShape(P, r, 0), &inner, c);
    }
    outer_.clear();
    inner_.clear();
    rectOutline(r, outer_);
    rectOutline(insetRect(r, width), inner_);
    ring(P, outer_, inner_, c);
}

void SdlCanvas::fillRoundedRect(const Affine& m, const Rect& r, float radius, Color4B c) {
    if (c.a == 0 || clippedOut()) return;
    if (!(radius > 0)) return fillRect(m, r, c);
    Affine P = toPixel(m);
    if (upright(P)) return fillSpans(pixelShape(P, r, radius), nullptr, c);
    outer_.clear();
    // The segment count follows the radius in pixels rather than local units, so it suits the size
    // at which the node appears.
    roundedRectOutline(r, radius, arcSegments(radius * pixelsPerUnit(P)), outer_);
    fan(P, outer_, c);
}

void SdlCanvas::strokeRoundedRect(const Affine& m, const Rect& r, float radius, Color4B c, float width) {
    if (c.a == 0 || !(width > 0) || clippedOut()) return;
    if (2 * width >= std::min(r.size.width, r.size.height)) return fillRoundedRect(m, r, radius, c);
    Affine P = toPixel(m);
    if (upright(P)) {
        // Taking the width off the radius keeps the band even round the corners: radius 12 with
        // width 4 leaves 8 inside. When the width exceeds the radius, the inner corners are
        // square.
        PixelRoundRect inner = pixelShape(P, insetRect(r, width), std::max(0.0f, radius - width));
        return fillSpans(pixelShape(P, r, radius), &inner, c);
    }
    // One count, taken from the outer radius, serves both outlines so that their points pair up in
    // ring.
    int segments = arcSegments(radius * pixelsPerUnit(P));
    outer_.clear();
    inner_.clear();
    roundedRectOutline(r, radius, segments, outer_);
    roundedRectOutline(insetRect(r, width), std::max(0.0f, radius - width), segments, inner_);
    ring(P, outer_, inner_, c);
}

void SdlCanvas::fillEllipse(const Affine& m, const Rect& r, Color4B c) {
    if (c.a == 0 || clippedOut()) return;
    Affine P = toPixel(m);
    if (upright(P)) {
        PixelRoundRect shape = pixelShape(P, r, 0);
        // The radii are set per axis after the call, since pixelShape limits a radius by the
        // shorter side. A 60 by 40 pixel box gets 30 and 20.
        shape.rx = (shape.right - shape.left) / 2;
        shape.ry = (shape.bottom - shape.top) / 2;
        return fillSpans(shape, nullptr, c);
    }
    float radiusPx = std::max(r.size.width, r.size.height) / 2 * pixelsPerUnit(P);
    outer_.clear();
    // A whole ellipse gets four times the segments of one rounded corner with its longer half-axis
    // as radius.
    ellipseOutline(r, 4 * arcSegments(radiusPx), outer_);
    fan(P, outer_, c);
}

void SdlCanvas::drawLine(const Affine& m, Vec2 a, Vec2 b, Color4B c, float width) {
    if (c.a == 0 || clippedOut()) return;
    Affine P = toPixel(m);
    Vec2 pa = P.apply(a), pb = P.apply(b);
    Vec2 d = pb - pa;
    float len = std::hypot(d.x, d.y);
    // The normal below divides by the length, so a line with coinciding ends draws nothing.
    if (len == 0) return;
    // Built in pixels so that a hairline stays at least one pixel wide.
    float half = std::max(0.5f, width * pixelsPerUnit(P) / 2);
    // Perpendicular to the line and half its width long: for a line along x, 3 pixels wide, it is
    // (0, 1.5), and the corners lie 1.5 pixels to either side.
    Vec2 n{-d.y / len * half, d.x / len * half};
    vertex(pa + n, c);
    vertex(pb + n, c);
    vertex(pb - n, c);
    vertex(pa - n, c);
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    submit(nullptr);
}

void SdlCanvas::drawImage(const Affine& m, const std::string& path, const Rect& dst,
                          const ImageStyle& style) {
    if (style.tint.a == 0 || clippedOut()) return;
    const ImageCache::Image* image = images_.get(path);
    if (!image) return;
    // The texture is shared by every draw of this path, so the mode is set each time instead of
    // trusting what the last style left.
    SDL_SetTextureBlendMode(image->texture.get(), sdlBlend(style.blend));
    drawTexture(toPixel(m), dst, image->texture.get(), style.tint, style.flipX, style.flipY);
}

void SdlCanvas::drawSvg(const Affine& m, const std::string& id, const SvgSource& document, const Rect& dst,
                        const ImageStyle& style) {
    if (style.tint.a == 0 || clippedOut()) return;
    Affine P = toPixel(m);
    // Rasterised at the size it covers on screen, so it is as sharp as the display allows.
    const float ppu = pixelsPerUnit(P);
    // Each side is kept between 1 and 2048 pixels, and drawTexture stretches the result over dst.
    // At 3 pixels per unit, 100 by 50 is rasterised at 300 by 150.
    const int w = std::clamp(static_cast<int>(std::lround(dst.size.width * ppu)), 1, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(dst.size.height * ppu)), 1, 2048);
    SDL_Texture* texture = svgs_.get(id, w, h, document);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, sdlBlend(style.blend));
    drawTexture(P, dst, texture, style.tint, style.flipX, style.flipY);
}

void SdlCanvas::drawText(const Affine& m, const std::string& utf8, const Rect& box, const TextStyle& style) {
    if (utf8.empty() || clippedOut()) return;
    // Only the view's scale is used here, not the node's, so text in a scaled node is resampled
    // from this raster by drawTexture.
    PreparedText prepared = FontLibrary::prepare(utf8, style, view_.scale);
    if (prepared.opacity == 0) return;
    const TextTextureCache::Entry* text = texts_.get(prepared.raster);
    if (!text) return;

    // Texture pixels go back to design units for alignment: 120 pixels at scale 2 are 60 units.
    const float w = text->width / view_.scale, h = text->height / view_.scale;
    float x = box.minX();
    if (style.hAlign == TextStyle::HAlign::Center) x += (box.size.width - w) / 2;
    if (style.hAlign == TextStyle::HAlign::Right) x = box.maxX() - w;
    // This is the text's upper edge, with y growing upwards. Centring a height of 20 in a box from
    // 0 to 100 puts it at 60, so the text spans 40 to 60.
    float top = box.maxY();
    if (style.vAlign == TextStyle::VAlign::Center) top = box.minY() + (box.size.height + h) / 2;
    if (style.vAlign == TextStyle::VAlign::Bottom) top = box.minY() + h;

    Affine P = toPixel(m);
    // Upright, unscaled text lands on whole pixels at its own size, so glyphs are copied, not resampled.
    if (upright(P) && std::abs(P.a * w - text->width) < 0.5f && std::abs(-P.d * h - text->height) < 0.5f) {
        Vec2 tl = P.apply({x, top});
        SDL_Rect px{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)), text->width,
                    text->height};
        // Alpha is enough here: text is drawn with a white tint everywhere, so the texture's
        // colour setting stays neutral.
        SDL_SetTextureAlphaMod(text->texture.get(), prepared.opacity);
        SDL_RenderCopy(renderer_, text->texture.get(), nullptr, &px);
        return;
    }
    drawTexture(P, {x, top - h, w, h}, text->texture.get(), {255, 255, 255, prepared.opacity}, false, false);
}

Size SdlCanvas::measureText(const std::string& utf8, const TextStyle& style) {
    // Uses the same scale as drawText so that layout and drawing agree; it therefore depends on
    // the mapping from the latest begin.
    return fonts_.measure(utf8, style, view_.scale);
}

void SdlCanvas::pushClip(const Affine& m, const Rect& r) {
    // SDL clips only to upright rectangles, so a rotated node clips to the box around it.
    SDL_Rect clip = outwardPixels(worldBox(toPixel(m), r), 0);
    // Nested clips can only shrink: 50 to 150 inside 0 to 100 leaves 50 to 100.
    if (!clips_.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) both = {0, 0, 0, 0};
        clip = both;
    }
    // Pushed even when empty, so that each popClip still has its matching entry.
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlCanvas::popClip() {
    if (clips_.empty()) return;
    // The lowest entry is the clip from begin, so pops must not outnumber pushes within a frame.
    // With the stack empty, the null passed below turns clipping off.
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
