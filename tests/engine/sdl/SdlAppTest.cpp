// The window loop on the dummy video driver.

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "engine/sdl/SdlApp.h"

namespace engine {
namespace {


TEST(SdlApp, WithoutADisplayOpenSaysSoInOneLine) {
    testing_support::ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_FALSE(displayAvailable());
    SdlApp app;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.open());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "wildhome: no display found; run it on a desktop session or under xvfb-run\n");
    EXPECT_EQ(app.run(), 1);
}

TEST(SdlApp, RunsTheSceneUntilExitIsRequested) {
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    director().reset();
    SdlApp app;
    ASSERT_TRUE(app.open());
    EXPECT_EQ(director().visibleSize(), (Size{1080, 1920}));  // 540x960 window

    auto scene = Node::create();
    auto child = Node::create();
    LayoutRule& rule = child->layoutRuleRef();
    rule.stretchWidth = rule.stretchHeight = true;
    scene->addChild(child);
    director().replaceScene(scene);
    // Delays fire although the loop sleeps between frames; a scene that replaces
    // the first during the run is laid out at the window's size too.
    auto second = Node::create();
    int fired = 0;
    scene->scheduleOnce(0.05, [&] {
        ++fired;
        director().replaceScene(second);
        second->scheduleOnce(0.02, [&] {
            ++fired;
            director().requestExit();
        });
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(scene->contentSize(), (Size{1080, 1920}));
    EXPECT_EQ(child->contentSize(), (Size{1080, 1920}));
    EXPECT_EQ(second->contentSize(), (Size{1080, 1920}));
    director().reset();
}

}  // namespace
}  // namespace engine
