#pragma once
// A canvas that paints nothing: visiting a tree on it records what a drawing
// pass records (the nodes' drawn boxes, the order of draws a node logs itself).

#include <string>

#include "engine/render/Canvas.h"

namespace testing_support {

class NullCanvas : public engine::Canvas {
public:
    engine::Size designSize() const override { return {1080, 1920}; }
    void fillRect(const engine::Affine&, const engine::Rect&, engine::Color4B) override {}
    void strokeRect(const engine::Affine&, const engine::Rect&, engine::Color4B, float) override {}
    void fillRoundedRect(const engine::Affine&, const engine::Rect&, float, engine::Color4B) override {}
    void strokeRoundedRect(const engine::Affine&, const engine::Rect&, float, engine::Color4B,
                           float) override {}
    void fillEllipse(const engine::Affine&, const engine::Rect&, engine::Color4B) override {}
    void drawLine(const engine::Affine&, engine::Vec2, engine::Vec2, engine::Color4B, float) override {}
    void drawImage(const engine::Affine&, const std::string&, const engine::Rect&,
                   const engine::ImageStyle&) override {}
    void drawText(const engine::Affine&, const std::string&, const engine::Rect&,
                  const engine::TextStyle&) override {}
    engine::Size measureText(const std::string&, const engine::TextStyle&) override { return {}; }
    void pushClip(const engine::Affine&, const engine::Rect&) override {}
    void popClip() override {}
};

}  // namespace testing_support
