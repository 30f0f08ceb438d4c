/*
 * Checks when scheduled work runs, by stepping the director a frame at a time and counting calls.
 * Delays and updates belong to a node and follow it on and off stage, while posted work and
 * updates with no node belong to the process.
 */
#include <memory>

#include "engine/core/Director.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

class SchedulerTest : public StageFixture {};

TEST_F(SchedulerTest, ZeroDelayRunsOnTheNextFrameNeverAtOnce) {
    int runs = 0;
    scene->scheduleOnce(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    director().step();
    EXPECT_EQ(runs, 1);
    director().stepFrames(3);
    EXPECT_EQ(runs, 1);
}

// A zero delay added inside a callback must not run in the same frame, or a callback that
// reschedules itself would never let the frame finish.
TEST_F(SchedulerTest, DelayAddedDuringAFrameWaitsForTheNext) {
    std::vector<uint64_t> frames;
    scene->scheduleOnce(0, [&] {
        frames.push_back(director().frames());
        scene->scheduleOnce(0, [&] { frames.push_back(director().frames()); });
    });
    director().stepFrames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(SchedulerTest, DelayFiresOnTheFrameItIsDue) {
    int fired = -1;
    // Twelve frames for 0.2 seconds means a step of 1/60 second; after eleven, about 0.183 seconds
    // have passed.
    scene->scheduleOnce(0.2, [&] { fired = static_cast<int>(director().frames()); });
    director().stepFrames(11);
    EXPECT_EQ(fired, -1);
    director().step();
    EXPECT_EQ(fired, 12);
}

TEST_F(SchedulerTest, DelaysEndWithTheirNode) {
    int runs = 0;
    auto child = box(scene, "child", {0, 0, 10, 10});
    child->scheduleOnce(0.1, [&] { ++runs; });
    child->scheduleUpdate([&](float) { ++runs; });
    // The test still holds child here, so it is the removal that ends its work, not its
    // destruction.
    child->removeFromParent();
    director().stepFrames(20);
    EXPECT_EQ(runs, 0);

    auto other = box(scene, "other", {0, 0, 10, 10});
    other->scheduleOnce(0.1, [&] { ++runs; });
    other->removeFromParent();
    other.reset();  // destroyed
    director().stepFrames(20);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(director().scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, DelaysPauseOffStageAndResumeOnStage) {
    int runs = 0;
    auto child = box(scene, "child", {0, 0, 10, 10});
    child->scheduleOnce(0.05, [&] { ++runs; });
    // Passing false skips the cleanup, so the delay survives. The ten frames off stage exceed its
    // 0.05 seconds, which shows that its time stands still.
    child->removeFromParent(false);  // off stage, kept alive
    director().stepFrames(10);
    EXPECT_EQ(runs, 0);
    scene->addChild(child);
    director().stepFrames(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, ReplacingTheSceneDropsItsDelaysAndReleasesIt) {
    int runs = 0;
    scene->scheduleOnce(0, [&] { ++runs; });
    std::weak_ptr<Node> old = scene;
    // Drops the fixture's own reference, so that the weak pointer shows how long the director
    // keeps the old scene.
    scene.reset();
    director().replaceScene(Node::create());
    EXPECT_FALSE(old.expired()) << "kept until the end of the frame";
    director().step();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(runs, 0);
}

TEST_F(SchedulerTest, ProcessWideUpdatesRunUntilRemoved) {
    int runs = 0;
    auto id = director().scheduler().scheduleUpdate(nullptr, [&](float) { ++runs; });
    EXPECT_TRUE(director().busy());
    director().stepFrames(3);
    director().scheduler().unschedule(id);
    director().stepFrames(3);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(director().busy());
}

TEST_F(SchedulerTest, NextDelayTellsTheIdleLoopHowLongItMaySleep) {
    EXPECT_FALSE(director().scheduler().secondsToNextDelay());
    scene->scheduleOnce(1.0, [] {});
    scene->scheduleOnce(0.5, [] {});
    // The shortest wait counts, not the first one added.
    EXPECT_DOUBLE_EQ(*director().scheduler().secondsToNextDelay(), 0.5);
}

TEST_F(SchedulerTest, PostedWorkRunsOnTheNextFrame) {
    int runs = 0;
    director().post([&] { ++runs; });
    EXPECT_TRUE(director().busy());
    EXPECT_EQ(runs, 0);
    director().step();
    EXPECT_EQ(runs, 1);
}
