#include "engine/layout/TimelineTracks.h"

#include <algorithm>
#include <cmath>

namespace engine::layout {
namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

int valueCount(TweenProperty property) {
    switch (property) {
        case TweenProperty::Position:
        case TweenProperty::Scale:
        case TweenProperty::Skew:
            return 2;
        case TweenProperty::Color:
            return 3;
        case TweenProperty::Rotation:
        case TweenProperty::Opacity:
            return 1;
    }
    return 1;
}

std::array<float, 3> TweenTrack::sample(double frame) const {
    if (keys.empty()) return {};
    const size_t i = keyAtOrBefore(keys, frame);
    const TweenKey& a = keys[i];
    if (frame <= a.frame || i + 1 == keys.size()) return a.value;
    const TweenKey& b = keys[i + 1];
    const float t = ease(a.ease, static_cast<float>((frame - a.frame) / (b.frame - a.frame)));
    std::array<float, 3> out{};
    for (size_t k = 0; k < out.size(); ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
    return out;
}

void TweenTrack::apply(double frame) const {
    Node::Ptr n = node.lock();
    if (!n || keys.empty()) return;
    const std::array<float, 3> v = sample(frame);
    switch (property) {
        case TweenProperty::Position:
            n->setPosition(v[0], v[1]);
            break;
        case TweenProperty::Scale:
            n->setScaleX(v[0]);
            n->setScaleY(v[1]);
            break;
        case TweenProperty::Rotation:
            n->setRotation(v[0]);
            break;
        case TweenProperty::Skew:
            n->setSkewX(v[0]);
            n->setSkewY(v[1]);
            break;
        case TweenProperty::Opacity:
            n->setOpacity(toByte(v[0]));
            break;
        case TweenProperty::Color:
            n->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
            break;
    }
}

void VisibleTrack::apply(double frame) const {
    Node::Ptr n = node.lock();
    if (!n || keys.empty()) return;
    n->setVisible(keys[keyAtOrBefore(keys, frame)].value);
}

void TextureTrack::apply(double frame) const {
    Node::Ptr n = node.lock();
    if (!n || keys.empty() || !setter) return;
    setter(*n, keys[keyAtOrBefore(keys, frame)].value);
}

}  // namespace engine::layout
