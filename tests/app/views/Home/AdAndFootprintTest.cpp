// The rewarded-video button follows the advert bridge's ready state and answers
// taps on iOS; it is hidden on Android and on the desktop, which has no advert
// service; the footprint loops its whole 80-frame cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/views/Home/AD.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "engine/layout/Timeline.h"
#include "support/native/FakeNativeBridge.h"
#include "support/screens/HomeStage.h"

namespace {

using home_test::HomeStage;

// Fixture for two animated parts of the home screen. The tests set the fake platform and the
// advert state first, start a game, then compare the running animation range, the frame and the
// node opacities with what that state should give.
class AdAndFootprintTest : public HomeStage {
protected:
    views::AD& ad() const { return *home()->ui<views::AD>("btnAD"); }
    static const std::string& range(mvc::View& view) {
        return view.getResourceUI()->animation()->currentRange();
    }
    // Fetched from the static data in the current language, so it equals the toast whatever the
    // wording is.
    std::string readyAds() const { return lang::get(*staticData::get().value.shop.readyAds); }
};

TEST_F(AdAndFootprintTest, TheButtonShowsTheReadyStateAndPlaysOrTellsThatNoVideoIsReady) {
    // Installed before the game starts, since the home screen takes the platform and ready state
    // into account as it enters. It lasts until the end of the test.
    testing_support::ScopedNativeBridge ios(
        std::make_shared<testing_support::FakeNativeBridge>(engine::Platform::IOS));
    game->ads->ready = true;
    newGame();
    ASSERT_NE(home(), nullptr);
    EXPECT_TRUE(ad().isOn()) << "ready when the home screen enters";
    EXPECT_EQ(range(ad()), "on");
    EXPECT_TRUE(ad().getResourceUI()->animation()->isPlaying());
    game->advance(0.5);
    // Half a second is about 30 frames. Being past frame 20 first gives the check after the tap
    // its meaning: a frame below 1 can then come only from a restart.
    ASSERT_GT(ad().getResourceUI()->animation()->currentFrame(), 20);
    tap(*ad().ui("btnAD"));
    EXPECT_EQ(game->ads->shows, 1);
    EXPECT_LT(ad().getResourceUI()->animation()->currentFrame(), 1) << "a tap restarts the range";

    game->ads->ready = false;  // a failed fetch
    // The flag alone does not reach the button; the event makes it read the state again.
    event::dispatch(event::onADReady);
    EXPECT_FALSE(ad().isOn());
    EXPECT_EQ(range(ad()), "off");
    game->advance(1);
    // Three quick taps give two toasts: one shown, one waiting, and the third dropped as equal to
    // the waiting one.
    const std::size_t before = toasts().size();
    tap(*ad().ui("btnAD"));
    tap(*ad().ui("btnAD"));
    tap(*ad().ui("btnAD"));  // waits behind an equal toast: dropped
    game->advance(1.5);
    EXPECT_EQ(toasts().size(), before + 2);
    EXPECT_EQ(toasts().back(), readyAds());
    EXPECT_EQ(game->ads->shows, 1);
}

TEST_F(AdAndFootprintTest, TheButtonSitsClearOfEveryBuildingTile) {
    newGame();
    ASSERT_NE(home(), nullptr);
    // A node's rectangle on the screen (design units); the layers only move and scale.
    auto onScreen = [](const engine::Node& n) {
        const engine::Vec2 a = n.convertToWorldSpace({0, 0});
        const engine::Vec2 b = n.convertToWorldSpace({n.contentSize().width, n.contentSize().height});
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    const engine::Rect advert = onScreen(*ad().ui("btnAD"));
    // Without a tile the loop below would pass without checking anything.
    ASSERT_FALSE(tiles().empty());
    for (views::HomeItem* tile : tiles()) {
        const engine::Rect r = onScreen(button(*tile));
        // Two rectangles are apart when a gap separates them on at least one axis. Edges that just
        // touch count as apart.
        const bool apart = advert.maxX() <= r.minX() || r.maxX() <= advert.minX() ||
                           advert.maxY() <= r.minY() || r.maxY() <= advert.minY();
        EXPECT_TRUE(apart) << tile->key();
    }
}

TEST_F(AdAndFootprintTest, WithoutAnAdvertServiceTheButtonIsHidden) {
    struct Case {
        const char* what;
        bool phone, bridge;
    };
    for (const Case c : {Case{"the desktop, even with a bridge that says ready", false, true},
                         Case{"an iPhone build without the advert bridge", true, false}}) {
        // Lives for one round of the loop, so the fake phone of one case does not reach into the
        // next.
        std::optional<testing_support::ScopedNativeBridge> ios;
        if (c.phone) ios.emplace(std::make_shared<testing_support::FakeNativeBridge>(engine::Platform::IOS));
        // Comes after the fake phone is installed, so that it takes the advert bridge away from
        // it.
        if (!c.bridge) sdkManager::registerBridge("unityads", nullptr);
        // Ready in both cases, so a hidden button cannot be explained by a missing video.
        game->ads->ready = true;
        newGame();
        EXPECT_FALSE(ad().ui("btnAD")->isVisible()) << c.what;
    }
}

TEST_F(AdAndFootprintTest, OnAndroidTheButtonIsHiddenFromTheStart) {
    testing_support::ScopedNativeBridge android(
        std::make_shared<testing_support::FakeNativeBridge>(engine::Platform::Android));
    game->ads->ready = true;
    newGame();
    EXPECT_FALSE(ad().ui("btnAD")->isVisible());
    // Hiding the button does not stop its animation from following the ready state.
    EXPECT_EQ(range(ad()), "on") << "the television and the bubble still follow the bridge";
}

TEST_F(AdAndFootprintTest, TheFootprintLoopsItsWholeCycleWithAStillEnd) {
    newGame();
    auto* foot = home()->ui<mvc::View>("FileNode_1");
    ASSERT_NE(foot, nullptr);
    const auto& timeline = *foot->getResourceUI()->animation();
    const engine::layout::TimelineRange* loop = timeline.range("loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->last - loop->first, 80);
    EXPECT_LE(loop->last, timeline.duration()) << "the cycle lies within the authored frames";
    EXPECT_EQ(timeline.currentRange(), "loop");

    const auto opacity = [&](const char* name) { return static_cast<int>(foot->ui(name)->opacity()); };
    // Frames since the view was made: the home screen was created a few frames ago; restart the cycle.
    foot->play("loop", true);
    struct Case {
        int frame;
        int glow, print1, print4;
    };
    // The frame reached so far. Each case advances by the difference: 15, 30, 25 and 25 frames.
    int at = 0;
    for (Case c :
         {Case{15, 102, 127, 0}, Case{45, 102, 0, 127}, Case{70, 204, 0, 0}, Case{80 + 15, 102, 127, 0}}) {
        game->advance((c.frame - at) / 60.0);
        at = c.frame;
        EXPECT_NEAR(opacity("foot_r_skill"), c.glow, 2) << c.frame;
        EXPECT_NEAR(opacity("foot_l_skill"), c.glow, 2) << c.frame;
        EXPECT_NEAR(opacity("foot_1"), c.print1, 2) << c.frame;
        EXPECT_NEAR(opacity("foot_4"), c.print4, 2) << c.frame;
    }
}

}  // namespace
