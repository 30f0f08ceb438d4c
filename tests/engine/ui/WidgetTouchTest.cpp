// Touch rules every widget shares: who takes a touch, when a tap counts as a
// click, and what the touch listener hears.

#include <gtest/gtest.h>

#include "UiStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Panel;
using engine::ui::TouchEventType;
using engine::ui::Widget;

// A button at 100..300 across and 100..200 up lies over a panel that fills the scene, and each
// counts its own clicks. The button's phases are kept as numbers: 0 began, 1 moved, 2 ended, 3
// cancelled.
class WidgetTouch : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        button = place(scene, Button::create(), {100, 100, 200, 100});
        button->addClickEventListener([this](Widget*) { ++clicks; });
        button->addTouchEventListener(
            [this](Widget*, TouchEventType t) { phases.push_back(static_cast<int>(t)); });
        // Behind the button, covering the whole scene: it hears what the button lets through.
        behind = Panel::create();
        behind->setContentSize({1080, 1920});
        // Touch is switched on explicitly so that the panel can take what falls through.
        behind->setTouchEnabled(true);
        behind->addClickEventListener([this](Widget*) { ++behindClicks; });
        // Order -1 places the panel under the button, so the button is asked first.
        scene->addChild(behind, -1);
    }

    Button::Ptr button;
    Panel::Ptr behind;
    int clicks = 0, behindClicks = 0;
    std::vector<int> phases;
};

TEST_F(WidgetTouch, DimmedButtonStaysTappableButDisabledOneLetsTouchesThrough) {
    button->setBright(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 0);

    button->setBright(true);
    button->setEnabled(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 1) << "a disabled widget takes nothing, so the touch goes behind";
    // Both entries come from the first tap. The disabled button's touch listener hears nothing
    // either.
    EXPECT_TRUE(phases == std::vector<int>({0, 2}));
}

