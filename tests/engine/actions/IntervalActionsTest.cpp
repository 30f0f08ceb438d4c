/*
 * Checks the actions that change a node's position, opacity, scale or rotation over a set time.
 * Each case sets a start value, attaches an action, steps part of the way to check the
 * interpolation and then to the end to check the result. Frames are 1/60 s, so 15 frames are a
 * quarter of a second. Values on the way are mostly compared within a tolerance, while end values
 * are mostly compared exactly, because an action must land on its target without rounding left
 * over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

namespace {

class IntervalActionsTest : public StageFixture {
protected:
    // The base must be set up first, since it provides the scene that box puts the node in.
    void SetUp() override {
        StageFixture::SetUp();
        node = box(scene, "node", {0, 0, 10, 10});
    }
    Node::Ptr node;
};

// For positions on the way, where summed frame times leave small rounding errors.
void expectAt(const Node& n, Vec2 p) {
    EXPECT_NEAR(n.position().x, p.x, 1e-3);
    EXPECT_NEAR(n.position().y, p.y, 1e-3);
}

}  // namespace

TEST_F(IntervalActionsTest, MoveToReachesItsPositionOnTheLastFrame) {
    node->setPosition(20, 0);
    node->runAction(moveTo(1, {80, 120}));
    director().stepFrames(15);
    // A quarter of the way from (20, 0) to (80, 120): 20 + 60 / 4 = 35 and 120 / 4 = 30.
    expectAt(*node, {35, 30});
    director().stepFrames(15);
    expectAt(*node, {50, 60});
    // Now at frame 59, one short of the end, so the action must still be counted.
    director().stepFrames(29);
    EXPECT_EQ(node->runningActionCount(), 1u);
    director().step();
    EXPECT_EQ(node->position(), Vec2(80, 120)) << "exact at the end";
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(IntervalActionsTest, MoveByStartsFromWhereTheNodeIsWhenItStarts) {
    node->setPosition(5, 5);
    // The second move takes its origin when its turn comes, not when the sequence is built. It
    // starts from (15, 5), so halfway is 5 - 10 = -5 and the end is -15.
    node->runAction(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {0, -20})));
    director().stepFrames(30);
    expectAt(*node, {15, 5});
    director().stepFrames(15);
    expectAt(*node, {15, -5});
    director().stepFrames(15);
    expectAt(*node, {15, -15});
}

// The opacity starts at 255, so after 12 of 60 frames it is 255 * 0.8 = 204 and after 48 it is 51.
// The fade in starts from the 55 set by hand, not from 0, and is at 55 + 100 = 155 halfway.
TEST_F(IntervalActionsTest, FadesGoFromTheCurrentOpacity) {
    node->runAction(fadeTo(1, 0));
    director().stepFrames(12);
    EXPECT_EQ(node->opacity(), 204);
    director().stepFrames(36);
    EXPECT_EQ(node->opacity(), 51);
    director().stepFrames(12);
    EXPECT_EQ(node->opacity(), 0);

    node->setOpacity(55);
    node->runAction(fadeIn(0.5f));
    director().stepFrames(15);
    EXPECT_EQ(node->opacity(), 155);
    director().stepFrames(15);
    EXPECT_EQ(node->opacity(), 255);

    node->runAction(fadeOut(0.2f));
    director().stepFrames(12);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(IntervalActionsTest, OvershootingEaseKeepsOpacityInRange) {
    // BackIn first dips below 0: the opacity would rise past 255 if not held there.
    node->runAction(eased(Ease::BackIn, fadeTo(1, 0)));
    // At t = 0.25 BackIn is about -0.064, which would put the opacity near 271.
    director().stepFrames(15);
    EXPECT_EQ(node->opacity(), 255);
    director().stepFrames(45);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(IntervalActionsTest, ScaleToAndScaleBy) {
    node->runAction(scaleTo(0.5f, 3));
    director().stepFrames(15);
    EXPECT_NEAR(node->scaleX(), 2, 1e-4);
    EXPECT_NEAR(node->scaleY(), 2, 1e-4);
    director().stepFrames(15);
    EXPECT_EQ(node->scaleX(), 3);

    // Separate factors for x and y. The different y value lets the scaleBy below show that each
    // axis multiplies its own scale.
    node->runAction(scaleTo(0.5f, 1, 0.5f));
    director().stepFrames(30);
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_EQ(node->scaleY(), 0.5f);

    // Each round multiplies the scale found at its start, so x goes 1, 2, 4 and y goes 0.5, 1, 2.
    node->runAction(repeat(scaleBy(0.25f, 2), 2));
    director().stepFrames(30);
    EXPECT_NEAR(node->scaleX(), 4, 1e-4);
    EXPECT_NEAR(node->scaleY(), 2, 1e-4);
}

TEST_F(IntervalActionsTest, RotateToTakesTheShortWayAndRotateBySpins) {
    struct Case {
        float from, to, halfway;
    };
    // From 350 to 10 the turn is +20, passing 360, and from 10 to 350 it is -20, passing 0. An
    // exact half turn goes the negative way. From 90 to -630 is two whole turns, so the node does
    // not move.
    for (Case c : {Case{350, 10, 360}, Case{10, 350, 0}, Case{0, 180, -90}, Case{90, -630, 90}}) {
        SCOPED_TRACE(c.from);
        node->setRotation(c.from);
        node->runAction(rotateTo(0.5f, c.to));
        director().stepFrames(15);
        EXPECT_NEAR(node->rotation(), c.halfway, 1e-3);
        director().stepFrames(15);
        // Compared modulo 360, because the short way can end on an equal angle with another
        // number, such as 370 for a target of 10.
        EXPECT_NEAR(std::remainder(node->rotation() - c.to, 360.0f), 0, 1e-3);
    }

    node->setRotation(0);
    // A relative turn is not shortened: a quarter of 720 is 180, and the end value stays 720
    // rather than wrapping to 0.
    node->runAction(rotateBy(1, 720));
    director().stepFrames(15);
    EXPECT_NEAR(node->rotation(), 180, 1e-3);
    director().stepFrames(45);
    EXPECT_EQ(node->rotation(), 720);
}

TEST_F(IntervalActionsTest, ZeroOrNegativeDurationFinishesOnTheFirstStep) {
    node->runAction(moveTo(0, {5, 6}));
    node->runAction(scaleTo(-1, 2));
    // A NaN duration counts as zero too. It fails every ordered comparison, so a plain test for
    // durations below zero would let it through.
    node->runAction(fadeTo(std::nanf(""), 9));
    EXPECT_EQ(node->position(), Vec2(0, 0)) << "nothing happens before a frame";
    director().step();
    EXPECT_EQ(node->position(), Vec2(5, 6));
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->opacity(), 9);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(IntervalActionsTest, EasedActionFollowsItsCurveAndEndsExactly) {
    node->runAction(eased(Ease::QuadIn, moveTo(1, {100, 0})));
    director().stepFrames(30);
    // Half the time gives 0.5^2 = 0.25 of the way.
    expectAt(*node, {25, 0});
    director().stepFrames(30);
    EXPECT_EQ(node->position(), Vec2(100, 0));

    // Goes from 100 back towards 0. BackOut passes its end by about a tenth, so the node dips to
    // around -10 before it settles on exactly 0.
    node->runAction(eased(Ease::BackOut, moveBy(1, {-100, 0})));
    float lowest = 100;
    for (int i = 0; i < 60; ++i) {
        director().step();
        lowest = std::min(lowest, node->position().x);
    }
    EXPECT_LT(lowest, -5) << "overshoots past the end";
    EXPECT_EQ(node->position(), Vec2(0, 0));
}

TEST_F(IntervalActionsTest, ClonesRunIndependently) {
    auto other = box(scene, "other", {50, 0, 10, 10});
    auto original = eased(Ease::Linear, moveBy(0.5f, {10, 10}));
    // Cloned before the original is moved away. Each copy takes its origin from its own node, so
    // the same offset ends at 10 for one and 60 for the other.
    other->runAction(original->clone());
    node->runAction(std::move(original));
    director().stepFrames(30);
    expectAt(*node, {10, 10});
    expectAt(*other, {60, 10});
}
