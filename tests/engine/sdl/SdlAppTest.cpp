// The window loop on the dummy video driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/core/Director.h"
#include "engine/render/Canvas.h"
#include "engine/sdl/SdlApp.h"
#include "support/ScopedEnv.h"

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

// A display that cannot be reached ends the start in one line instead of a game
// running on a driver that shows nothing; those drivers serve only when named.
TEST(SdlApp, AnUnreachableDisplayIsSaidAndNoInvisibleDriverStandsIn) {
    struct Case {
        const char* driver;
        const char* asked;
        bool refused;
    };
    for (const Case& c :
         {Case{"x11", nullptr, false}, Case{"wayland", "wayland", false}, Case{"offscreen", nullptr, true},
          Case{"dummy", nullptr, true}, Case{"offscreen", "x11", true}, Case{"dummy", "dummy", false},
          Case{"offscreen", "offscreen", false}, Case{nullptr, nullptr, true}}) {
        EXPECT_EQ(windowlessDriverUnasked(c.driver, c.asked), c.refused)
            << (c.driver ? c.driver : "none") << " asked " << (c.asked ? c.asked : "none");
    }

    testing_support::ScopedEnv display("DISPLAY", ":987"), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    SdlApp app;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.open());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("wildhome: "), std::string::npos) << err;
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

// A block of one colour, drawn exactly over its rectangle (opaque where its colour is).
class Block : public Node {
public:
    Color4B colour;
    void draw(Canvas& canvas, const Affine& m, uint8_t, Color3B) override {
        canvas.fillRect(m, localBounds(), colour);
    }
    bool drawsInsideBounds() const override { return true; }
    std::optional<Rect> opaqueArea() const override {
        return colour.a == 255 ? std::optional<Rect>(localBounds()) : std::nullopt;
    }
};

std::shared_ptr<Block> addBlock(Node& parent, Color4B colour, Rect r) {
    auto block = std::make_shared<Block>();
    block->colour = colour;
    block->setPosition(r.origin);
    block->setContentSize(r.size);
    parent.addChild(block);
    return block;
}

// A window on the dummy driver drawn by the software renderer, over a red ground
// of the design size.
class SoftwareWindow : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        ASSERT_TRUE(app.open());
        scene = Node::create();
        addBlock(*scene, {200, 0, 0, 255}, {0, 0, 1080, 1920});
    }
    void TearDown() override { director().reset(); }

    testing_support::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"}, render{"SDL_RENDER_DRIVER", "software"};
    SdlApp app;
    Node::Ptr scene;
};