TEST_F(WidgetTouch, HiddenTakesNoTouchButTransparentDoes) {
    button->setOpacity(0);
    tap({150, 150});
    EXPECT_EQ(clicks, 1) << "opacity 0 is still visible to touches";

    button->setVisible(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    // The hidden button no longer stops the tap, so the panel gets it.
    EXPECT_EQ(behindClicks, 1);

    // A hidden ancestor hides it too.
    button->setVisible(true);
    // The holder sits at the origin, so the button keeps its place on the stage and the tap would
    // hit it if the holder were visible.
    auto holder = Panel::create();
    scene->addChild(holder);
    button->removeFromParent(false);
    holder->addChild(button);
    holder->setVisible(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouch, ClickNeedsATapThatBeganAndEndedInside) {
    struct Case {
        const char* what;
        std::vector<std::pair<TouchPhase, Vec2>> events;
        int clicks;
        std::vector<int> phases;
    };
    // The button spans 100..300 by 100..200. A finger that strays 50 units loses the click even
    // though it stays inside and returns to its start, while 10 units are forgiven. Whenever the
    // click is lost after the press, the listener hears 3 in place of 2, just as for a cancelled
    // touch. A touch that began outside is not heard at all.
    const Case cases[] = {
        {"tap inside", {{TouchPhase::Began, {150, 150}}, {TouchPhase::Ended, {152, 149}}}, 1, {0, 2}},
        {"began outside", {{TouchPhase::Began, {50, 50}}, {TouchPhase::Ended, {150, 150}}}, 0, {}},
        {"ended outside",
         {{TouchPhase::Began, {150, 150}}, {TouchPhase::Moved, {110, 110}}, {TouchPhase::Ended, {90, 150}}},
         0,
         {0, 1, 3}},
        {"moved far and back",
         {{TouchPhase::Began, {150, 150}}, {TouchPhase::Moved, {200, 150}}, {TouchPhase::Ended, {150, 150}}},
         0,
         {0, 1, 3}},
        {"small wobble",
         {{TouchPhase::Began, {150, 150}}, {TouchPhase::Moved, {160, 150}}, {TouchPhase::Ended, {155, 150}}},
         1,
         {0, 1, 2}},
        {"cancelled", {{TouchPhase::Began, {150, 150}}, {TouchPhase::Cancelled, {150, 150}}}, 0, {0, 3}},
    };
    for (const Case& c : cases) {
        // All cases share one button, so the counts start afresh each time. The highlight check
        // below also makes sure that no case leaves the button pressed for the next.
        clicks = 0;
        phases.clear();
        for (auto& [phase, p] : c.events) touch(phase, p);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(phases, c.phases) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
    }
}

// A still finger on a button that moves away under it (a list or a map panning by itself) has
// not tapped it, even where the button still covers the finger at the release.
TEST_F(WidgetTouch, AButtonCarriedAwayFromUnderAStillFingerIsNotTapped) {
    struct Case {
        const char* what;
        Vec2 shift;  // how far the button moves while the finger is down
        bool moveEvent;
        int clicks;
    };
    // The finger stays at (200, 150). Moved by 60 the button spans 160..360, and moved up by 40 it
    // spans 140..240, so it covers the finger in both cases. What costs the click is the finger's
    // path measured on the button: with the shift of 60 it goes from x 100 to x 40. The second of
    // these cases sends a move event too, the first has just the release to notice it.
    const Case cases[] = {
        {"held still", {0, 0}, false, 1},
        {"nudged within the slop", {6, 0}, false, 1},
        {"carried off, still under the finger", {60, 0}, false, 0},
        {"carried off, a move reported", {0, 40}, true, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // Undoes the shift of the case before.
        button->setPosition(100, 100);
        touch(TouchPhase::Began, {200, 150});
        button->setPosition(Vec2{100, 100} + c.shift);
        if (c.moveEvent) touch(TouchPhase::Moved, {200, 150});
        touch(TouchPhase::Ended, {200, 150});
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
    }
}

TEST_F(WidgetTouch, HighlightFollowsTheFingerWhileHeld) {
    touch(TouchPhase::Began, {105, 150});
    EXPECT_TRUE(button->isHighlighted());
    // The left edge is at x 100. Ten units of travel drop the highlight but not the tap, so coming
    // back to 104 lights the button again and the release still clicks.
    touch(TouchPhase::Moved, {95, 150});  // just outside, still within the slop
    EXPECT_FALSE(button->isHighlighted());
    touch(TouchPhase::Moved, {104, 150});
    EXPECT_TRUE(button->isHighlighted());
    touch(TouchPhase::Ended, {104, 150});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouch, ClippingAncestorStopsTouchesOutsideItsRectangle) {
    auto clip = place(scene, Panel::create(), {0, 0, 200, 200});
    clip->setClippingEnabled(true);
    // The button moves from the scene into the clipping panel, and its new position counts from
    // the panel's corner, which is at the stage's origin.
    button->removeFromParent(false);
    button->setPosition({150, 50});  // half inside the clip: 150..350 across
    clip->addChild(button);

    // This point is on the button but outside the panel's 0..200, so the touch goes to the panel
    // behind.
    tap({250, 100});
    EXPECT_EQ(clicks, 0) << "the button's visible part ends at x 200";
    EXPECT_EQ(behindClicks, 1);
    tap({180, 100});
    EXPECT_EQ(clicks, 1);

    // The same point that missed before hits once the clip is off.
    clip->setClippingEnabled(false);
    tap({250, 100});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTouch, SwallowingAndTouchEnabledDecideWhoElseHears) {
    // Three settings are tried in turn. Not swallowing lets both widgets click, touch disabled
    // leaves the click to the panel behind, and swallowing again keeps it from the panel, whose
    // count stays at 2.
    button->setSwallowTouches(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 1) << "a non-swallowing widget shares the touch";

    button->setTouchEnabled(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 2);

    button->setTouchEnabled(true);
    button->setSwallowTouches(true);
    tap({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(behindClicks, 2);
}

TEST_F(WidgetTouch, OffStageWidgetTakesNothingAndListensAgainOnReturn) {
    // The fixture's pointer keeps the button alive while it is off the stage.
    button->removeFromParent(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    // Adding the button back is enough; its listeners are not set again.
    scene->addChild(button);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouch, ClickMayRemoveAndDestroyTheWidget) {
    // SetUp had already given the button a counting listener, yet one tap must raise the count by
    // just one. The reset comes last because w may not be used after it.
    button->addClickEventListener([this](Widget* w) {
        ++clicks;
        w->removeFromParent();
        button.reset();  // the last owner goes while the click is being reported
    });
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button);
    tap({150, 150});
    // The first tap was still the button's own, so the panel behind counts just the second.
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(WidgetTouch, CloneKeepsFlagsAndListeners) {
    button->setBright(false);
    button->setSwallowTouches(false);
    // The flags differ from what the button had in SetUp, so a copy made with default values would
    // fail the checks.
    auto copy = std::dynamic_pointer_cast<Button>(button->clone());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isBright());
    EXPECT_FALSE(copy->isSwallowTouches());
    EXPECT_TRUE(copy->isTouchEnabled());
    // With the original gone, the click counted below can come from the copy alone. It raises the
    // same counter because the copied listener captures the same fixture.
    button->removeFromParent();
    copy->setPosition({500, 500});
    scene->addChild(copy);
    // Inside the copy if it kept the 200 by 100 size: 500..700 across and 500..600 up.
    tap({550, 550});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
