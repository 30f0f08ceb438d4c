#pragma once
// A node that announces the end of its animations (the skeletal animation
// node). Layouts wire their "animationComplete" callbacks through it, so the
// loader needs no knowledge of the node's own library.

#include <functional>

namespace engine {
class Node;
}

namespace engine::layout {

class AnimationCompleteSource {
public:
    // Told with the node and the track of each animation pass that completed.
    using Listener = std::function<void(Node* node, int track)>;

    virtual ~AnimationCompleteSource() = default;
    // Replaces the completion listener (null removes it).
    virtual void setAnimationCompleteListener(Listener listener) = 0;
};

}  // namespace engine::layout
