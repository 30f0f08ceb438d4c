#pragma once
// The changing state of one skeleton: each bone's local pose and transform,
// each slot's colour and attachment. It starts as the setup pose; animations
// override what they key.

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// A bone's pose relative to its parent.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A slot's current colour and attachment name (null: draws nothing).
struct SlotPose {
    Color4B color;
    const std::string* attachment = nullptr;
};

class Pose {
public:
    // The data must outlive the pose.
    explicit Pose(const SkeletonData& data);

    void setBonesToSetup();
    void setSlotsToSetup();
    // Overrides what the animation keys, as it stands `time` seconds in.
    void apply(const AnimationData& animation, float time);
    // Recomputes every bone's transform into skeleton space from the local poses.
    void updateTransforms();

    const BonePose& bone(int index) const { return bones_[index]; }
    const SlotPose& slot(int index) const { return slots_[index]; }
    // Bone space to skeleton space, as of the last updateTransforms.
    const Affine& boneToSkeleton(int index) const { return transforms_[index]; }

private:
    const SkeletonData* data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    std::vector<Affine> transforms_;
};

// Bone space to parent space: moved to (x, y), turned clockwise, then scaled.
Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY);

}  // namespace engine::skeleton
