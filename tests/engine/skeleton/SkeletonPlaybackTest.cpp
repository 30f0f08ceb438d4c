// Playing on the director's clock: completions per pass, events in time order
// across loop wraps, queued entries, time scale, off-stage pauses, updates only
// while something plays, and handlers that change the node under the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/StageFixture.h"

namespace {

using namespace engine::skeleton;
using engine::director;
using skeleton_test::parsed;

// Both listeners write into one list, which makes the order between events and completions
// testable; events also keeps the full records for their values.
class SkeletonPlayback : public testing_support::StageFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, as the node is added to its scene below.
        StageFixture::SetUp();
        node = SkeletonNode::createWithData(parsed());
        scene->addChild(node);
        node->setCompletionListener([this](SkeletonNode* n, const CompletionRecord& r) {
            EXPECT_EQ(n, node.get());
            heard.push_back("done " + r.animation + " #" + std::to_string(r.loopCount) + " on " +
                            std::to_string(r.track));
        });
        node->setEventListener([this](SkeletonNode* n, const EventRecord& r) {
            EXPECT_EQ(n, node.get());
            heard.push_back(r.name);
            events.push_back(r);
        });
    }

    SkeletonNode::Ptr node;
    std::vector<std::string> heard;
    std::vector<EventRecord> events;
};

using Heard = std::vector<std::string>;

// "swing" lasts 1 second with events at its start, middle and end. 25 frames reach 0.42 s, before
// "mid" at 0.5; 126 frames reach 2.1 s, which is two full passes and the start of a third. At the
// wrap the order is "end", the completion, then the next pass's "start".
TEST_F(SkeletonPlayback, LoopCompletesEveryPassWithEventsInOrderAcrossTheWrap) {
    ASSERT_TRUE(node->setAnimation(1, "swing", true));
    director().stepFrames(25);
    EXPECT_EQ(heard, (Heard{"start"}));
    director().stepFrames(101);  // to 2.1 s
    EXPECT_EQ(heard, (Heard{"start", "mid", "end", "done swing #1 on 1", "start", "mid", "end",
                            "done swing #2 on 1", "start"}));
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[1].track, 1);
    EXPECT_EQ(events[1].animation, "swing");
    EXPECT_EQ(events[1].intValue, 7);
    EXPECT_EQ(events[1].floatValue, 0.5f);
    EXPECT_EQ(events[1].stringValue, "melee");
    EXPECT_EQ(events[1].time, 0.5f);
    EXPECT_TRUE(node->isUpdating());
}

// The second step passes 0.5, 1.0 and the wrap at once. Events are found by the span covered, not
// by the time landed on, so a slow frame must not swallow any.
TEST_F(SkeletonPlayback, OneWrapInsideALongFrameStillAnnouncesEverything) {
    node->setAnimation(0, "swing", true);
    director().step(0.3);
    director().step(0.9);  // 0.3 -> 1.2 s in one frame
    EXPECT_EQ(heard, (Heard{"start", "mid", "end", "done swing #1 on 0", "start"}));
}

// "pose" ends at 0.5 s and the clock runs to 2 s: a held end must not complete again, and the node
// leaves the scheduler although the track still names its animation.
TEST_F(SkeletonPlayback, AnimationThatDoesNotLoopCompletesOnceAndUpdatesStop) {
    node->setAnimation(0, "pose", false);
    EXPECT_TRUE(node->isUpdating());
    director().stepFrames(120);
    EXPECT_EQ(heard, (Heard{"done pose #1 on 0"}));
    EXPECT_FALSE(node->isUpdating());
    EXPECT_FALSE(director().scheduler().hasUpdates()) << "a held end costs nothing";
    EXPECT_EQ(node->currentAnimation(0), "pose") << "the track holds its end";
}

TEST_F(SkeletonPlayback, IdleNodeSchedulesNothing) {
    EXPECT_FALSE(node->isUpdating());
    EXPECT_EQ(director().scheduler().pendingCount(), 0u);
    node->setAnimation(0, "swing", true);
    // Cleared before any frame has run, so the update that setAnimation asked for has to be
    // withdrawn too.
    node->clearTracks();
    EXPECT_FALSE(node->isUpdating());
    director().stepFrames(2);
    EXPECT_EQ(director().scheduler().pendingCount(), 0u);
    EXPECT_EQ(node->currentAnimation(0), "");
}

// A refused call returns false, logs the reason and leaves the running entry alone; addAnimation
// checks the name when queueing, not when the entry's turn comes.
TEST_F(SkeletonPlayback, UnknownAnimationOrTrackIsLoggedAndChangesNothing) {
    node->setAnimation(0, "swing", true);
    skeleton_test::LogCatcher log;
    EXPECT_FALSE(node->setAnimation(0, "dance", true));
    EXPECT_FALSE(node->addAnimation(0, "dance", true));
    EXPECT_FALSE(node->setAnimation(-1, "swing", true));
    EXPECT_TRUE(log.contains("test.json: no animation \"dance\" to play on track 0"));
    EXPECT_TRUE(log.contains("test.json: track -1 refused"));
    EXPECT_EQ(node->currentAnimation(0), "swing");
}

