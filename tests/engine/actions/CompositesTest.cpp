/*
 * Runs composite actions (sequence, repeat, repeatForever, spawn, eased) on one node and checks on
 * which frame each step falls and where the node ends up. Steps made by mark append their name and
 * frame number to a shared list, so a single comparison covers order, timing and number of runs.
 * Frames last 1/60 s unless a case passes its own length, so 0.1 s is 6 frames and 0.5 s is 30.
 * Composites take ownership of their parts and runAction takes ownership of the whole, so
 * durations and clones are taken before the move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

namespace {

// Gives each case a fresh node at the origin and an empty list of marks.
class CompositesTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        node = box(scene, "node", {0, 0, 10, 10});
    }
    // A step that records its name with the frame it ran in.
    std::unique_ptr<CallFunc> mark(std::string name) {
        // The name is captured by value because the action outlives the call to mark. The frame
        // number is read when the step runs, so the mark shows when it ran, not when it was built.
        return callFunc([this, name] { marks.push_back(name + "@" + std::to_string(director().frames())); });
    }
    Node::Ptr node;
    std::vector<std::string> marks;
};

using Marks = std::vector<std::string>;

}  // namespace

// Instant steps take no time, so the duration is 0.5 + 0.5 = 1. Step b is due when the delay ends
// on frame 30, and c when the move ends on frame 60. At frame 45 the move has had 15 of its 30
// frames, which gives 30 units.
TEST_F(CompositesTest, SequenceRunsItsStepsInOrderEachOnTheFrameItIsDue) {
    auto seq = sequence(mark("a"), delayTime(0.5f), mark("b"), moveBy(0.5f, {60, 0}), mark("c"));
    EXPECT_FLOAT_EQ(seq->duration(), 1);
    node->runAction(std::move(seq));
    // One frame short of the delay's end, to catch b coming early.
    director().stepFrames(29);
    EXPECT_EQ(marks, (Marks{"a@1"}));
    director().stepFrames(16);
    EXPECT_EQ(marks, (Marks{"a@1", "b@30"}));
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    director().stepFrames(15);
    EXPECT_EQ(marks, (Marks{"a@1", "b@30", "c@60"}));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(CompositesTest, SequenceOfInstantsCompletesInOneStep) {
    node->runAction(sequence(mark("a"), mark("b"), mark("c")));
    EXPECT_TRUE(marks.empty()) << "nothing before the first frame";
    director().step();
    EXPECT_EQ(marks, (Marks{"a@1", "b@1", "c@1"}));
    EXPECT_EQ(node->runningActionCount(), 0u);

    // With no step to wait for, the sequence must still be taken off the node rather than stay in
    // the count.
    node->runAction(sequence());
    director().step();
    EXPECT_EQ(node->runningActionCount(), 0u) << "an empty sequence ends at once";
}

// Each round lasts 6 frames, so the ticks fall on 6, 12 and 18. Running on to frame 60 leaves room
// for a surplus round to show up.
TEST_F(CompositesTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    auto r = repeat(sequence(delayTime(0.1f), mark("tick")), 3);
    EXPECT_FLOAT_EQ(r->duration(), 0.3f);
    node->runAction(std::move(r));
    director().stepFrames(60);
    EXPECT_EQ(marks, (Marks{"tick@6", "tick@12", "tick@18"}));
    EXPECT_EQ(node->runningActionCount(), 0u);

    marks.clear();
    node->runAction(repeat(mark("instant"), 4));
    node->runAction(repeat(mark("never"), 0));
    director().step();
    // Sixty frames have gone by, so this step is frame 61, and all four instant rounds fit into
    // it. A count of 0 runs its action not even once.
    EXPECT_EQ(marks, Marks(4, "instant@61"));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// Each round takes 15 frames and starts from where the previous one left the node. Three rounds
// give 30 and the fourth 40, whereas rounds starting from the first position would stay at 10.
TEST_F(CompositesTest, RepeatedRelativeMovesAddUp) {
    node->runAction(repeat(moveBy(0.25f, {10, 0}), 4));
    director().stepFrames(45);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    director().stepFrames(15);
    EXPECT_EQ(node->position(), Vec2(40, 0));
}

TEST_F(CompositesTest, RepeatForeverKeepsRunningAtItsPace) {
    int ticks = 0;
    node->runAction(repeatForever(sequence(delayTime(0.1f), callFunc([&] { ++ticks; }))));
    director().stepFrames(60);
    EXPECT_EQ(ticks, 10);
    // The long stretch shows up drift: 600 frames at 6 per round must give exactly 100 ticks.
    director().stepFrames(540);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(node->runningActionCount(), 1u);
    EXPECT_TRUE(director().actions().hasRunning());
    node->stopAllActions();
    director().stepFrames(60);
    EXPECT_EQ(ticks, 100);
}

TEST_F(CompositesTest, RepeatForeverCarriesTimePastTheEndIntoTheNextRound) {
    // Rounds of 0.25 s with frames of 0.1 s: dropping the surplus would lose 0.05 s a round.
    auto other = box(scene, "other", {0, 0, 10, 10});
    node->runAction(repeatForever(moveBy(0.25f, {10, 0})));
    // Ten frames of 0.1 s make 1 s, which is four rounds of 10 units. Without the carry each round
    // would use up three whole frames, and the node would reach 34 instead of 40.
    for (int i = 0; i < 10; ++i) director().step(0.1);
    EXPECT_NEAR(node->position().x, 40, 1e-3);

    // A round shorter than a frame runs once a frame, never in a loop within it.
    int runs = 0;
    // This sequence has zero duration, so carrying time over until it was used up would never
    // finish the frame.
    other->runAction(repeatForever(sequence(callFunc([&] { ++runs; }))));
    director().stepFrames(5);
    EXPECT_EQ(runs, 5);
}

// The duration is that of the longest child. On frame 30 the fade of 0.5 s is complete while the
// move of 1 s is halfway, and the instant child ran on the first frame.
TEST_F(CompositesTest, SpawnRunsItsChildrenTogether) {
    auto s = spawn(moveTo(1, {60, 0}), fadeOut(0.5f), mark("now"));
    EXPECT_FLOAT_EQ(s->duration(), 1);
    node->runAction(std::move(s));
    director().stepFrames(30);
    EXPECT_EQ(marks, (Marks{"now@1"}));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    director().stepFrames(30);
    EXPECT_EQ(node->position(), Vec2(60, 0));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(CompositesTest, EasedSequenceOvershootsYetRunsEachStepOnceAndEndsExactly) {
    // ElasticOut passes 1 early on: the sequence moves on and never runs a step twice.
    node->runAction(
        eased(Ease::ElasticOut, sequence(moveBy(0.5f, {10, 0}), mark("mid"), moveBy(0.5f, {10, 0}))));
    // Six frames are t = 0.1, where the curve stands at about 1.25. The sequence is already in its
    // second move and carries it beyond 20. Later the curve swings back below 1, which must not
    // run mid again.
    director().stepFrames(6);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_GT(node->position().x, 20) << "past the end";
    director().stepFrames(54);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(node->position(), Vec2(20, 0));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// The delay ends on frame 6, where before runs and the node then removes itself. The parallel move
// must not keep the node alive, and after must not run although it belongs to the same sequence.
TEST_F(CompositesTest, RemoveSelfInsideASequenceEndsTheNodeAndTheRest) {
    std::weak_ptr<Node> watch = node;
    node->runAction(sequence(delayTime(0.1f), mark("before"), removeSelf(), mark("after")));
    node->runAction(moveBy(1, {60, 0}));
    node.reset();  // the scene holds the only reference
    director().stepFrames(5);
    EXPECT_FALSE(watch.expired());
    director().step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(scene->childCount(), 0u);
    director().stepFrames(10);
    EXPECT_EQ(marks, (Marks{"before@6"}));
}

// The fixture's reference keeps the node alive after it removes itself. Adding it back must not
// revive the move, unlike a node detached without cleanup, whose actions wait for its return.
TEST_F(CompositesTest, RemoveSelfOfANodeHeldElsewhereLeavesItDetachedAndIdle) {
    node->runAction(sequence(removeSelf(), moveBy(1, {60, 0})));
    director().step();
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(node->runningActionCount(), 0u);
    scene->addChild(node);
    director().stepFrames(30);
    EXPECT_EQ(node->position(), Vec2(0, 0)) << "removal with cleanup ended the sequence";
}

TEST_F(CompositesTest, MissingActionsAreDroppedWithAWarning) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    // The missing parts are left out and the valid step between them still runs, so a is the one
    // mark expected.
    node->runAction(sequence(std::unique_ptr<MoveTo>(), mark("a"), std::unique_ptr<CallFunc>()));
    node->runAction(eased(Ease::QuadIn, nullptr));
    node->runAction(repeat(nullptr, 3));
    node->runAction(repeat(mark("b"), -2));
    // The sink refers to the local list of lines, so it is taken out before that list goes away.
    log::setSink({});
    director().step();
    EXPECT_EQ(marks, (Marks{"a@1"}));
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(CompositesTest, ClonedSequenceRunsTheSameStepsAgain) {
    auto seq = sequence(moveBy(0.25f, {10, 0}), mark("done"));
    // Cloned before runAction takes the original. The copy starts on frame 16 and moves relative
    // to where the first run ended, so the node reaches 20, and its copied callback writes to the
    // same marks.
    auto copy = seq->clone();
    node->runAction(std::move(seq));
    director().stepFrames(15);
    node->runAction(std::move(copy));
    director().stepFrames(15);
    EXPECT_EQ(marks, (Marks{"done@15", "done@30"}));
    EXPECT_EQ(node->position(), Vec2(20, 0));
}
