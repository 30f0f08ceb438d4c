#pragma once
// The key-frame tracks of a layout timeline: tweened node properties, step
// tracks for visibility and texture, and event frames. Tracks hold their nodes
// weakly, so a node removed from the tree is simply no longer animated.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Node.h"

namespace engine::layout {

// Node properties a tweened track animates, with the number of values a key holds.
enum class TweenProperty { Position, Scale, Rotation, Skew, Opacity, Color };

// Values per key of a property: 2 for position, scale and skew, 3 for colour, else 1.
int valueCount(TweenProperty property);

// One key: the values reached at the frame; the easing shapes the tween from
// this key to the next one.
struct TweenKey {
    int frame = 0;
    std::array<float, 3> value{};
    Ease ease = Ease::Linear;
};

// A tweened property of one node; keys in strictly increasing frame order.
struct TweenTrack {
    std::weak_ptr<Node> node;
    TweenProperty property = TweenProperty::Position;
    std::vector<TweenKey> keys;

    // The values at a (possibly fractional) frame: exactly a key's values at its
    // frame, held before the first key and after the last one.
    std::array<float, 3> sample(double frame) const;
    // Sets the sampled values on the node, when it still exists.
    void apply(double frame) const;
};

// Sets a node's texture by name; the loader supplies one for each kind of node
// that shows a texture.
using TextureSetter = std::function<void(Node& node, const std::string& texture)>;

// A key of a property that jumps from key to key with no tween in between.
template <typename T>
struct StepKey {
    int frame = 0;
    T value{};
};

// Shown or hidden from each key's frame on.
struct VisibleTrack {
    std::weak_ptr<Node> node;
    std::vector<StepKey<bool>> keys;

    void apply(double frame) const;
};

// The texture shown from each key's frame on, set through the node's setter.
struct TextureTrack {
    std::weak_ptr<Node> node;
    TextureSetter setter;
    std::vector<StepKey<std::string>> keys;

    void apply(double frame) const;
};

// A named event at a frame, belonging to a node of the tree.
struct FrameEvent {
    std::weak_ptr<Node> node;
    int frame = 0;
    std::string name;
};

// Index of the last key at or before the frame, or 0 when the frame precedes
// every key; keys must not be empty.
template <typename Key>
size_t keyAtOrBefore(const std::vector<Key>& keys, double frame) {
    size_t lo = 0, hi = keys.size();
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (keys[mid].frame <= frame) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo;
}

}  // namespace engine::layout