TEST_F(SkeletonPlayback, QueuedEntriesFollowAtTheEndOfAPass) {
    node->setAnimation(0, "pose", false);
    ASSERT_TRUE(node->addAnimation(0, "swing", true));
    director().stepFrames(42);  // 0.7 s: pose ended at 0.5
    EXPECT_EQ(heard, (Heard{"done pose #1 on 0", "start"}));
    EXPECT_EQ(node->currentAnimation(0), "swing");
    // The time left over passes to the next entry: 0.7 - 0.5 = 0.2, where starting at 0 would lose
    // part of a frame's time at each change.
    EXPECT_NEAR(node->trackTime(0), 0.2, 1e-4);

    // Behind a loop: the pass running when it was queued ends first (swing at 1.0),
    // then the delay runs with swing looping on.
    node->addAnimation(0, "pose", false, 0.1f);
    director().stepFrames(48);  // swing at 1.0
    EXPECT_EQ(node->currentAnimation(0), "swing");
    director().stepFrames(12);  // swing would be at 1.2: pose took over at 1.1
    // The pass ends at 1.0 and the delay adds 0.1, so at 1.2 "pose" has run for 0.1. The second
    // "start" in the list comes from the loop that went on during the delay.
    EXPECT_EQ(node->currentAnimation(0), "pose");
    EXPECT_NEAR(node->trackTime(0), 0.1, 1e-4);
    EXPECT_EQ(heard, (Heard{"done pose #1 on 0", "start", "mid", "end", "done swing #1 on 0", "start"}));
}

TEST_F(SkeletonPlayback, DelayedEntriesWaitAndSetAnimationDropsTheQueue) {
    // On an empty track the delay counts from the call: at 24 frames, 0.4 s, nothing plays yet,
    // and at 36 frames, 0.6 s, "pose" does.
    ASSERT_TRUE(node->addAnimation(2, "pose", false, 0.5f));
    EXPECT_EQ(node->currentAnimation(2), "");
    director().stepFrames(24);
    EXPECT_EQ(node->currentAnimation(2), "");
    director().stepFrames(12);
    EXPECT_EQ(node->currentAnimation(2), "pose");

    node->setAnimation(3, "pose", false);
    // Due at 0.5 + 0.25 = 0.75 s, between the checks at 0.7 and 0.9. "tint" waits behind it.
    node->addAnimation(3, "swing", true, 0.25f);
    node->addAnimation(3, "tint", true);
    director().stepFrames(42);  // 0.7 s: still holding pose through the delay
    EXPECT_EQ(node->currentAnimation(3), "pose");
    director().stepFrames(12);
    EXPECT_EQ(node->currentAnimation(3), "swing");
    // Were "tint" still queued, it would follow when "pose" ends, well within the next 120 frames.
    node->setAnimation(3, "pose", false);
    director().stepFrames(120);
    EXPECT_EQ(node->currentAnimation(3), "pose") << "the queue went with the replaced entry";
}

TEST_F(SkeletonPlayback, TimeScaleSpeedsEveryTrack) {
    node->setAnimation(0, "swing", true);
    node->setAnimation(1, "tint", true);
    node->setTimeScale(1.5f);
    // 20 frames are a third of a second, times 1.5 gives 0.5 on both tracks.
    director().stepFrames(20);
    EXPECT_NEAR(node->trackTime(0), 0.5, 1e-4);
    EXPECT_NEAR(node->trackTime(1), 0.5, 1e-4);
    // A negative scale is held at 0, so tracks stand still and never run backwards.
    node->setTimeScale(-2);
    EXPECT_EQ(node->timeScale(), 0);
    director().stepFrames(20);
    EXPECT_NEAR(node->trackTime(0), 0.5, 1e-4);
}

TEST_F(SkeletonPlayback, PausesOffStageAndEndsWithCleanup) {
    node->setAnimation(0, "swing", true);
    director().stepFrames(6);
    // With false the node leaves the stage without cleanup and keeps its tracks; back on stage it
    // goes on from 0.1 without making up the 60 missed frames.
    node->removeFromParent(false);
    director().stepFrames(60);
    EXPECT_NEAR(node->trackTime(0), 0.1, 1e-4) << "off stage the clock stands";
    scene->addChild(node);
    director().stepFrames(6);
    EXPECT_NEAR(node->trackTime(0), 0.2, 1e-4);

    // A node that starts before it is on stage waits too.
    auto later = SkeletonNode::createWithData(parsed());
    later->setAnimation(0, "swing", true);
    director().stepFrames(6);
    EXPECT_EQ(later->trackTime(0), 0);

    // Without the argument the removal cleans up and the tracks are gone. The fixture's own
    // pointer keeps the node itself alive.
    node->removeFromParent();
    EXPECT_EQ(node->currentAnimation(0), "");
    EXPECT_FALSE(node->isUpdating());
    scene->addChild(node);
    ASSERT_TRUE(node->setAnimation(0, "swing", true)) << "a cleaned node plays again when asked";
    director().stepFrames(6);
    EXPECT_NEAR(node->trackTime(0), 0.1, 1e-4);
}

