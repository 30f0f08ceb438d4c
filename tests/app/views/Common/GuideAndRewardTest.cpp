// The tutorial hand's click loop (random pauses, stopped by closing or removal)
// and the reward icon, shown exactly while a reward box holds something.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/models/gameData/Current.h"
#include "app/util/event.h"
#include "app/views/Common/Guide.h"
#include "app/views/Common/ShopButton.h"
#include "engine/base/Random.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

using engine::director;

namespace {

mdl::ItemStack stack(std::string key, double amount) {
    mdl::ItemStack s;
    s.key = std::move(key);
    s.amount = amount;
    return s;
}

class GuideAndRewardTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        engine::random().seed(7);
        mdl::install(std::make_shared<mdl::GameSave>());
        start();
    }
    void TearDown() override {
        mdl::install(nullptr);
        CommonStage::TearDown();
    }
    // The hand is added to the scene, where its click loop runs as frames are stepped. The caller
    // gets a shared reference, so the view outlives its removal until that reference is dropped.
    std::shared_ptr<views::Guide> pointer() {
        auto view = app->createViewAs<views::Guide>("Common.Guide");
        sceneView->addChild(view->nodePtr());
        return view;
    }
    static constexpr int kFps = 60;
};

TEST_F(GuideAndRewardTest, HandClicksAfterPausesOfHalfToOneSecondUntilClosed) {
    auto hand = pointer();
    // 28 frames are about 0.47 s, just short of the shortest pause of 0.5 s.
    director().stepFrames(kFps / 2 - 2);
    EXPECT_EQ(hand->clicks(), 0) << "no click before the shortest pause";
    // With the 28 frames before, this makes 268 frames or about 4.47 s. Pauses of a full second
    // still give 4 clicks in that time.
    director().stepFrames(4 * kFps);
    // The pauses run from click start to click start: 4.5 s hold 4 to 9 of them.
    EXPECT_GE(hand->clicks(), 4);
    EXPECT_LE(hand->clicks(), 9);
    EXPECT_EQ(hand->ui("sp")->localZOrder(), 100);

    // A weak reference watches the node without keeping it alive. The test's own reference is
    // dropped below for the same reason, or the node would not expire.
    std::weak_ptr<engine::Node> gone = hand->nodePtr();
    hand->playClose();
    hand.reset();
    director().stepFrames(kFps / 3);
    EXPECT_FALSE(gone.expired()) << "still fading out";
    // 20 frames, about 0.33 s, have passed since the close began; these 15 bring it to about 0.58
    // s, past the 0.48 s the close takes.
    director().stepFrames(kFps / 4);
    EXPECT_TRUE(gone.expired()) << "removed about 0.48 s after the close began";
    // Runs on for two seconds, longer than any pause, so a click left scheduled after the removal
    // would come due here.
    director().stepFrames(2 * kFps);
}

TEST_F(GuideAndRewardTest, TheHandsPausesLeaveTheGamesDrawsAlone) {
    engine::random().seed(7);
    // A twin of the game's generator with the same seed. If the hand drew its pauses from the
    // game's generator, the two would be out of step at the comparison below.
    engine::Random same(7);
    auto hand = pointer();
    director().stepFrames(3 * kFps);
    // Makes sure that pauses were really drawn, since an idle hand would leave the generator alone
    // too.
    ASSERT_GE(hand->clicks(), 2);
    EXPECT_EQ(engine::random().real(), same.real()) << "the game's next draw is the seed's first";
}

TEST_F(GuideAndRewardTest, TapsUnderTheHandOrAHiddenRewardIconReachTheControlBeneath) {
    int taps = 0;
    auto control = engine::ui::Button::create();
    control->setContentSize({300, 300});
    control->setPosition(200, 200);
    control->addClickEventListener([&](engine::ui::Widget*) { ++taps; });
    sceneView->addChild(control);
    auto hand = pointer();
    hand->setPosition(200, 500);  // the hand hangs down over the control
    // Both reward boxes are empty, so this icon is hidden although it lies near the tapped point.
    auto icon = app->createViewAs<views::ShopButton>("Common.ShopButton");
    icon->setPosition(250, 250);
    sceneView->addChild(icon->nodePtr());
    director().stepFrames(1);
    tap(*control);
    EXPECT_EQ(taps, 1);
}

