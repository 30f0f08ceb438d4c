/*
 * Drives a live director frame by frame and checks what becomes of the actions attached to nodes
 * when they are paused, stopped, added mid-frame or lose their node. Each case attaches actions
 * with runAction, which moves nothing by itself, then steps frames and reads positions, counters
 * or weak pointers. A frame counts as 1/60 s, so a one-second move of 60 units advances 1 unit per
 * frame. Callbacks capture the test's locals by reference and change them during the step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

// The manager's bookkeeping seen through nodes on a running scene. The cases
// where actions end other actions or free nodes mid-frame rely on the sanitizers
// to report any use after free.
class ActionManagerTest : public StageFixture {};

// Time counts for the action just while its node is on stage. The 30 frames before addChild leave
// it at 0, the next 30 take it to 30, the 30 spent detached add nothing, and the last 30 complete
// the 60.
TEST_F(ActionManagerTest, ActionOffStageWaitsUntilTheNodeIsOnStage) {
    auto loose = Node::create();
    loose->runAction(moveBy(1, {60, 0}));
    director().stepFrames(30);
    EXPECT_EQ(loose->position(), Vec2(0, 0));
    EXPECT_FALSE(director().actions().hasRunning()) << "a paused action needs no frames";

    scene->addChild(loose);
    EXPECT_TRUE(director().actions().hasRunning());
    director().stepFrames(30);
    EXPECT_NEAR(loose->position().x, 30, 1e-3);

    // Passing false keeps the action with its half second of progress. A removal with cleanup
    // would end it, and the node would stay at 30 after coming back.
    loose->removeFromParent(false);  // off stage, kept for later
    director().stepFrames(30);
    EXPECT_NEAR(loose->position().x, 30, 1e-3);
    scene->addChild(loose);
    director().stepFrames(30);
    EXPECT_EQ(loose->position(), Vec2(60, 0));
    EXPECT_FALSE(director().actions().hasRunning());
}

// The three actions step in the order they were attached. The move advances 1 unit, then the first
// callback stops everything, including the sequence that is executing it, so neither that
// sequence's second step nor the third action may run.
TEST_F(ActionManagerTest, StoppingAllActionsFromInsideACallFuncIsSafe) {
    auto node = box(scene, "node", {0, 0, 10, 10});
    int later = 0;
    node->runAction(moveBy(1, {60, 0}));
    node->runAction(sequence(callFunc([&] { node->stopAllActions(); }), callFunc([&] { ++later; })));
    node->runAction(callFunc([&] { ++later; }));
    director().step();
    EXPECT_EQ(later, 0) << "nothing stopped runs on";
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_NEAR(node->position().x, 1, 1e-3) << "the move stepped before the stop";
    director().stepFrames(10);
    EXPECT_NEAR(node->position().x, 1, 1e-3);
    EXPECT_EQ(later, 0);
}

// The callback drops both strong references to a node the manager has yet to visit in the same
// frame. The action on first was attached earlier, so it steps before the one on second.
TEST_F(ActionManagerTest, ActionMayFreeAnotherNodeWhoseActionsAreStillToRun) {
    auto first = box(scene, "first", {0, 0, 10, 10});
    auto second = box(scene, "second", {0, 0, 10, 10});
    int secondRuns = 0;
    first->runAction(callFunc([&] {
        second->removeFromParent();
        second.reset();
    }));
    second->runAction(callFunc([&] { ++secondRuns; }));
    // Taken before the step, because the callback resets second and would leave nothing to watch.
    std::weak_ptr<Node> watch = second;
    director().step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(ActionManagerTest, ReplacingTheSceneFromAnActionEndsTheOldScenesActions) {
    auto node = box(scene, "node", {0, 0, 10, 10});
    int after = 0;
    // Work left over in two places must not run: the next step of the sequence that replaced the
    // scene, and a separate action on the same node.
    node->runAction(
        sequence(callFunc([] { director().replaceScene(Node::create()); }), callFunc([&] { ++after; })));
    node->runAction(callFunc([&] { ++after; }));
    std::weak_ptr<Node> watch = node;
    // With the test's own references gone, a reference still held after the frame would keep the
    // node alive and fail the expired check.
    node.reset();
    scene.reset();
    director().step();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(watch.expired()) << "the old scene is released at the end of the frame";
}

TEST_F(ActionManagerTest, ActionsAddedDuringAFrameStartOnTheNext) {
    auto node = box(scene, "node", {0, 0, 10, 10});
    auto other = box(scene, "other", {0, 0, 10, 10});
    node->runAction(callFunc([&] {
        node->runAction(moveBy(1, {60, 0}));
        other->runAction(moveBy(1, {60, 0}));
    }));
    director().step();
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(other->position(), Vec2(0, 0));
    // The callFunc has finished and left the count, so the 1 is the new move, which has not
    // stepped yet.
    EXPECT_EQ(node->runningActionCount(), 1u);
    director().step();
    EXPECT_NEAR(node->position().x, 1, 1e-3);
    EXPECT_NEAR(other->position().x, 1, 1e-3);
}

// Tags need not be unique: both actions tagged 7 go in one call. The untagged scale goes on and is
// halfway from 1 to 2 after 30 frames, hence 1.5.
TEST_F(ActionManagerTest, StopByTagStopsOnlyTaggedActions) {
    auto node = box(scene, "node", {0, 0, 10, 10});
    node->runAction(moveBy(1, {60, 0}))->setTag(7);
    node->runAction(fadeOut(1))->setTag(7);
    node->runAction(scaleTo(1, 2));
    EXPECT_EQ(node->runningActionCount(), 3u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->runningActionCount(), 1u);
    director().stepFrames(30);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_NEAR(node->scaleX(), 1.5f, 1e-4);
}

TEST_F(ActionManagerTest, NodesStepInTheOrderTheyGotTheirFirstAction) {
    std::vector<int> order;
    std::vector<Node::Ptr> nodes;
    for (int i = 0; i < 8; ++i) nodes.push_back(box(scene, "n", {0, 0, 1, 1}));
    // The indices are out of creation order, so stepping by position in the scene would give 0, 2,
    // 3, 5, 7 and fail.
    for (int i : {5, 2, 7, 0, 3}) nodes[i]->runAction(callFunc([&order, i] { order.push_back(i); }));
    director().step();
    EXPECT_EQ(order, (std::vector<int>{5, 2, 7, 0, 3}));
}

TEST_F(ActionManagerTest, DestroyedNodeLeavesNothingBehind) {
    auto node = box(scene, "node", {0, 0, 10, 10});
    // A repeatForever has no end of its own, so hasRunning can turn false here just because the
    // node went away.
    node->runAction(repeatForever(moveBy(1, {1, 0})));
    node->removeFromParent();
    node.reset();
    EXPECT_FALSE(director().actions().hasRunning());
    director().stepFrames(3);

    // A node that comes later, wherever it is allocated, starts clean and unpaused.
    auto fresh = box(scene, "fresh", {0, 0, 10, 10});
    EXPECT_EQ(fresh->runningActionCount(), 0u);
    fresh->runAction(moveBy(1, {60, 0}));
    director().stepFrames(30);
    EXPECT_NEAR(fresh->position().x, 30, 1e-3);
}
