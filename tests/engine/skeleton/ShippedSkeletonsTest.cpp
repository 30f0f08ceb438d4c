// The fight figures under res/: they load, share one parsed copy, carry the
// animations, skins and sound events the fight screen names, and draw.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "support/StageFixture.h"

namespace {

using namespace engine::skeleton;

// What the fight needs from one skeleton file. The sets are lower bounds: a file may hold more
// animations or skins than are listed here without failing.
struct Figure {
    const char* file;
    std::set<std::string> animations;
    std::set<std::string> skins;  // the skins the fight dresses it in
    // Must be a subset of the animations: these names are played with looping on, and their first
    // and last poses are compared.
    std::set<std::string> loops;  // animations made to loop seamlessly
};

const Figure kFigures[] = {
    {"images/battle/z7_player.json",
     {"idle", "attack", "magic", "shoot", "block", "flash", "beating", "health", "die"},
     {"1", "2", "3"},
     {"idle"}},
    {"images/battle/z7_diren.json",
     {"idle", "attack", "magic", "shoot", "beating", "flash", "feared", "frozon", "die"},
     {"default"},
     {"idle"}},
};

// The sound table names the fight skeletons' "sound" events may use.
const std::set<std::string> kSounds = {"melee", "shoot", "magic", "injure"};

class ShippedSkeletons : public testing_support::StageFixture {};

TEST_F(ShippedSkeletons, LoadWithTheNamesTheFightUses) {
    for (const Figure& figure : kFigures) {
        std::string error;
        auto data = SkeletonCache::instance().load(figure.file, &error);
        ASSERT_TRUE(data) << error;
        for (const auto& name : figure.animations)
            EXPECT_TRUE(data->findAnimation(name)) << figure.file << " " << name;
        for (const auto& name : figure.skins) EXPECT_TRUE(data->findSkin(name)) << figure.file << " " << name;
        // Walks the animations found in the file, not the listed ones, so an event in an extra
        // animation is checked too.
        for (const auto& [name, animation] : data->animations) {
            for (const EventKey& event : animation.events) {
                EXPECT_EQ(event.name, "sound") << figure.file << " " << name;
                EXPECT_TRUE(kSounds.count(event.stringValue))
                    << figure.file << " " << name << " " << event.stringValue;
            }
        }
    }
}

// Each attack must carry exactly one event, since a second one would announce a second blow.
TEST_F(ShippedSkeletons, HeroAttacksAnnounceTheirBlow) {
    auto data = SkeletonCache::instance().load("images/battle/z7_player.json");
    ASSERT_TRUE(data);
    for (const char* attack : {"attack", "shoot", "magic"}) {
        const AnimationData& a = *data->findAnimation(attack);
        ASSERT_EQ(a.events.size(), 1u) << attack;
        // The sound is named like the animation except for "attack", which must say "melee";
        // "shoot" and "magic" stand for themselves.
        EXPECT_EQ(a.events[0].stringValue, std::string(attack == std::string("attack") ? "melee" : attack));
        EXPECT_GT(a.events[0].time, 0) << "the blow lands after the swing starts";
    }
    EXPECT_TRUE(data->findAnimation("health")->bones.empty())
        << "health plays on track 2 over track 1's moves";
}

TEST_F(ShippedSkeletons, EveryWornSkinDressesEverySlotThatShowsSomething) {
    for (const Figure& figure : kFigures) {
        auto data = SkeletonCache::instance().load(figure.file);
        ASSERT_TRUE(data);
        for (const auto& name : figure.skins) {
            const Skin* skin = data->findSkin(name);
            ASSERT_TRUE(skin) << figure.file << " " << name;
            // The slot index is what ties a slot to its shapes in a skin, so the loop counts
            // instead of walking the slots.
            for (size_t i = 0; i < data->slots.size(); ++i) {
                const std::string& attachment = data->slots[i].attachment;
                // A slot that shows nothing in the setup pose needs no shape. Attachments that an
                // animation switches to later are not covered here.
                if (attachment.empty()) continue;
                EXPECT_TRUE(attachmentShape(*data, *skin, static_cast<int>(i), attachment))
                    << figure.file << " skin " << name << " slot " << data->slots[i].name;
            }
        }
    }
}

TEST_F(ShippedSkeletons, NodesShareTheDataAndPlayEveryAnimation) {
    for (const Figure& figure : kFigures) {
        auto first = SkeletonNode::create(figure.file);
        auto second = SkeletonNode::create(figure.file);
        ASSERT_TRUE(first->isLoaded()) << figure.file;
        // Compares addresses, not contents: two nodes of one file must refer to the same parsed
        // object.
        EXPECT_EQ(&first->data(), &second->data());
        // The node has to be on stage, because its clock stands still while it is off.
        scene->addChild(first);
        for (const auto& name : figure.animations) {
            int completions = 0;
            first->setCompletionListener([&](SkeletonNode*, const CompletionRecord&) { ++completions; });
            ASSERT_TRUE(first->setAnimation(1, name, figure.loops.count(name) > 0));
            // 90 frames are 1.5 seconds at 60 a second, so one pass of every listed animation has
            // to fit in that time. A short loop may complete more than once.
            engine::director().stepFrames(90);
            EXPECT_GE(completions, 1) << figure.file << " " << name;
            skeleton_test::RecordingCanvas canvas;
            first->visit(canvas, {}, 255, {});
            // A low bar on purpose of the check: it shows that the figure is drawn while the
            // animation is applied, not what it looks like.
            EXPECT_GT(canvas.calls.size(), 5u) << figure.file << " " << name;
        }
    }
}

TEST_F(ShippedSkeletons, IdleLoopsEndWhereTheyStart) {
    for (const Figure& figure : kFigures) {
        auto data = SkeletonCache::instance().load(figure.file);
        ASSERT_TRUE(data);
        for (const auto& name : figure.loops) {
            const AnimationData& a = *data->findAnimation(name);
            // Two poses are needed because apply writes into the pose it is called on.
            Pose start(*data), end(*data);
            start.apply(a, 0);
            // Samples the very end directly; a looping track would wrap there and hide a jump
            // between the last key and the first.
            end.apply(a, a.duration);
            // The bone transforms follow from the applied values, so they must be updated before
            // boneToSkeleton is read.
            start.updateTransforms();
            end.updateTransforms();
            for (size_t b = 0; b < data->bones.size(); ++b) {
                // Compares where each bone's origin lies. The turn of a bone without children does
                // not move any origin, so it goes unnoticed here.
                skeleton_test::expectNear(end.boneToSkeleton(static_cast<int>(b)).apply({0, 0}),
                                          start.boneToSkeleton(static_cast<int>(b)).apply({0, 0}));
            }
        }
    }
}

}  // namespace
