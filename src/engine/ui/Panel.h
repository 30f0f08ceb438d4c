#pragma once
// A layout container: a sized widget with an optional background colour (flat
// or a vertical gradient, with its own opacity) and background picture, which
// can clip its children and, touch enabled, keeps touches from what lies behind.
// A clipping panel clips the drawing of its whole subtree to its rectangle.

#include <string>

#include "engine/ui/TextureSlot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Panel : public Widget {
public:
    using Ptr = std::shared_ptr<Panel>;
    enum class BackgroundType { None, Solid, Gradient };

    static Ptr create() { return std::make_shared<Panel>(); }
    const char* kind() const override { return "Panel"; }

    // --- background colour --------------------------------------------------
    void setBackgroundColorType(BackgroundType type);
    BackgroundType backgroundColorType() const { return bgType_; }
    // The flat colour (Solid).
    void setBackgroundColor(Color3B c);
    Color3B backgroundColor() const { return bgColor_; }
    // The gradient's top and bottom colours (Gradient).
    void setBackgroundGradient(Color3B top, Color3B bottom);
    Color3B gradientTop() const { return gradTop_; }
    Color3B gradientBottom() const { return gradBottom_; }
    // Opacity of the background colour alone, on top of the node's opacity.
    void setBackgroundColorOpacity(uint8_t o);
    uint8_t backgroundColorOpacity() const { return bgOpacity_; }

    // --- background picture -------------------------------------------------
    void setBackgroundImage(const std::string& name);
    const std::string& backgroundImage() const { return bgImage_.name; }
    void setBackgroundImageScale9Enabled(bool on);
    bool isBackgroundImageScale9Enabled() const { return bgImage_.nineSlice; }
    // The picture's stretchable centre, in its pixels from the top-left corner.
    void setBackgroundImageCapInsets(Rect centre);
    Rect backgroundImageCapInsets() const { return bgImage_.capCentre; }

    // --- clipping -----------------------------------------------------------
    // Children outside the panel's rectangle are not drawn and take no touches.
    void setClippingEnabled(bool on);
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;
    // Its look is drawn inside its rectangle; a kind made from it that draws more says so itself.
    bool drawsInsideBounds() const override;
    // A flat background of full opacity hides its whole rectangle (a plain panel's, bright).
    std::optional<Rect> opaqueArea() const override;

protected:
    Node::Ptr cloneSelf() const override;
    bool pushChildClip(Canvas& canvas, const Affine& m) override;
    // Copies the panel's own properties (for subclasses' clones).
    void copyPanelProperties(const Panel& other);

private:
    BackgroundType bgType_ = BackgroundType::None;
    Color3B bgColor_{255, 255, 255};
    Color3B gradTop_{255, 255, 255}, gradBottom_{255, 255, 255};
    uint8_t bgOpacity_ = 255;
    TextureSlot bgImage_;
    bool clipping_ = false;
};

}  // namespace engine::ui
