#pragma once
// A small skeleton with known numbers, a canvas that records what is drawn, and
// a log catcher, shared by the skeleton tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonParser.h"

namespace skeleton_test {

// Bones root -> arm (at 10, 0, length 50) -> tip (50 along the arm, length 20). Slots body
// (a rectangle on root) and hand (an ellipse on tip), in that draw order.
//   swing (1 s): arm rotate 0 -> 40 linear by 0.4, stepped to 60 at 0.6, 60 -> 100
//     along quadIn by 1.0; arm translate (0, 0) -> (10, 20); events start (0),
//     mid (0.5; int 7, float 0.5, "melee"), end (1.0).
//   pose (0.5 s): tip rotate 30; hand colour red; hand shows "open" from 0.25.
//   tint (1 s): arm rotate 45; body colour green.
inline constexpr std::string_view kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "length": 50},
    {"name": "tip", "parent": "arm", "x": 50, "length": 20}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "box"},
    {"name": "hand", "bone": "tip", "color": "ffffff80", "attachment": "fist"}
  ],
  "skins": {
    "default": {
      "body": {"box": {"type": "rectangle", "width": 20, "height": 40, "y": 20, "color": "102030"}},
      "hand": {"fist": {"type": "ellipse", "width": 10, "height": 10, "color": "ffffff"},
               "open": {"type": "line", "thickness": 2}}
    },
    "gold": {
      "hand": {"fist": {"type": "ellipse", "width": 12, "height": 12, "color": "ffd700"}}
    }
  },
  "animations": {
    "swing": {
      "duration": 1,
      "bones": {"arm": {
        "rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 40, "curve": "stepped"},
                   {"time": 0.6, "angle": 60, "curve": "quadIn"}, {"time": 1, "angle": 100}],
        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 20}]
      }},
      "events": [{"time": 0, "name": "start"},
                 {"time": 0.5, "name": "mid", "int": 7, "float": 0.5, "string": "melee"},
                 {"time": 1, "name": "end"}]
    },
    "pose": {
      "duration": 0.5,
      "bones": {"tip": {"rotate": [{"time": 0, "angle": 30}]}},
      "slots": {"hand": {"color": [{"time": 0, "color": "ff0000ff"}],
                         "attachment": [{"time": 0.25, "name": "open"}]}}
    },
    "tint": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 45}]}},
      "slots": {"body": {"color": [{"time": 0, "color": "00ff00ff"}]}}
    }
  }
})";

inline std::shared_ptr<const engine::skeleton::SkeletonData> parsed(std::string_view text = kSkeleton) {
    std::string error;
    auto data = engine::skeleton::parseSkeleton(text, "test.json", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// One drawing call as the canvas received it.
struct DrawCall {
    std::string op;
    engine::Affine m;
    engine::Rect rect;
    engine::Vec2 a, b;
    engine::Color4B color;
};

class RecordingCanvas : public engine::Canvas {
public:
    engine::Size designSize() const override { return {1080, 1920}; }
    void fillRect(const engine::Affine& m, const engine::Rect& r, engine::Color4B c) override {
        calls.push_back({"fillRect", m, r, {}, {}, c});
    }
    void strokeRect(const engine::Affine& m, const engine::Rect& r, engine::Color4B c, float) override {
        calls.push_back({"strokeRect", m, r, {}, {}, c});
    }
    void fillRoundedRect(const engine::Affine& m, const engine::Rect& r, float, engine::Color4B c) override {
        calls.push_back({"fillRoundedRect", m, r, {}, {}, c});
    }
    void strokeRoundedRect(const engine::Affine& m, const engine::Rect& r, float, engine::Color4B c,
                           float) override {
        calls.push_back({"strokeRoundedRect", m, r, {}, {}, c});
    }
    void fillEllipse(const engine::Affine& m, const engine::Rect& r, engine::Color4B c) override {
        calls.push_back({"fillEllipse", m, r, {}, {}, c});
    }
    void drawLine(const engine::Affine& m, engine::Vec2 a, engine::Vec2 b, engine::Color4B c,
                  float) override {
        calls.push_back({"drawLine", m, {}, a, b, c});
    }
    void drawImage(const engine::Affine&, const std::string&, const engine::Rect&,
                   const engine::ImageStyle&) override {}
    void drawText(const engine::Affine&, const std::string&, const engine::Rect&,
                  const engine::TextStyle&) override {}
    engine::Size measureText(const std::string&, const engine::TextStyle&) override { return {}; }
    void pushClip(const engine::Affine&, const engine::Rect&) override {}
    void popClip() override {}

    std::vector<DrawCall> calls;
};

// Collects log lines while alive.
class LogCatcher {
public:
    LogCatcher() {
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCatcher() { engine::log::setSink({}); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// Where the transform puts a point, for comparisons with a tolerance.
inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace skeleton_test
