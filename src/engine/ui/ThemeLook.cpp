/*
 * Paints one look into a rectangle as a few canvas calls. drawLook mirrors the transform, picks
 * one scale factor for radius, borders and text, then draws body, border, inner line and caption
 * in that order, so later parts lie over earlier ones. Each colour goes through shade before it
 * reaches the canvas, and gradients are mixed from colours already shaded. Nothing is kept between
 * calls.
 */
#include "engine/ui/ThemeLook.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextMetrics.h"

namespace engine::ui {
namespace {

// Adding 127 before dividing rounds to the nearest value, and 255 leaves the other factor
// unchanged: 128 by 128 gives 16511 / 255 = 64.
uint8_t mul8(int a, int b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// A side shorter than 2 * d collapses to zero at the centre instead of turning negative: width 10
// with d 8 gives width 0 at minX + 5.
Rect inset(const Rect& r, float d) {
    float w = std::max(0.0f, r.size.width - 2 * d), h = std::max(0.0f, r.size.height - 2 * d);
    return {r.minX() + (r.size.width - w) / 2, r.minY() + (r.size.height - h) / 2, w, h};
}

Color4B mix(Color4B a, Color4B b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// How far the shape's edge lies inside r at height y (for rounded corners and ellipses).
float edgeInset(const Rect& r, float radius, bool ellipse, float y) {
    if (ellipse) {
        float a = r.size.width / 2, b = r.size.height / 2;
        if (a <= 0 || b <= 0) return 0;
        // The clamp keeps the square root's argument from going negative when rounding puts y just
        // outside the ellipse.
        float dy = std::clamp((y - (r.minY() + b)) / b, -1.0f, 1.0f);
        return a - a * std::sqrt(1 - dy * dy);
    }
    // Only heights within radius of the top or bottom edge are narrowed. With radius 10 and y 2
    // above the bottom, dy is 8 and the inset is 10 - sqrt(36) = 4.
    float fromEdge = std::min(y - r.minY(), r.maxY() - y);
    if (radius <= 0 || fromEdge >= radius) return 0;
    float dy = radius - std::max(0.0f, fromEdge);
    return radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
}

// The canvas has no gradients: bands of flat colour, each kept inside the shape.
void fillGradient(Canvas& canvas, const Affine& m, const Rect& r, float radius, bool ellipse, Color4B top,
                  Color4B bottom) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    // The exact outline first, so the band steps at rounded edges do not show.
    Color4B middle = mix(top, bottom, 0.5f);
    if (ellipse)
        canvas.fillEllipse(m, r, middle);
    else if (radius > 0)
        canvas.fillRoundedRect(m, r, radius, middle);
    // About one band per 4 units of height: 100 gives 25 bands, 10 gives the minimum of 2, and
    // tall shapes stop at 48 to limit the draw calls.
    int bands = std::clamp(static_cast<int>(r.size.height / 4), 2, 48);
    float step = r.size.height / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
        float y0 = r.minY() + step * static_cast<float>(i), y1 = y0 + step;
        // The larger inset of the band's two edges keeps all four corners inside the shape. An
        // ellipse's bottom band starts where the inset is half the width, so it is skipped and the
        // middle-coloured outline shows there.
        float in = std::max(edgeInset(r, radius, ellipse, y0), edgeInset(r, radius, ellipse, y1));
        if (2 * in >= r.size.width) continue;
        // Band 0 is the bottom one; the gradient is given top first.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
        canvas.fillRect(m, {r.minX() + in, y0, r.size.width - 2 * in, step}, mix(bottom, top, t));
    }
}

void fillBody(Canvas& canvas, const Affine& m, const ThemeLook& look, const Rect& r, float radius,
              const LookStyle& style) {
    bool ellipse = look.shape == ThemeLook::Shape::Ellipse;
    // A gradient needs both colours; with only one set, the plain fill is used.
    if (look.gradientTop && look.gradientBottom) {
        fillGradient(canvas, m, r, radius, ellipse, shade(*look.gradientTop, style),
                     shade(*look.gradientBottom, style));
        return;
    }
    Color4B c = shade(look.fill, style);
    if (ellipse)
        canvas.fillEllipse(m, r, c);
    else
        canvas.fillRoundedRect(m, r, radius, c);
}

void drawCaption(Canvas& canvas, const Affine& m, const ThemeLook& look, const Rect& r, float k,
                 const LookStyle& style) {
    if (look.text.empty()) return;
    TextStyle ts;
    ts.color = shade(look.textColor, style);
    ts.hAlign = TextStyle::HAlign::Center;
    ts.vAlign = TextStyle::VAlign::Center;
    // The size is settled before measuring, because the width below is compared at this size. Text
    // 200 wide in a shape 100 wide is then scaled by 90 / 200 = 0.45.
    ts.size = look.textSize > 0 ? look.textSize * k : r.size.height * 0.6f;
    // A caption never runs past its shape: shrink it to fit the width.
    float w = textMetrics().lineWidth(look.text, ts);
    if (w > r.size.width * 0.9f && w > 0) ts.size *= r.size.width * 0.9f / w;
    if (ts.size < 1) return;
    canvas.drawText(m, look.text, r, ts);
}

}  // namespace

Color4B shade(Color4B c, const LookStyle& style) {
    Color4B out{mul8(c.r, style.tint.r), mul8(c.g, style.tint.g), mul8(c.b, style.tint.b),
                mul8(c.a, style.tint.a)};
    if (!style.dimmed) return out;
    // Dimmed: mostly grey, and darker, so that it reads as unavailable.
    int grey = (out.r * 30 + out.g * 59 + out.b * 11) / 100;
    // Each channel becomes 70% grey and 30% itself, then 60% of that, in whole numbers. Pure red
    // has grey 76 and ends as 77, 31, 31; alpha stays as tinted.
    auto dim = [grey](uint8_t v) { return static_cast<uint8_t>((grey * 7 + v * 3) / 10 * 6 / 10); };
    return {dim(out.r), dim(out.g), dim(out.b), out.a};
}

Affine mirrored(const Affine& m, const Rect& dst, bool flipX, bool flipY) {
    if (!flipX && !flipY) return m;
    float cx = dst.minX() + dst.size.width / 2, cy = dst.minY() + dst.size.height / 2;
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // The offset keeps the centre fixed: for x from 10 to 30, cx is 20 and the offset 40, so 10
    // and 30 change places.
    Affine flip{sx, 0, 0, sy, cx - sx * cx, cy - sy * cy};
    return m * flip;
}

void drawLook(Canvas& canvas, const Affine& base, const ThemeLook& look, const Rect& dst,
              const LookStyle& style) {
    if (dst.size.width <= 0 || dst.size.height <= 0 || style.tint.a == 0) return;
    Affine m = mirrored(base, dst, style.flipX, style.flipY);
    float k = 1;
    // The smaller ratio is used so details fit both ways: a 100 by 100 look drawn at 200 by 50 has
    // k 0.5, and a radius of 20 becomes 10. Nine-slice drawing, or a look without a size, keeps k
    // at 1.
    if (!look.nineSlice && !style.nineSlice && look.size.width > 0 && look.size.height > 0)
        k = std::min(dst.size.width / look.size.width, dst.size.height / look.size.height);
    float radius = std::min(look.radius * k, std::min(dst.size.width, dst.size.height) / 2);
    float bw = look.borderWidth * k;
    Color4B border = shade(look.border, style);

    if (look.shape == ThemeLook::Shape::Ellipse) {
        // No stroked ellipse on the canvas: a border-coloured ellipse under a smaller body.
        bool ring = bw > 0 && border.a > 0;
        // With no visible border the body takes the whole of dst, so no empty rim is left.
        if (ring) canvas.fillEllipse(m, dst, border);
        fillBody(canvas, m, look, ring ? inset(dst, bw) : dst, 0, style);
    } else {
        fillBody(canvas, m, look, dst, radius, style);
        if (bw > 0) canvas.strokeRoundedRect(m, dst, radius, border, bw);
        if (look.innerInset > 0) {
            // Taking the inset off the radius keeps the inner corners concentric with the outer
            // ones.
            float in = look.innerInset * k;
            canvas.strokeRoundedRect(m, inset(dst, in), std::max(0.0f, radius - in),
                                     shade(look.innerBorder, style), std::max(1.0f, 2 * k));
        }
    }
    drawCaption(canvas, m, look, dst, k, style);
}

}  // namespace engine::ui
