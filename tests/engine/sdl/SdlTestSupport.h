#pragma once
// Helpers for the SDL back end's tests: a node that draws whatever a test asks,
// a log sink that collects lines, and pixel searches over rendered images.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Canvas.h"
#include "engine/sdl/Offscreen.h"

namespace engine::test {

// A node whose content is drawn by a callback given the canvas and its transform.
class DrawNode : public Node {
public:
    std::function<void(Canvas&, const Affine&)> paint;
    void draw(Canvas& canvas, const Affine& m, uint8_t, Color3B) override {
        if (paint) paint(canvas, m);
    }
};

inline std::shared_ptr<DrawNode> drawNode(std::function<void(Canvas&, const Affine&)> paint) {
    auto n = std::make_shared<DrawNode>();
    n->paint = std::move(paint);
    return n;
}

// Collects log lines of level Warn and above while alive.
class LogCapture {
public:
    LogCapture() {
        log::setSink([this](log::Level level, std::string_view line) {
            if (level >= log::Level::Warn) lines.emplace_back(line);
        });
    }
    ~LogCapture() { log::setSink(nullptr); }
    size_t countContaining(const std::string& needle) const {
        size_t n = 0;
        for (auto& l : lines) n += l.find(needle) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

// Bounding box (in pixel rows/columns) of pixels that differ from background.
struct PixelBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
};

inline bool near(Color4B a, Color4B b, int tolerance = 2) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

inline PixelBox inkBox(const PixelImage& img, Color4B background) {
    PixelBox box;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (!near(img.at(x, y), background, 8)) {
                box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
            }
    return box;
}

}  // namespace engine::test
