#pragma once
// What the icon tests share: the small fixture icon set, the installed set for pictures a
// person looks at, colours as the icon map writes them, and counting a colour's pixels in a
// node's box of a rendered picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Node.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/IconSet.h"
#include "engine/ui/Icons.h"

namespace testing_support {

// "#RRGGBB", as the icon map writes a tint.
inline std::string hexColour(engine::Color4B c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

// The six shapes of tests/fixtures/icons/icons.json; null (error says why) when unreadable.
inline std::shared_ptr<engine::ui::IconSet> fixtureIconSet(std::string* error) {
    const char* root = std::getenv("WH_TEST_FIXTURES");
    std::ifstream in(std::string(root ? root : "tests/fixtures") + "/icons/icons.json");
    std::ostringstream text;
    text << in.rdbuf();
    return engine::ui::IconSet::parse(text.str(), "icons.json", error);
}

// Installs the set tools/setup put in place with the shipped map; false (why says so) without it.
inline bool installShippedIcons(std::string* why) {
    const std::string path = engine::ui::icons::installedSetPath();
    if (!std::filesystem::exists(path)) {
        *why = "no icon set at " + path + " (run tools/setup)";
        return false;
    }
    std::shared_ptr<engine::ui::IconSet> set = engine::ui::IconSet::open(path, why);
    if (!set) return false;
    engine::ui::icons::install(set, nullptr);
    return true;
}

// A node's own box in world (design) space.
inline engine::Rect worldRect(const engine::Node& node) {
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Pixels of colour c (each channel within tolerance) inside a design rectangle of a picture
// drawn from a design designHeight units high at pixelsPerUnit pixels a unit.
inline int pixelsOf(const engine::PixelImage& image, const engine::Rect& r, engine::Color4B c,
                    float designHeight, float pixelsPerUnit, int tolerance = 8) {
    int count = 0;
    const int top = static_cast<int>((designHeight - r.maxY()) * pixelsPerUnit);
    const int bottom = static_cast<int>((designHeight - r.minY()) * pixelsPerUnit);
    for (int y = top; y < bottom; ++y) {
        for (int x = static_cast<int>(r.minX() * pixelsPerUnit);
             x < static_cast<int>(r.maxX() * pixelsPerUnit); ++x) {
            const engine::Color4B p = image.at(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

}  // namespace testing_support
