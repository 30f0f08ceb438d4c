// Posing and drawing: bone transforms at and between keys for each curve kind,
// tracks overriding in order, skins with their fallback, the setup pose, and
// what reaches the canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/StageFixture.h"

namespace {

using namespace engine::skeleton;
using engine::Vec2;
using skeleton_test::expectNear;
using skeleton_test::parsed;
using skeleton_test::RecordingCanvas;

// Where the tip bone's origin lies when the arm is turned clockwise by degrees and moved by d.
Vec2 tipAt(float degrees, Vec2 d = {}) {
    // std::cos and std::sin take radians. The sine is subtracted because y points up and a
    // clockwise turn carries the tip down: 90 degrees without a move gives (10, -50), 45 degrees
    // about (45.36, -35.36).
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {10 + d.x + 50 * std::cos(r), d.y - 50 * std::sin(r)};
}

struct PoseAt {
    float time;
    float angle;  // the arm's rotation there
    const char* why;
};

TEST(SkeletonPose, BoneTransformsAtAndBetweenKeys) {
    auto data = parsed();
    const AnimationData& swing = *data->findAnimation("swing");
    // The curve of a key shapes the stretch that follows it. At 0.2 the linear stretch gives 40 *
    // 0.2 / 0.4 = 20; at 0.8 quadIn turns the half into 0.5 * 0.5 = 0.25, so 60 + 0.25 * 40 = 70.
    const PoseAt cases[] = {
        {0, 0, "first key"},
        {0.2f, 20, "halfway along a linear key"},
        {0.4f, 40, "at a stepped key"},
        {0.5f, 40, "a stepped key holds"},
        {0.5999f, 40, "until the next key"},
        {0.6f, 60, "at the next key"},
        {0.8f, 70, "quadIn halfway: a quarter of the way"},
        {1, 100, "last key"},
    };
    const int arm = data->findBone("arm"), tip = data->findBone("tip");
    for (const PoseAt& c : cases) {
        // A fresh pose per row keeps the angle and offset of the row before out of this one.
        Pose pose(*data);
        pose.apply(swing, c.time);
        pose.updateTransforms();
        EXPECT_NEAR(pose.bone(arm).rotation, c.angle, 1e-3) << c.why;
        // The translate track is linear over the whole second and adds to the arm's setup x of 10:
        // at 0.5 the arm's origin lies at (15, 10). The tip inherits both the move and the turn.
        const Vec2 moved{10 * c.time, 20 * c.time};
        expectNear(pose.boneToSkeleton(arm).apply({0, 0}), {10 + moved.x, moved.y});
        expectNear(pose.boneToSkeleton(tip).apply({0, 0}), tipAt(c.angle, moved));
    }
}

TEST(SkeletonPose, SetupPoseAndSlotKeys) {
    auto data = parsed();
    Pose pose(*data);
    // A new pose answers with the setup transforms before apply or updateTransforms has run: 10
    // for the arm plus its 50 to the tip.
    expectNear(pose.boneToSkeleton(data->findBone("tip")).apply({0, 0}), {60, 0});
    const int hand = data->findSlot("hand");
    // 0.2 lies after the colour key at 0 but before the attachment key at 0.25, so the colour has
    // changed while the setup attachment still shows.
    pose.apply(*data->findAnimation("pose"), 0.2f);
    EXPECT_EQ(pose.slot(hand).color, (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(*pose.slot(hand).attachment, "fist") << "the switch holds from its key on";
    pose.apply(*data->findAnimation("pose"), 0.25f);
    EXPECT_EQ(*pose.slot(hand).attachment, "open");
    pose.setSlotsToSetup();
    EXPECT_EQ(*pose.slot(hand).attachment, "fist");
    EXPECT_EQ(pose.slot(hand).color, (engine::Color4B{255, 255, 255, 128}));
}

TEST(SkeletonPose, OvershootingCurvesKeepColoursInRange) {
    auto data = parsed(R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}],
        "animations": {"a": {"duration": 1, "slots": {"s": {"color": [
          {"time": 0, "color": "000000ff", "curve": "backOut"}, {"time": 1, "color": "ffffffff"}]}}}}})");
    Pose pose(*data);
    // Unclamped, a channel would pass 255 and wrap in its byte: a factor of 1.08, say, gives 275,
    // which would end up as 19, nearly black instead of white.
    pose.apply(*data->findAnimation("a"), 0.7f);  // backOut is above 1 here
    EXPECT_EQ(pose.slot(0).color, (engine::Color4B{255, 255, 255, 255}));
}

class SkeletonNodePose : public testing_support::StageFixture {
protected:
    SkeletonNode::Ptr node = SkeletonNode::createWithData(parsed());

    // Dereferences the answer unchecked, which holds because the shared skeleton has a bone of
    // this name.
    Vec2 tip() const { return node->boneTransform("tip")->apply({0, 0}); }
};

