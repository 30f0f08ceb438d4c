#pragma once
// A canvas that writes down every call in order, with the transform it came
// with, so widget tests can check what was drawn where, in which colour and
// under which clip.

#include <string>
#include <vector>

#include "engine/render/Canvas.h"

namespace ui_test {

struct DrawCall {
    enum class Op { Fill, Stroke, RoundFill, RoundStroke, Ellipse, Line, Image, Svg, Text, Clip, Unclip };
    Op op;
    engine::Affine m;
    engine::Rect rect;      // shape, image destination, text box or clip
    engine::Color4B color;  // shape colour, text colour or image tint
    std::string text;       // text, image path, or vector picture id
    std::string document;   // a vector picture's SVG at the destination's size
    engine::TextStyle textStyle;
    engine::ImageStyle imageStyle;
};

class CanvasLog : public engine::Canvas {
public:
    std::vector<DrawCall> calls;

    // Calls of one kind, in order.
    std::vector<DrawCall> of(DrawCall::Op op) const {
        std::vector<DrawCall> out;
        for (auto& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

    engine::Size designSize() const override { return {1080, 1920}; }
    void fillRect(const engine::Affine& m, const engine::Rect& r, engine::Color4B c) override {
        add(DrawCall::Op::Fill, m, r, c);
    }
    void strokeRect(const engine::Affine& m, const engine::Rect& r, engine::Color4B c, float) override {
        add(DrawCall::Op::Stroke, m, r, c);
    }
    void fillRoundedRect(const engine::Affine& m, const engine::Rect& r, float, engine::Color4B c) override {
        add(DrawCall::Op::RoundFill, m, r, c);
    }
    void strokeRoundedRect(const engine::Affine& m, const engine::Rect& r, float, engine::Color4B c,
                           float) override {
        add(DrawCall::Op::RoundStroke, m, r, c);
    }
    void fillEllipse(const engine::Affine& m, const engine::Rect& r, engine::Color4B c) override {
        add(DrawCall::Op::Ellipse, m, r, c);
    }
    void drawLine(const engine::Affine& m, engine::Vec2 a, engine::Vec2 b, engine::Color4B c,
                  float) override {
        add(DrawCall::Op::Line, m, {a.x, a.y, b.x - a.x, b.y - a.y}, c);
    }
    void drawImage(const engine::Affine& m, const std::string& path, const engine::Rect& dst,
                   const engine::ImageStyle& style) override {
        DrawCall& c = add(DrawCall::Op::Image, m, dst, style.tint);
        c.text = path;
        c.imageStyle = style;
    }
    void drawSvg(const engine::Affine& m, const std::string& id, const SvgSource& document,
                 const engine::Rect& dst, const engine::ImageStyle& style) override {
        DrawCall& c = add(DrawCall::Op::Svg, m, dst, style.tint);
        c.text = id;
        c.document = document(static_cast<int>(dst.size.width), static_cast<int>(dst.size.height));
        c.imageStyle = style;
    }
    void drawText(const engine::Affine& m, const std::string& utf8, const engine::Rect& box,
                  const engine::TextStyle& style) override {
        DrawCall& c = add(DrawCall::Op::Text, m, box, style.color);
        c.text = utf8;
        c.textStyle = style;
    }
    // Fixed advances: half the size per byte keeps layout arithmetic easy to follow.
    engine::Size measureText(const std::string& utf8, const engine::TextStyle& style) override {
        return {static_cast<float>(utf8.size()) * style.size / 2, style.size};
    }
    void pushClip(const engine::Affine& m, const engine::Rect& r) override {
        add(DrawCall::Op::Clip, m, r, {});
    }
    void popClip() override { add(DrawCall::Op::Unclip, {}, {}, {}); }

private:
    DrawCall& add(DrawCall::Op op, const engine::Affine& m, const engine::Rect& r, engine::Color4B c) {
        calls.push_back({op, m, r, c, {}, {}, {}, {}});
        return calls.back();
    }
};

}  // namespace ui_test
