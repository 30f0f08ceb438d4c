#pragma once
// A progress bar: its texture shown over a share of its width, growing from
// the left or from the right edge. Without nine-slice the texture is cut off at
// the fill edge; with it, the texture is stretched over the filled part.

#include <string>

#include "engine/ui/TextureSlot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    using Ptr = std::shared_ptr<LoadingBar>;
    // The edge the bar fills from.
    enum class Direction { Left, Right };

    static Ptr create(const std::string& texture = {}, float percent = 0);
    const char* kind() const override { return "LoadingBar"; }

    // The bar takes the texture's size if it has none.
    void loadTexture(const std::string& name);
    const std::string& texture() const { return slot_.name; }
    // Filled share, 0 to 100; other values are clamped (not-a-number counts as 0).
    void setPercent(float percent);
    float percent() const { return percent_; }
    void setDirection(Direction d);
    Direction direction() const { return direction_; }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return slot_.nineSlice; }
    // The stretchable centre, in the picture's pixels from its top-left corner.
    void setCapInsets(Rect centre);
    Rect capInsets() const { return slot_.capCentre; }

    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;
    // Its look is drawn inside its rectangle; a kind made from it that draws more says so itself.
    bool drawsInsideBounds() const override;

protected:
    Node::Ptr cloneSelf() const override;

private:
    TextureSlot slot_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine::ui