TEST_F(SkeletonPlayback, CompletionHandlerMayReplaceTheTrack) {
    // The fight's pattern: when a one-off action ends, loop idle again.
    node->setCompletionListener([this](SkeletonNode* n, const CompletionRecord& r) {
        heard.push_back("done " + r.animation);
        // Called from within the player's update, so the track being worked on is replaced under
        // it. The player must not go on with the old entry after the handler returns.
        if (r.animation == "pose") n->setAnimation(r.track, "swing", true);
    });
    node->setAnimation(1, "pose", false);
    director().stepFrames(30);
    EXPECT_EQ(heard, (Heard{"done pose"}));
    EXPECT_EQ(node->currentAnimation(1), "swing");
    // The replacement takes no leftover time, unlike a queued entry, and its event at time 0 is
    // heard one frame later.
    EXPECT_EQ(node->trackTime(1), 0) << "it starts on the next frame";
    director().stepFrames(1);
    EXPECT_EQ(heard, (Heard{"done pose", "start"}));
    EXPECT_TRUE(node->isUpdating());
}

// The handler drops the last strong reference in the middle of an update. The node must live until
// that update is done, announce nothing more, although 90 frames would pass "mid" and "end", and
// then be freed.
TEST_F(SkeletonPlayback, HandlerMayRemoveTheNodeItHears) {
    std::weak_ptr<SkeletonNode> watch = node;
    node->setEventListener([this](SkeletonNode* n, const EventRecord& r) {
        heard.push_back(r.name);
        n->removeFromParent();
    });
    node->setAnimation(0, "swing", true);
    node.reset();  // the scene holds the last reference
    director().stepFrames(90);
    EXPECT_EQ(heard, (Heard{"start"}));
    EXPECT_TRUE(watch.expired());
}

TEST_F(SkeletonPlayback, MissingFileGivesAnEmptyNodeThatRefusesToPlay) {
    skeleton_test::LogCatcher log;
    auto empty = SkeletonNode::create("skeleton/none-such.json");
    // create gives a node even when loading fails, so callers ask isLoaded and not the pointer.
    // Such a node can be visited and draws nothing.
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isLoaded());
    EXPECT_STREQ(empty->kind(), "Skeleton");
    EXPECT_FALSE(empty->setAnimation(1, "idle", true));
    EXPECT_TRUE(log.contains("skeleton/none-such.json"));
    skeleton_test::RecordingCanvas canvas;
    empty->visit(canvas, {}, 255, {});
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(SkeletonPlayback, CloneKeepsSkinAndSpeedButNotTracks) {
    node->setSkin("gold");
    node->setTimeScale(2);
    node->setAnimation(0, "swing", true);
    node->setName("hero");
    auto copy = std::dynamic_pointer_cast<SkeletonNode>(node->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "hero");
    EXPECT_EQ(copy->skinName(), "gold");
    EXPECT_EQ(copy->timeScale(), 2);
    // The copy refers to the same parsed data; only settings of the node are copied, and playback
    // starts out empty.
    EXPECT_EQ(&copy->data(), &node->data());
    EXPECT_EQ(copy->currentAnimation(0), "");
}

}  // namespace

TEST_F(SkeletonPlayback, LayoutWiringHearsTheTrackAndReadsWhatCompleted) {
    engine::layout::AnimationCompleteSource& source = *node;
    std::vector<int> tracks;
    // This listener takes the place of the one set in SetUp, since both use the same slot. The
    // event listener stays, but "pose" has no events, so heard stays empty.
    source.setAnimationCompleteListener([&](engine::Node* n, int track) {
        EXPECT_EQ(n, node.get());
        tracks.push_back(track);
    });
    // Empty until something completes; afterwards it lets a listener that is told just the track
    // number look up which animation ended.
    EXPECT_FALSE(node->lastCompletion());
    node->setAnimation(1, "pose", false);
    director().stepFrames(120);
    EXPECT_EQ(tracks, std::vector<int>{1});
    ASSERT_TRUE(node->lastCompletion());
    EXPECT_EQ(node->lastCompletion()->animation, "pose");
    EXPECT_TRUE(heard.empty()) << "the wiring takes the one completion slot";
}