TEST_F(GuideAndRewardTest, HandRemovedWithItsParentStopsClicking) {
    auto parent = engine::Node::create();
    sceneView->addChild(parent);
    auto hand = app->createViewAs<views::Guide>("Common.Guide");
    parent->addChild(hand->nodePtr());
    director().stepFrames(2 * kFps);
    // The test still holds the hand after its parent goes, so the count can be read again. Three
    // seconds without a new click show that the loop stopped, as the longest pause is one second.
    const int before = hand->clicks();
    EXPECT_GE(before, 1);
    parent->removeFromParent();
    director().stepFrames(3 * kFps);
    EXPECT_EQ(hand->clicks(), before);
}

TEST_F(GuideAndRewardTest, SetTopDrawsTheHandAboveAScreenOpenedLaterOverIt) {
    auto parent = engine::Node::create();
    sceneView->addChild(parent);
    auto hand = app->createViewAs<views::Guide>("Common.Guide");
    hand->setPosition(200, 1500);
    parent->addChild(hand->nodePtr());
    // A plain blue screen over the whole stage, added after the pointer's parent.
    auto cover = engine::ui::Panel::create();
    cover->setContentSize({1080, 1920});
    cover->setBackgroundColorType(engine::ui::Panel::BackgroundType::Solid);
    cover->setBackgroundColor({0, 0, 255});
    sceneView->addChild(cover);
    director().stepFrames(kFps);  // faded in
    // A point on the hand picture's outline (it is open in the middle, so as not to hide what it
    // points at), which hangs from (220, 1500) down to the right.
    auto handPixel = [&] {
        // The stage is drawn at half size, so stage coordinates are halved. Image rows run from
        // the top while y runs upward, so y 1422 becomes row (1920 - 1422) / 2 = 249, and x 224
        // becomes column 112.
        auto image = engine::renderToPixels(*sceneView, {1080, 1920}, 540, 960);
        // A fatal assertion cannot be used in a lambda that returns a value, so a failed drawing
        // is reported here and a default colour is returned.
        EXPECT_TRUE(image);
        return image ? image->at(int(224 / 2), int((1920 - 1422) / 2)) : engine::Color4B{};
    };
    const engine::Color4B covered = handPixel();
    // Pure blue first proves that the cover hides the hand at this point; otherwise the later
    // check would show nothing about setTop.
    EXPECT_EQ(std::make_tuple(covered.r, covered.g, covered.b), std::make_tuple(0, 0, 255));
    hand->setTop();
    EXPECT_EQ(hand->ui("sp")->globalZOrder(), 1);
    const engine::Color4B shown = handPixel();
    EXPECT_NE(std::make_tuple(shown.r, shown.g, shown.b), std::make_tuple(0, 0, 255));
}

TEST_F(GuideAndRewardTest, RewardIconShowsWhileEitherBoxHoldsAStackAndOpensTheShop) {
    auto& boxes = mdl::current().box;
    boxes["rewardBox_buy"].size = 999;
    boxes["rewardBox_send"].size = 999;
    auto icon = app->createViewAs<views::ShopButton>("Common.ShopButton");
    sceneView->addChild(icon->nodePtr());
    auto* bag = icon->ui("lvBtn");
    EXPECT_FALSE(bag->isVisible()) << "both boxes empty";

    boxes["rewardBox_send"].things.push_back(stack("meat", 2));
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(bag->isVisible());
    boxes["rewardBox_buy"].things.push_back(stack("wood", 1));
    // The goods now lie in the other box only. The icon has to stay, which fails if it watches
    // just one of the two.
    boxes["rewardBox_send"].things.clear();
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(bag->isVisible());

    icon->setPosition(400, 400);
    tap(*bag);
    // The scene records the name and makes no dialog, because no maker was set on it.
    EXPECT_EQ(sceneView->opened, std::vector<std::string>{"Dialog.ShopDialog"});

    boxes["rewardBox_buy"].things.clear();
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(bag->isVisible());
}

}  // namespace
