/*
 * Draws a node's shape or text by tinting the stored colours with the displayed colour and
 * opacity, then handing the canvas the local bounds and the transform. The stored colours stay
 * untouched, so each frame tints from the same base.
 */
#include "engine/sdl/DemoNodes.h"

namespace engine {
namespace {
// Adding 127 rounds to the nearest step, and 255 leaves the other factor as it is: 200 with 128
// gives 25727 / 255 = 100.
uint8_t mul8(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}
}  // namespace

Color4B tinted(Color4B c, Color3B color, uint8_t opacity) {
    return {mul8(c.r, color.r), mul8(c.g, color.g), mul8(c.b, color.b), mul8(c.a, opacity)};
}

std::shared_ptr<ShapeNode> ShapeNode::create(Shape shape, Color4B color, float radius, float lineWidth) {
    return std::make_shared<ShapeNode>(shape, color, radius, lineWidth);
}

void ShapeNode::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    const Color4B c = tinted(fill_, color, opacity);
    const Rect r = localBounds();
    switch (shape_) {
        case Shape::Rect:
            canvas.fillRect(m, r, c);
            break;
        case Shape::RoundedRect:
            canvas.fillRoundedRect(m, r, radius_, c);
            break;
        case Shape::Ellipse:
            canvas.fillEllipse(m, r, c);
            break;
        case Shape::Line:
            canvas.drawLine(m, {r.minX(), r.minY()}, {r.maxX(), r.maxY()}, c, lineWidth_);
            break;
        case Shape::Frame:
            canvas.strokeRoundedRect(m, r, radius_, c, lineWidth_);
            break;
    }
}

// The constructor arguments carry what this class adds; copyPropertiesFrom then brings over the
// node's own properties.
Node::Ptr ShapeNode::cloneSelf() const {
    auto n = create(shape_, fill_, radius_, lineWidth_);
    n->copyPropertiesFrom(*this);
    return n;
}

std::shared_ptr<TextNode> TextNode::create(std::string text, TextStyle style) {
    return std::make_shared<TextNode>(std::move(text), std::move(style));
}

void TextNode::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    // Works on a copy, since tinting style_ itself would fade the text further with every frame.
    TextStyle s = style_;
    s.color = tinted(s.color, color, opacity);
    s.outlineColor = tinted(s.outlineColor, color, opacity);
    canvas.drawText(m, text_, localBounds(), s);
}

Node::Ptr TextNode::cloneSelf() const {
    auto n = create(text_, style_);
    n->copyPropertiesFrom(*this);
    return n;
}

}  // namespace engine
