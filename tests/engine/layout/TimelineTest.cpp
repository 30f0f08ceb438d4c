/*
 * Plays small timelines against a root and child node and checks what they write to the nodes and
 * what they report through the event and finished handlers. A test adds ranges, tracks and events,
 * attaches the timeline with run(), chooses a range with play() and then moves time through the
 * director. At speed 1 one stepped frame advances the timeline by one frame, so frame numbers in
 * the keys can be read directly as step counts. The fixture holds strong references to both nodes
 * and the timeline, which matters to the tests about lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "support/StageFixture.h"

using namespace engine;
using namespace engine::layout;
using testing_support::StageFixture;

namespace {

// The three floats serve whichever property the track drives: position, scale and skew read a and
// b, colour reads all three, rotation and opacity only a. The ease shapes the stretch that starts
// at this key, not the one that leads to it.
TweenKey key(int frame, float a, float b = 0, float c = 0, Ease e = Ease::Linear) {
    return TweenKey{frame, {a, b, c}, e};
}

// One event as the handler saw it.
struct Fired {
    std::string name;
    int frame;
    Node* node;
    // Compares name, frame and node address, so one EXPECT_EQ on a vector of these checks the
    // order of events as well.
    bool operator==(const Fired&) const = default;
};

}  // namespace

class TimelineTest : public StageFixture {
protected:
    // The base set-up comes first because the boxes are placed in its scene. The timeline is left
    // unattached, so a test can fill it before run() or play it with no host at all.
    void SetUp() override {
        StageFixture::SetUp();
        root = box(scene, "root", {0, 0, 100, 100});
        child = box(root, "child", {0, 0, 10, 10});
        timeline = Timeline::create();
        timeline->setFrameEventHandler([this](Node* n, const std::string& name, int frame) {
            fired.push_back({name, frame, n});
        });
        timeline->setFinishedHandler([this](const std::string& range) { finished.push_back(range); });
    }

    // Taking a node out of the tree does not end it while these pointers hold it; a test that
    // needs a node gone must reset them too.
    Node::Ptr root, child;
    std::shared_ptr<Timeline> timeline;
    std::vector<Fired> fired;
    std::vector<std::string> finished;
};

TEST_F(TimelineTest, TweensHitKeysExactlyAndEaseInBetween) {
    timeline->setDuration(20);
    timeline->addRange({"all", 0, 20});
    timeline->addTrack(
        TweenTrack{child, TweenProperty::Position, {key(0, 0, 0), key(10, 100, 50), key(20, 0, 0)}});
    timeline->addTrack(TweenTrack{
        child, TweenProperty::Opacity, {key(0, 0, 0, 0, Ease::QuadIn), key(10, 255), key(20, 255)}});
    // The keys begin at 5 and end at 15, inside the range, to show both holds. Half way, at frame
    // 10, each channel is the mean of its two keys: (0+200)/2, (100+100)/2, (200+0)/2.
    timeline->addTrack(TweenTrack{child, TweenProperty::Color, {key(5, 0, 100, 200), key(15, 200, 100, 0)}});
    timeline->run(*root);
    ASSERT_TRUE(timeline->play("all", false));

    // The first frame is applied at once, before any update.
    EXPECT_EQ(child->position(), Vec2(0, 0));
    EXPECT_EQ(child->opacity(), 0);
    EXPECT_EQ(child->color(), (Color3B{0, 100, 200})) << "held before its first key";

    director().stepFrames(5);
    EXPECT_EQ(child->position(), Vec2(50, 25));
    // Half way gives 0.5, squared 0.25, and 255 * 0.25 = 63.75. Truncation would give 63, so this
    // pins the rounding.
    EXPECT_EQ(child->opacity(), 64) << "quad-in at half way: 255 / 4, rounded";
    EXPECT_EQ(child->color(), (Color3B{0, 100, 200}));

    director().stepFrames(5);
    EXPECT_EQ(child->position(), Vec2(100, 50)) << "exactly the key at its frame";
    EXPECT_EQ(child->opacity(), 255);
    EXPECT_EQ(child->color(), (Color3B{100, 100, 100}));

    // Reaching frame 20 applies the last keys, stops playback and reports the range, all within
    // the same steps.
    director().stepFrames(10);
    EXPECT_EQ(child->position(), Vec2(0, 0));
    EXPECT_EQ(child->color(), (Color3B{200, 100, 0})) << "held after its last key";
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(finished, std::vector<std::string>{"all"});

    director().stepFrames(5);
    EXPECT_EQ(timeline->currentFrame(), 20) << "a range played once stays at its last frame";
    EXPECT_EQ(finished.size(), 1u);
}

// Covers the properties that read two values, with x and y moving independently. No duration is
// set here: the range alone decides how far playback runs.
TEST_F(TimelineTest, ScaleRotationAndSkewTracks) {
    timeline->addRange({"r", 0, 10});
    timeline->addTrack(TweenTrack{child, TweenProperty::Scale, {key(0, 1, 0.95f), key(10, 1, 0.1f)}});
    timeline->addTrack(TweenTrack{child, TweenProperty::Rotation, {key(0, 0), key(10, 90)}});
    timeline->addTrack(TweenTrack{child, TweenProperty::Skew, {key(0, 0, 0), key(10, 10, -20)}});
    timeline->run(*root);
    timeline->play("r", false);
    director().stepFrames(10);
    EXPECT_FLOAT_EQ(child->scaleX(), 1);
    EXPECT_FLOAT_EQ(child->scaleY(), 0.1f);
    EXPECT_FLOAT_EQ(child->rotation(), 90);
    EXPECT_FLOAT_EQ(child->skewX(), 10);
    EXPECT_FLOAT_EQ(child->skewY(), -20);
}

TEST_F(TimelineTest, StepTracksJumpAtTheirKeys) {
    std::vector<std::string> textures;
    timeline->addRange({"r", 0, 10});
    timeline->addTrack(VisibleTrack{child, {{0, false}, {4, true}, {8, false}}});
    // The setter may be called again with the texture already shown, so only changes are recorded
    // and the test does not depend on how often it runs.
    TextureSetter setter = [&](Node& n, const std::string& t) {
        EXPECT_EQ(&n, child.get());
        if (textures.empty() || textures.back() != t) textures.push_back(t);
    };
    timeline->addTrack(TextureTrack{child, setter, {{0, "a.png"}, {6, "b.png"}}});
    timeline->run(*root);
    timeline->play("r", false);
    // Already hidden before any step, because play() applies the key at frame 0.
    EXPECT_FALSE(child->isVisible());
    director().stepFrames(3);
    EXPECT_FALSE(child->isVisible()) << "no tween between step keys";
    // Steps 3+1 reach the key at 4, two more reach the texture key at 6, and two more the key at
    // 8. A step key takes effect on its own frame, not one later.
    director().stepFrames(1);
    EXPECT_TRUE(child->isVisible());
    director().stepFrames(2);
    EXPECT_EQ(textures, (std::vector<std::string>{"a.png", "b.png"}));
    director().stepFrames(2);
    EXPECT_FALSE(child->isVisible());
}

// The events are added out of frame order on purpose: they must fire by frame, and by order of
// adding only within one frame.
TEST_F(TimelineTest, EventFramesFireInOrderAcrossLoopWraps) {
    timeline->addRange({"loop", 10, 20});
    timeline->addEvent({root, 20, "atLast"});
    timeline->addEvent({child, 15, "mid"});
    timeline->addEvent({root, 10, "atFirst"});
    timeline->addEvent({child, 15, "midSecond"});  // same frame: the order added
    timeline->addEvent({child, 5, "outside"});
    timeline->run(*root);
    timeline->play("loop", true);
    EXPECT_TRUE(fired.empty()) << "events fire on updates, not inside play";

    // This update moves from 10 to 11 and fires the event on the frame it leaves, so an event on a
    // range's first frame is not lost. The nine after it end on 20 and include the event there.
    director().stepFrames(1);
    EXPECT_EQ(fired, (std::vector<Fired>{{"atFirst", 10, root.get()}}));
    director().stepFrames(9);
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[1], (Fired{"mid", 15, child.get()}));
    EXPECT_EQ(fired[2], (Fired{"midSecond", 15, child.get()}));
    EXPECT_EQ(fired[3], (Fired{"atLast", 20, root.get()}));

    // The last frame shows for one update, then the cycle starts again at the first.
    fired.clear();
    // A cycle is 10 frames long, so six updates from frame 20 lead to 16, passing 10 and 15.
    // "atLast" fired on arrival at 20 and must not fire again at the wrap.
    director().stepFrames(6);
    std::vector<std::string> names;
    for (auto& f : fired) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"atFirst", "mid", "midSecond"}));
    EXPECT_TRUE(finished.empty()) << "a loop never finishes";
}

TEST_F(TimelineTest, OneLargeStepStillFiresEveryPassedEventInOrder) {
    timeline->addRange({"loop", 0, 10});
    timeline->addEvent({child, 3, "a"});
    timeline->addEvent({child, 8, "b"});
    timeline->run(*root);
    timeline->play("loop", true);
    // 25 frames over a 10-frame range are two full cycles and 5 frames more: events at 3 and 8
    // twice, then 3 once, ending on frame 5.
    director().step(25.0 / 60);  // 2.5 cycles in one frame
    std::vector<std::string> names;
    for (auto& f : fired) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "a", "b", "a"}));
    EXPECT_DOUBLE_EQ(timeline->currentFrame(), 5);
}

TEST_F(TimelineTest, HandlerThatPlaysAnotherRangeStopsTheRestOfTheOld) {
    timeline->addRange({"first", 0, 10});
    timeline->addRange({"second", 20, 30});
    timeline->addEvent({child, 2, "switch"});
    timeline->addEvent({child, 3, "late"});
    // Replaces the fixture's handler. It calls back into the timeline while that is still working
    // through the events of an update.
    timeline->setFrameEventHandler([this](Node*, const std::string& name, int frame) {
        fired.push_back({name, frame, nullptr});
        if (name == "switch") timeline->play("second", false);
    });
    timeline->run(*root);
    timeline->play("first", false);
    // One update of 5 frames passes both 2 and 3, so "late" is still due when the switch happens.
    director().step(5.0 / 60);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(timeline->currentRange(), "second");
    // The 3 frames left over from the old range are not spent on the new one, which starts exactly
    // at its first frame.
    EXPECT_EQ(timeline->currentFrame(), 20);
    director().stepFrames(10);
    EXPECT_EQ(fired.size(), 1u) << "\"late\" belongs to a range no longer played";
    // "first" was abandoned rather than completed, so it is not reported as finished.
    EXPECT_EQ(finished, std::vector<std::string>{"second"});
}

TEST_F(TimelineTest, JumpToEndAppliesTheLastFrameAndPauses) {
    timeline->setDuration(960);
    timeline->addRange({"show", 0, 900});
    timeline->addRange({"close", 900, 960});
    timeline->addTrack(TweenTrack{child, TweenProperty::Scale, {key(0, 1, 0.95f), key(900, 1, 0.1f)}});
    timeline->addTrack(VisibleTrack{child, {{0, true}, {900, false}}});
    timeline->addEvent({child, 450, "halfway"});
    timeline->run(*root);
    timeline->play("show", false);
    // Stops at frame 60, well before the event at 450, so the jump has to skip over it.
    director().stepFrames(60);
    ASSERT_TRUE(timeline->jumpToEnd(timeline->currentRange()));
    EXPECT_FLOAT_EQ(child->scaleY(), 0.1f);
    EXPECT_FALSE(child->isVisible());
    EXPECT_TRUE(timeline->isPaused());

    // Being paused, the timeline neither runs on from 900 nor reports the range as finished.
    director().stepFrames(120);
    EXPECT_EQ(timeline->currentFrame(), 900);
    EXPECT_TRUE(fired.empty()) << "a jump passes no event frames";
    EXPECT_TRUE(finished.empty());
    // An unknown range name is refused with false by both calls.
    EXPECT_FALSE(timeline->jumpToEnd("missing"));
    EXPECT_FALSE(timeline->play("missing", false));
}

// The duration does not clip a range: with a duration of 10 the range still runs to 30, firing its
// event at 25, while the position stays at the key of frame 10.
TEST_F(TimelineTest, RangePastTheDurationHoldsTheLastKeysUntilItsEnd) {
    timeline->setDuration(10);
    timeline->addRange({"long", 0, 30});
    timeline->addTrack(TweenTrack{child, TweenProperty::Position, {key(0, 0, 0), key(10, 100, 0)}});
    timeline->addEvent({child, 25, "late"});
    EXPECT_EQ(timeline->rangeLength("long"), 30);
    // An unknown range has no length, which differs from a length of zero.
    EXPECT_FALSE(timeline->rangeLength("none"));
    EXPECT_TRUE(timeline->hasRange("long"));
    EXPECT_FALSE(timeline->hasRange("none"));
    timeline->run(*root);
    timeline->play("long", false);
    director().stepFrames(20);
    EXPECT_EQ(child->position(), Vec2(100, 0));
    EXPECT_TRUE(timeline->isPlaying());
    director().stepFrames(10);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(finished, std::vector<std::string>{"long"});
}

TEST_F(TimelineTest, SpeedScalesTheFrameRate) {
    timeline->setSpeed(2);
    timeline->addRange({"r", 0, 60});
    timeline->addTrack(TweenTrack{child, TweenProperty::Rotation, {key(0, 0), key(60, 60)}});
    timeline->run(*root);
    timeline->play("r", false);
    // 15 steps at speed 2 make 30 frames, half of the 60-degree turn.
    director().stepFrames(15);
    EXPECT_FLOAT_EQ(child->rotation(), 30);
    // Negative speeds are clamped to 0; a timeline does not run backwards.
    timeline->setSpeed(-1);
    EXPECT_EQ(timeline->speed(), 0);
}

TEST_F(TimelineTest, PausesOffStageAndEndsWithItsHost) {
    timeline->addRange({"r", 0, 60});
    timeline->addTrack(TweenTrack{child, TweenProperty::Rotation, {key(0, 0), key(60, 60)}});
    timeline->run(*root);
    timeline->play("r", false);
    director().stepFrames(10);
    root->removeFromParent(false);  // off stage, kept
    // These 20 steps must not count: 10 before and 20 after the gap give 30, where 50 would mean
    // time went on off stage.
    director().stepFrames(20);
    EXPECT_FLOAT_EQ(child->rotation(), 10);
    scene->addChild(root);
    director().stepFrames(20);
    EXPECT_FLOAT_EQ(child->rotation(), 30);

    // The playing update owns the timeline; the host's end releases it.
    std::weak_ptr<Timeline> weak = timeline;
    // Drops the test's own reference, so that from here only the playing update keeps the timeline
    // alive.
    timeline.reset();
    director().stepFrames(1);
    EXPECT_FALSE(weak.expired());
    // The tree and both pointers must all let go before the host ends. A frame is stepped before
    // the check, so the release is not expected inside removeFromParent itself.
    child.reset();
    root->removeFromParent();
    root.reset();
    director().stepFrames(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TimelineTest, PlayBeforeRunStartsWhenAttached) {
    timeline->addRange({"r", 0, 10});
    timeline->addTrack(TweenTrack{child, TweenProperty::Rotation, {key(0, 0), key(10, 10)}});
    timeline->play("r", false);
    // Without a host no time passes, and these steps are not caught up later: after run() five
    // more steps give 5, not 10.
    director().stepFrames(5);
    EXPECT_EQ(child->rotation(), 0);
    timeline->run(*root);
    director().stepFrames(5);
    EXPECT_EQ(child->rotation(), 5);
    timeline->pause();
    director().stepFrames(5);
    EXPECT_EQ(child->rotation(), 5);
    // Goes on from the frame where it was paused, reaching 10 after five more steps.
    timeline->resume();
    director().stepFrames(5);
    EXPECT_EQ(child->rotation(), 10);
    EXPECT_FALSE(director().busy()) << "a finished timeline asks for no frames";
}

TEST_F(TimelineTest, TracksOfRemovedNodesAreSkipped) {
    timeline->addRange({"r", 0, 10});
    timeline->addTrack(TweenTrack{child, TweenProperty::Rotation, {key(0, 0), key(10, 10)}});
    timeline->addEvent({child, 5, "gone"});
    timeline->run(*root);
    timeline->play("r", false);
    child->removeFromParent();
    // The fixture's pointer would otherwise keep the removed node alive.
    child.reset();
    director().stepFrames(10);
    EXPECT_TRUE(fired.empty());
    // The range still runs its full length and finishes, although its track and event have lost
    // their node.
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TimelineTest, HandlersMayDestroyTheHostMidFrame) {
    timeline->addRange({"r", 0, 10});
    timeline->addTrack(TweenTrack{child, TweenProperty::Rotation, {key(0, 0), key(10, 10)}});
    timeline->addEvent({child, 4, "onEnd"});
    timeline->addEvent({child, 5, "after"});
    // Weak pointers let the test watch both ends without delaying them.
    std::weak_ptr<Timeline> weak = timeline;
    std::weak_ptr<Node> weakRoot = root;
    timeline->setFrameEventHandler([this](Node*, const std::string& name, int frame) {
        fired.push_back({name, frame, nullptr});
        // What a view's "onEnd" does: it closes, and its tree and timeline go.
        root->removeFromParent();
        // The handler drops the last outside references, to the timeline that is calling it as
        // well, so the running update has to keep its own timeline alive until the handler
        // returns.
        root.reset();
        child.reset();
        timeline.reset();
    });
    weak.lock()->run(*root);
    weak.lock()->play("r", false);
    // 8 frames in one update pass the events at 4 and 5 together, so the second is still due when
    // the first tears everything down.
    director().step(8.0 / 60);
    EXPECT_TRUE(weakRoot.expired());
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(fired.size(), 1u) << "the later event's node is gone with the tree";
    director().stepFrames(5);
    EXPECT_EQ(fired.size(), 1u);
}
