#pragma once
// What nodes draw on. Every shape is given in a node's local space together
// with the node-to-design transform; the back end maps design space onto the
// window (or an off-screen surface) and flips y.

#include <algorithm>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

enum class BlendMode { Normal, Additive, Multiply };

struct TextStyle {
    std::string font;  // font file name from a layout; the back end may map it
    float size = 24;   // design units
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // 0: no outline
    enum class HAlign { Left, Center, Right } hAlign = HAlign::Left;
    enum class VAlign { Top, Center, Bottom } vAlign = VAlign::Top;
    float wrapWidth = 0;  // 0: one line
};

// Where a back end may paint text laid out in box: its glyph pictures can measure a
// little apart from the layout's widths, and an outline reaches past them.
inline Rect textDrawBox(const Rect& box, float lineHeight, float outlineWidth) {
    const float m = lineHeight / 4 + std::max(0.0f, outlineWidth) + 1;
    return {box.minX() - m, box.minY() - m, box.size.width + 2 * m, box.size.height + 2 * m};
}

struct ImageStyle {
    Color4B tint{255, 255, 255, 255};  // colour multiplied in; alpha is the opacity
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Normal;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Design size of the drawing area.
    virtual Size designSize() const = 0;

    virtual void fillRect(const Affine& m, const Rect& r, Color4B c) = 0;
    virtual void strokeRect(const Affine& m, const Rect& r, Color4B c, float width) = 0;
    virtual void fillRoundedRect(const Affine& m, const Rect& r, float radius, Color4B c) = 0;
    virtual void strokeRoundedRect(const Affine& m, const Rect& r, float radius, Color4B c, float width) = 0;
    virtual void fillEllipse(const Affine& m, const Rect& r, Color4B c) = 0;
    virtual void drawLine(const Affine& m, Vec2 a, Vec2 b, Color4B c, float width) = 0;
    // An image file below the resource root, stretched over dst. A missing file
    // is reported once and drawn as nothing.
    virtual void drawImage(const Affine& m, const std::string& path, const Rect& dst,
                           const ImageStyle& style) = 0;
    // A vector picture stretched over dst: document(width, height) writes its SVG for the
    // pixel size it takes, asked only when no picture of that id and size is kept. Back
    // ends that cannot rasterise draw nothing.
    using SvgSource = std::function<std::string(int width, int height)>;
    virtual void drawSvg(const Affine& m, const std::string& id, const SvgSource& document, const Rect& dst,
                         const ImageStyle& style) {
        (void)m, (void)id, (void)document, (void)dst, (void)style;
    }
    // Text laid out inside box (wrapping at style.wrapWidth when set).
    virtual void drawText(const Affine& m, const std::string& utf8, const Rect& box,
                          const TextStyle& style) = 0;
    // Size the text takes with this style.
    virtual Size measureText(const std::string& utf8, const TextStyle& style) = 0;

    // Clips later drawing to the rectangle (intersected with the current clip).
    virtual void pushClip(const Affine& m, const Rect& r) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
