#pragma once
// The two nodes a scroll view keeps among its children: the inner container
// that holds and moves the content, and the scroll bar drawn over it. They are
// their own kinds so that a cloned scroll view finds its cloned parts again.

#include "engine/ui/Panel.h"

namespace engine::ui {

class ScrollView;

// The moving content of a scroll view; add content to it, not to the view.
class ScrollContent : public Panel {
public:
    const char* kind() const override { return "ScrollContent"; }
    // It draws nothing but its panel's look; its content is clipped by the view.
    bool drawsInsideBounds() const override { return true; }

protected:
    Node::Ptr cloneSelf() const override;
};

// The position indicator, drawn over the content along the right or bottom edge.
// Drawn after every other child.
class ScrollBar : public Node {
public:
    // Above any z a layout gives.
    static constexpr int kZ = 2147483647;
    const char* kind() const override { return "ScrollBar"; }
    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;

protected:
    Node::Ptr cloneSelf() const override;

private:
    void drawIndicator(Canvas& canvas, const Affine& m, uint8_t opacity, const ScrollView& view);
};

}  // namespace engine::ui
