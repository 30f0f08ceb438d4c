#pragma once
// The stage for widget tests: a fresh director and scene, an empty theme (so no
// test depends on the shipped look), console lines collected, and touch helpers
// in design coordinates.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/ui/Theme.h"
#include "support/StageFixture.h"

namespace ui_test {

class UiStage : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        engine::ui::setTheme(std::make_shared<engine::ui::Theme>());
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        engine::log::setSink({});
        engine::ui::setTheme(nullptr);
        StageFixture::TearDown();
    }

    static void touch(engine::TouchPhase phase, engine::Vec2 p, int id = 1) {
        engine::director().input().touch(phase, id, p);
    }
    static void tap(engine::Vec2 p) {
        touch(engine::TouchPhase::Began, p);
        touch(engine::TouchPhase::Ended, p);
    }
    // Presses at from, moves to to in a few steps, and lifts there.
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        touch(engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            touch(engine::TouchPhase::Moved, from + (to - from) * t);
        }
        touch(engine::TouchPhase::Ended, to);
    }
    // Places a widget at a rectangle (bottom-left anchor) under parent.
    template <class W>
    static std::shared_ptr<W> place(const engine::Node::Ptr& parent, std::shared_ptr<W> w, engine::Rect r) {
        w->setPosition(r.origin);
        w->setContentSize(r.size);
        parent->addChild(w);
        return w;
    }

    std::vector<std::string> lines;
};

}  // namespace ui_test