TEST_F(SkeletonNodePose, HigherTracksOverrideOnlyWhatTheyKey) {
    scene->addChild(node);
    node->setAnimation(1, "swing", true);
    node->setAnimation(2, "tint", true);
    engine::director().stepFrames(30);  // 0.5 s: swing moves the arm by (5, 10) and turns it 40
    // tint keys the arm's rotation but not its translation, so the angle is tint's 45 while the
    // offset is still swing's.
    expectNear(tip(), tipAt(45, {5, 10}), 1e-2f);
    EXPECT_EQ(node->slotColor("body"), (engine::Color4B{0, 255, 0, 255}));
    // No frame is stepped before the next checks: dropping the track must show at once, with
    // swing's 40 degrees back and the body in its setup white.
    node->clearTrack(2);
    expectNear(tip(), tipAt(40, {5, 10}), 1e-2f);
    EXPECT_EQ(node->slotColor("body"), (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(SkeletonNodePose, SetupPoseAfterAHeldEnd) {
    scene->addChild(node);
    node->setAnimation(0, "pose", false);
    // 60 frames are one second, twice the length of the animation, which was started without
    // looping.
    engine::director().stepFrames(60);
    EXPECT_EQ(node->slotAttachment("hand"), "open") << "an ended animation holds its last pose";
    EXPECT_EQ(node->slotColor("hand"), (engine::Color4B{255, 0, 0, 255}));
    node->setSlotsToSetupPose();
    EXPECT_EQ(node->slotAttachment("hand"), "fist");
    EXPECT_EQ(node->slotColor("hand"), (engine::Color4B{255, 255, 255, 128}));
    // For a clockwise turn the matrix entry b is minus the sine of the angle, and sin 30 is 0.5.
    // Resetting the slots must leave it alone.
    EXPECT_NEAR(node->boneTransform("tip")->b, -0.5f, 1e-4) << "bones still hold tip's 30 degrees";
    node->setBonesToSetupPose();
    EXPECT_NEAR(node->boneTransform("tip")->b, 0, 1e-6);
    EXPECT_FALSE(node->boneTransform("nope"));
    EXPECT_FALSE(node->slotColor("nope"));
}

TEST_F(SkeletonNodePose, SkinsFallBackOnTheDefaultSkin) {
    RecordingCanvas canvas;
    node->visit(canvas, {}, 255, {});
    // Asserted rather than expected, since the lines below index into calls.
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].rect.size.width, 10);

    skeleton_test::LogCatcher log;
    EXPECT_FALSE(node->setSkin("silver"));
    EXPECT_TRUE(log.contains("test.json: no skin \"silver\""));
    EXPECT_EQ(node->skinName(), "default");

    ASSERT_TRUE(node->setSkin("gold"));
    EXPECT_EQ(node->skinName(), "gold");
    canvas.calls.clear();
    node->visit(canvas, {}, 255, {});
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].op, "fillRect") << "gold has no body: the default skin's box";
    EXPECT_EQ(canvas.calls[1].op, "fillEllipse");
    EXPECT_EQ(canvas.calls[1].rect.size.width, 12) << "gold's own fist";
}

TEST_F(SkeletonNodePose, DrawsInSlotOrderOnTheBonesWithCascadedColour) {
    // The second argument scales the skeleton: the tip's 60 becomes 120, which added to the node's
    // x of 100 gives the 220 checked below.
    auto big = SkeletonNode::createWithData(parsed(), 2);
    big->setPosition(100, 200);
    big->setOpacity(128);
    big->setColor({255, 0, 255});
    RecordingCanvas canvas;
    big->visit(canvas, {}, 255, {});
    ASSERT_EQ(canvas.calls.size(), 2u);

    const auto& box = canvas.calls[0];
    EXPECT_EQ(box.op, "fillRect");
    // The rectangle stays in the attachment's own unscaled units, centred on its origin; scale and
    // position are in the matrix.
    EXPECT_EQ(box.rect, (engine::Rect{-10, -20, 20, 40}));
    expectNear(box.m.apply({0, 0}), {100, 240});  // the box's centre, 20 up, at scale 2
    // Colours multiply channel by channel: 102030 under (255, 0, 255) loses its green, and the
    // full alpha becomes the node's 128.
    EXPECT_EQ(box.color, (engine::Color4B{0x10, 0, 0x30, 128}));

    const auto& fist = canvas.calls[1];
    EXPECT_EQ(fist.op, "fillEllipse");
    expectNear(fist.m.apply({0, 0}), {220, 200});
    // 128 * 128 / 255 is about 64.
    EXPECT_EQ(fist.color, (engine::Color4B{255, 0, 255, 64})) << "slot alpha 128 times node opacity 128";

    // The fist lies 120 to the right of the node, so mirrored it lands at 100 - 120 = -20.
    big->setFlippedX(true);
    canvas.calls.clear();
    big->visit(canvas, {}, 255, {});
    expectNear(canvas.calls[1].m.apply({0, 0}), {-20, 200});  // mirrored about the node's origin
}

TEST_F(SkeletonNodePose, LineAttachmentRunsAlongItsBone) {
    scene->addChild(node);
    node->setAnimation(0, "pose", false);
    engine::director().stepFrames(20);  // past 0.25 s: the hand shows the line "open"
    RecordingCanvas canvas;
    node->visit(canvas, {}, 255, {});
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].op, "drawLine");
    EXPECT_EQ(canvas.calls[1].a, (Vec2{0, 0}));
    EXPECT_EQ(canvas.calls[1].b, (Vec2{20, 0})) << "the line has no length of its own: the tip bone's";
    EXPECT_EQ(canvas.calls[1].color, (engine::Color4B{255, 0, 0, 255}));
}

}  // namespace
