#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/skeleton/Curve.h"

namespace engine::skeleton {
namespace {

float lerp(float a, float b, float f) {
    return a + (b - a) * f;
}

uint8_t lerpChannel(uint8_t a, uint8_t b, float f) {
    // Overshooting curves (back, elastic) would leave the channel's range.
    return static_cast<uint8_t>(std::clamp(std::lround(lerp(a, b, f)), 0L, 255L));
}

// The value at time t: held at the first key before it and at the last after it,
// otherwise moving from the key at or before t towards the next along its curve.
template <typename Key, typename Value, typename Mix>
Value sample(const std::vector<Key>& keys, float t, Value Key::*field, Mix mix) {
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    if (next == keys.begin()) return keys.front().*field;
    if (next == keys.end()) return keys.back().*field;
    const Key& prev = *(next - 1);
    const float p = (t - prev.time) / (next->time - prev.time);
    return mix(prev.*field, (*next).*field, curveProgress(prev.curve, p));
}

Vec2 mixVec2(Vec2 a, Vec2 b, float f) {
    return {lerp(a.x, b.x, f), lerp(a.y, b.y, f)};
}

Color4B mixColor(Color4B a, Color4B b, float f) {
    return {lerpChannel(a.r, b.r, f), lerpChannel(a.g, b.g, f), lerpChannel(a.b, b.b, f),
            lerpChannel(a.a, b.a, f)};
}

}  // namespace

Affine localTransform(float x, float y, float rotation, float scaleX, float scaleY) {
    const float r = rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Clockwise in a y-up space, as a node turns.
    return Affine{cs * scaleX, -sn * scaleX, sn * scaleY, cs * scaleY, x, y};
}

Pose::Pose(const SkeletonData& data)
    : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()), transforms_(data.bones.size()) {
    setBonesToSetup();
    setSlotsToSetup();
    updateTransforms();
}

void Pose::setBonesToSetup() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
}

void Pose::setSlotsToSetup() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slots_[i] = {s.color, s.attachment.empty() ? nullptr : &s.attachment};
    }
}

void Pose::apply(const AnimationData& animation, float time) {
    for (const BoneTimelines& tl : animation.bones) {
        const BoneData& setup = data_->bones[tl.bone];
        BonePose& pose = bones_[tl.bone];
        if (!tl.rotate.empty())
            pose.rotation = setup.rotation + sample(tl.rotate, time, &FloatKey::value, lerp);
        if (!tl.translate.empty()) {
            const Vec2 d = sample(tl.translate, time, &Vec2Key::value, mixVec2);
            pose.x = setup.x + d.x;
            pose.y = setup.y + d.y;
        }
        if (!tl.scale.empty()) {
            const Vec2 s = sample(tl.scale, time, &Vec2Key::value, mixVec2);
            pose.scaleX = setup.scaleX * s.x;
            pose.scaleY = setup.scaleY * s.y;
        }
    }
    for (const SlotTimelines& tl : animation.slots) {
        SlotPose& pose = slots_[tl.slot];
        if (!tl.color.empty()) pose.color = sample(tl.color, time, &ColorKey::color, mixColor);
        // An attachment switch holds from its key on; before the first key the slot keeps what it has.
        auto next = std::upper_bound(tl.attachment.begin(), tl.attachment.end(), time,
                                     [](float t, const AttachmentKey& k) { return t < k.time; });
        if (next != tl.attachment.begin()) {
            const std::string& name = (next - 1)->name;
            pose.attachment = name.empty() ? nullptr : &name;
        }
    }
}

void Pose::updateTransforms() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& b = bones_[i];
        const Affine local = localTransform(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        const int parent = data_->bones[i].parent;
        transforms_[i] = parent < 0 ? local : transforms_[parent] * local;
    }
}

}  // namespace engine::skeleton