Color4B pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Color4B c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A change of one node's own look draws again only where it was and where it is;
// the picture then is the one a whole redraw would give.
TEST_F(SoftwareWindow, AMovedBlockIsDrawnAgainWhereItWasAndWhereItIs) {
    auto block = addBlock(*scene, {0, 0, 220, 255}, {100, 100, 100, 100});
    director().replaceScene(scene);
    scene->scheduleOnce(0.1, [&] {
        block->setPosition({600, 1000});
        scene->scheduleOnce(0.1, [&] { director().requestExit(); });
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_GE(app.partialFrames(), 1u);

    SurfacePtr shot = app.capture();
    ASSERT_TRUE(shot);
    // 540x960 pixels for 1080x1920 design units, y flipped.
    auto at = [&](float x, float y) {
        return pixelAt(shot.get(), static_cast<int>(x / 2), static_cast<int>(960 - y / 2));
    };
    EXPECT_EQ(at(150, 150), (Color4B{200, 0, 0, 255})) << "where the block was";
    EXPECT_EQ(at(650, 1050), (Color4B{0, 0, 220, 255})) << "where it is";
    EXPECT_EQ(at(900, 1800), (Color4B{200, 0, 0, 255}));
}

// Frames counted on a virtual clock: a loop whose picture changes ten times a
// second presents ten times a second, whatever else animates where it cannot be
// seen (a hidden badge, a loop under an opaque dialog), and a screen whose only
// changes are unseen presents nothing.
TEST_F(SoftwareWindow, AScreenPresentsOnlyWhenWhatShowsChanges) {
    auto blinker = addBlock(*scene, {0, 0, 220, 255}, {100, 100, 100, 100});
    double clock = 0;
    const uint64_t blinking = scene->scheduleUpdate([&](float dt) {
        clock += dt;
        blinker->setOpacity(static_cast<int>(clock * 10 + 1e-6) % 2 ? 120 : 255);
    });
    // Shown at first, then hidden: what it changes no longer shows.
    auto badge = Node::create();
    scene->addChild(badge);
    auto dot = addBlock(*badge, {0, 200, 0, 255}, {300, 100, 40, 40});
    int pulses = 0;
    dot->scheduleLookUpdate([&](float) { ++pulses; });
    badge->scheduleUpdate([&](float) { dot->setScale(dot->scaleX() == 1 ? 1.2f : 1); });
    // A loop under an opaque dialog drawn after it.
    auto footprint = addBlock(*scene, {0, 200, 200, 255}, {100, 400, 200, 100});
    footprint->scheduleUpdate([&](float) { footprint->setOpacity(footprint->opacity() == 255 ? 100 : 255); });
    addBlock(*scene, {30, 30, 30, 255}, {0, 300, 1080, 400});
    director().replaceScene(scene);

    EXPECT_TRUE(app.runFrame(kFrameSeconds)) << "the first picture";
    badge->setVisible(false);
    EXPECT_TRUE(app.runFrame(kFrameSeconds)) << "the badge goes";
    const int pulsesShown = pulses;
    int presented = 0;
    for (int frame = 0; frame < 600; ++frame) presented += app.runFrame(kFrameSeconds);
    EXPECT_EQ(presented, 100) << "ten changes a second for ten seconds";
    EXPECT_EQ(pulses, pulsesShown) << "a hidden node's look updates wait";

    scene->unschedule(blinking);
    app.runFrame(kFrameSeconds);
    presented = 0;
    for (int frame = 0; frame < 120; ++frame) presented += app.runFrame(kFrameSeconds);
    EXPECT_EQ(presented, 0) << "only unseen changes";
    EXPECT_TRUE(director().busy()) << "the unseen loops still run";

    badge->setVisible(true);
    EXPECT_TRUE(app.runFrame(kFrameSeconds));
    EXPECT_EQ(pulses, pulsesShown + 1) << "shown again, the look updates go on";
}

// The real loop on a virtual clock that moves a millisecond each time the loop reads it, while
// another thread floods the queue with pointer moves over a still screen: input is taken at once,
// but the game steps at most once a frame and the picture is drawn and shown once.
TEST_F(SoftwareWindow, AFloodOfInputOnAStillScreenStepsOnceAFrameAndDrawsOnce) {
    int drawn = 0;
    auto counter = test::drawNode([&](Canvas&, const Affine&) { ++drawn; });
    counter->setContentSize({100, 100});
    scene->addChild(counter);
    director().replaceScene(scene);
    scene->scheduleOnce(1.0, [] { director().requestExit(); });
    double clock = 0;
    app.setLoopClock([&] { return clock += 0.001; });
    std::atomic<bool> flooding{true};
    // Bursts of 200 moves a millisecond: far more than a frame's worth between two frames.
    std::thread flood([&] {
        while (flooding) {
            for (int i = 0; i < 200; ++i) {
                SDL_Event move{};
                move.type = SDL_MOUSEMOTION;
                move.motion.x = 100 + i;
                move.motion.y = 300;
                SDL_PushEvent(&move);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    EXPECT_EQ(app.run(), 0);
    flooding = false;
    flood.join();
    SDL_FlushEvent(SDL_MOUSEMOTION);
    // One virtual second at 60 frames a second, the first frame at once and the one that exits.
    EXPECT_LE(app.stepsRun(), 63u);
    EXPECT_GE(app.stepsRun(), 58u) << "the game goes on stepping under the flood";
    EXPECT_EQ(app.framesDrawn(), 1u) << "nothing that shows changed after the first picture";
    EXPECT_EQ(drawn, 1);
}

// A badge that wobbles by turning (the "new" ribbon of a row, scaled down inside its row) is drawn
// again over every corner its turn sweeps: once it comes to rest, the partial frames leave the
// very picture a whole redraw gives, with no second ribbon where it stood a moment before.
TEST_F(SoftwareWindow, ATurningBadgeLeavesNoCopyOfItselfBehind) {
    auto row = Node::create();
    row->setPosition({200, 600});
    row->setScale(0.7f);
    scene->addChild(row);
    auto ribbon = addBlock(*row, {240, 240, 0, 255}, {0, 0, 300, 120});
    ribbon->setAnchorPoint({0.5f, 0.5f});
    director().replaceScene(scene);
    ASSERT_TRUE(app.runFrame(kFrameSeconds));
    for (float degrees : {2.f, 6.f, 10.f, 14.f, 8.f, 3.f, 0.f, -4.f, 0.f}) {
        ribbon->setRotation(degrees);
        app.runFrame(kFrameSeconds);
    }
    EXPECT_GE(app.partialFrames(), 1u);
    SurfacePtr partial = app.capture();
    ASSERT_TRUE(partial);
    markDirty();
    ASSERT_TRUE(app.runFrame(kFrameSeconds));
    SurfacePtr whole = app.capture();
    ASSERT_TRUE(whole);
    int differing = 0;
    for (int y = 0; y < whole->h; ++y)
        for (int x = 0; x < whole->w; ++x)
            differing += pixelAt(partial.get(), x, y) != pixelAt(whole.get(), x, y);
    EXPECT_EQ(differing, 0) << "pixels left from an earlier turn";
}

}  // namespace
}  // namespace engine
