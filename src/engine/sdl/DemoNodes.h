#pragma once
// Minimal drawable nodes for the back end's own tests and benchmarks: a shape
// over the node's rectangle and a text label in it, free of the widget layer.

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"

namespace engine {

// A filled or stroked shape covering the node's rectangle; a line runs from
// its bottom-left to its top-right corner.
class ShapeNode : public Node {
public:
    enum class Shape { Rect, RoundedRect, Ellipse, Line, Frame };

    static std::shared_ptr<ShapeNode> create(Shape shape, Color4B color, float radius = 0,
                                             float lineWidth = 2);
    ShapeNode(Shape shape, Color4B color, float radius, float lineWidth)
        : shape_(shape), fill_(color), radius_(radius), lineWidth_(lineWidth) {}

    const char* kind() const override { return "Shape"; }
    void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) override;

protected:
    Ptr cloneSelf() const override;

private:
    Shape shape_;
    Color4B fill_;
    float radius_, lineWidth_;
};

// Text laid out inside the node's rectangle with the given style.
class TextNode : public Node {
public:
    static std::shared_ptr<TextNode> create(std::string text, TextStyle style);
    TextNode(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

    const char* kind() const override { return "Text"; }
    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) override;

protected:
    Ptr cloneSelf() const override;

private:
    std::string text_;
    TextStyle style_;
};

// c tinted by a node's displayed colour and opacity.
Color4B tinted(Color4B c, Color3B color, uint8_t opacity);

}  // namespace engine
