// Scroll views: dragging moves the content and stops at its edges, scrolling
// from code reaches its target after the given time, and a drag that starts on
// a button scrolls the view without clicking the button.

#include <gtest/gtest.h>

#include "CanvasLog.h"
#include "UiStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Size;
using engine::TouchPhase;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ScrollView;
using engine::ui::Widget;

class ScrollViewTest : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        view = place(scene, ScrollView::create(), {100, 100, 400, 400});
        view->setDirection(ScrollView::Direction::Both);
        view->setInnerContainerSize({1000, 1200});
    }
    Vec2 at() const { return view->innerContainerPosition(); }

    ScrollView::Ptr view;
};

TEST_F(ScrollViewTest, StartsAtTheTopLeftAndDragStopsAtTheEdges) {
    EXPECT_EQ(at(), (Vec2{0, -800}));
    drag({300, 300}, {200, 450});
    EXPECT_EQ(at(), (Vec2{-100, -650}));
    drag({300, 300}, {-900, 2000});  // far past both far edges
    EXPECT_EQ(at(), (Vec2{-600, 0}));
    drag({300, 300}, {1000, -1000});
    EXPECT_EQ(at(), (Vec2{0, -800}));

    view->setDirection(ScrollView::Direction::Vertical);
    drag({300, 300}, {200, 400});
    EXPECT_EQ(at(), (Vec2{0, -700}));
}

TEST_F(ScrollViewTest, TouchOffOrDirectionNoneLeavesTheContentStill) {
    view->setTouchEnabled(false);
    drag({300, 300}, {200, 450});
    EXPECT_EQ(at(), (Vec2{0, -800}));
    view->setTouchEnabled(true);
    view->setDirection(ScrollView::Direction::None);
    drag({300, 300}, {200, 450});
    EXPECT_EQ(at(), (Vec2{0, -800}));
}

TEST_F(ScrollViewTest, ScrollToPercentArrivesAfterItsTimeAndJumpsAtOnce) {
    view->scrollToPercentBothDirection({50, 25}, 0.5f, false);
    engine::director().stepFrames(15);
    EXPECT_NEAR(at().x, -150, 0.5f);
    EXPECT_NEAR(at().y, -700, 0.5f);
    engine::director().stepFrames(15);
    EXPECT_EQ(at(), (Vec2{-300, -600}));
    EXPECT_FALSE(view->isAutoScrolling());

    view->scrollToPercentVertical(100, 0);
    EXPECT_EQ(at(), (Vec2{-300, 0}));
    view->jumpToRight();
    EXPECT_EQ(at().x, -600);
    view->jumpToPercentHorizontal(250);  // clamped to 100
    EXPECT_EQ(at().x, -600);
    EXPECT_FLOAT_EQ(view->scrolledPercentHorizontal(), 100);
}

TEST_F(ScrollViewTest, AFingerStopsAScrollInProgress) {
    view->scrollToBottom(1.0f);
    engine::director().stepFrames(10);
    touch(TouchPhase::Began, {300, 300});
    Vec2 held = at();
    engine::director().stepFrames(60);
    EXPECT_EQ(at(), held);
    touch(TouchPhase::Ended, {300, 300});
}

TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsWithoutClicking) {
    auto b = Button::create();
    b->setContentSize({200, 100});
    b->setPosition({50, 1000});  // shown at 150..350 x, 300..400 y on the scene
    int clicks = 0;
    b->addClickEventListener([&](Widget*) { ++clicks; });
    view->innerContainer()->addChild(b);

    drag({200, 350}, {200, 450});
    EXPECT_EQ(at(), (Vec2{0, -700}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isHighlighted());

    // Now at 400..500 y on the scene.
    tap({200, 450});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(at(), (Vec2{0, -700}));

    b->setPropagateTouchEvents(false);
    drag({200, 450}, {200, 300});
    EXPECT_EQ(at(), (Vec2{0, -700})) << "the button keeps its drags to itself";
}

TEST_F(ScrollViewTest, ContentOutsideTheWindowTakesNoTouch) {
    auto b = Button::create();
    b->setContentSize({200, 100});
    b->setPosition({50, 0});  // scene y -700..-600: below the window
    int clicks = 0;
    b->addClickEventListener([&](Widget*) { ++clicks; });
    view->innerContainer()->addChild(b);
    view->setInnerContainerPosition({0, 0});  // now at scene y 100..200: inside
    tap({200, 150});
    EXPECT_EQ(clicks, 1);
    view->setInnerContainerPosition({0, -50});  // scene y 50..150, clipped below 100
    tap({200, 80});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, GrowingContentKeepsTheTopInPlaceAndResizingClamps) {
    view->setInnerContainerPosition({0, -700});  // scrolled 100 down from the top
    view->setInnerContainerSize({1000, 1500});
    EXPECT_EQ(at(), (Vec2{0, -1000}));
    view->setContentSize({400, 1600});  // the window outgrows the content
    EXPECT_EQ(view->innerContainerSize(), (Size{1000, 1600}));
    EXPECT_EQ(at().y, 0);
}

TEST_F(ScrollViewTest, ContentIsDrawnInsideTheWindowClip) {
    auto b = Button::create();
    b->setContentSize({200, 100});
    b->setTitleText("inside");
    view->innerContainer()->addChild(b);
    ui_test::CanvasLog log;
    scene->visit(log, {}, 255, {});
    using Op = ui_test::DrawCall::Op;
    std::vector<Op> order;
    for (auto& c : log.calls)
        if (c.op == Op::Clip || c.op == Op::Unclip || c.op == Op::Text) order.push_back(c.op);
    EXPECT_EQ(order, (std::vector<Op>{Op::Clip, Op::Text, Op::Unclip}));
    EXPECT_EQ(log.of(Op::Clip)[0].rect, (engine::Rect{0, 0, 400, 400}));

    // Without clipping, or with its bar gone, nothing is opened that is not closed.
    for (int round = 0; round < 2; ++round) {
        view->setClippingEnabled(round == 1);
        if (round == 1) view->removeAllChildren();
        log.calls.clear();
        scene->visit(log, {}, 255, {});
        EXPECT_EQ(log.of(Op::Clip).size(), log.of(Op::Unclip).size());
    }
    view->innerContainer();  // parts made again
    log.calls.clear();
    scene->visit(log, {}, 255, {});
    EXPECT_EQ(log.of(Op::Clip).size(), 1u);
    EXPECT_EQ(log.of(Op::Unclip).size(), 1u);
}

TEST_F(ScrollViewTest, CloneHasOneContainerWithTheCopiedContent) {
    auto b = Button::create();
    b->setName("inside");
    view->innerContainer()->addChild(b);
    view->setScrollBarEnabled(false);
    auto copy = std::dynamic_pointer_cast<ScrollView>(view->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->childCount(), view->childCount());
    EXPECT_EQ(copy->innerContainerSize(), (Size{1000, 1200}));
    ASSERT_EQ(copy->innerContainer()->childCount(), 1u);
    EXPECT_EQ(copy->innerContainer()->children()[0]->name(), "inside");
    EXPECT_FALSE(copy->isScrollBarEnabled());
    EXPECT_EQ(copy->direction(), ScrollView::Direction::Both);
}

}  // namespace

namespace {

// The wheel scrolls the view under the pointer, also over a button inside it,
// stops at the edges, and never reaches a view hidden behind a swallowing panel.
TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
    auto wheel = [](Vec2 p, float notches) { engine::director().input().wheel(p, {0, notches}); };
    view->setDirection(ScrollView::Direction::Vertical);
    wheel({300, 300}, -1);  // towards the user: further down the content
    EXPECT_EQ(at(), (Vec2{0, -800 + ScrollView::kWheelStep}));
    wheel({300, 300}, 1);
    EXPECT_EQ(at(), (Vec2{0, -800}));
    wheel({300, 300}, 3);  // already at the top
    EXPECT_EQ(at(), (Vec2{0, -800}));
    wheel({50, 50}, -1);  // outside the view
    EXPECT_EQ(at(), (Vec2{0, -800}));

    auto b = Button::create();
    b->setContentSize({200, 100});
    b->setPosition({50, 1000});  // shown at 150..350 x, 300..400 y on the scene
    view->innerContainer()->addChild(b);
    wheel({200, 350}, -1);
    EXPECT_EQ(at(), (Vec2{0, -800 + ScrollView::kWheelStep})) << "a row hands the wheel to its list";

    auto cover = place(scene, engine::ui::Panel::create(), {0, 0, 600, 600});
    cover->setTouchEnabled(true);
    wheel({300, 300}, -1);
    EXPECT_EQ(at(), (Vec2{0, -800 + ScrollView::kWheelStep})) << "a modal panel in front takes the wheel";
}

}  // namespace
