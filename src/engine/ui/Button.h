#pragma once
// A push button: normal, pressed and disabled textures and a title drawn with
// the canvas' text. It shows the pressed look while held; when it is not
// bright (or disabled) it shows the disabled look and a grey title, and a
// button that is merely not bright stays tappable. It takes touches from birth.

#include <string>

#include "engine/render/Canvas.h"
#include "engine/ui/TextureSlot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Widget {
public:
    using Ptr = std::shared_ptr<Button>;
    // Title colour of a button that is not bright.
    static constexpr Color3B kDimTitleColor{119, 119, 119};

    static Ptr create(const std::string& normal = {}, const std::string& pressed = {},
                      const std::string& disabled = {});
    Button();
    const char* kind() const override { return "Button"; }

    // --- textures -----------------------------------------------------------
    // Empty names leave that look to the normal texture (darkened when pressed,
    // dimmed when disabled). The button takes the normal texture's size if it has none.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    const std::string& textureNormal() const { return normal_.name; }
    const std::string& texturePressed() const { return pressed_.name; }
    const std::string& textureDisabled() const { return disabled_.name; }
    // Nine-slice drawing of all three textures, with one centre rectangle.
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return normal_.nineSlice; }
    void setCapInsets(Rect centre);
    Rect capInsets() const { return normal_.capCentre; }

    // --- title --------------------------------------------------------------
    void setTitleText(std::string utf8);
    const std::string& titleText() const { return title_; }
    void setTitleColor(Color3B c);
    Color3B titleColor() const { return titleColor_; }
    void setTitleFontSize(float size);
    float titleFontSize() const { return titleSize_; }
    void setTitleFontName(std::string font);
    const std::string& titleFontName() const { return titleFont_; }
    // The title as it is drawn now (grey while not bright or disabled).
    TextStyle titleStyle() const;

    // --- press feedback -----------------------------------------------------
    // Draws the button zoomed about its centre while it is held.
    void setPressedActionEnabled(bool on) { zoomOnPress_ = on; }
    bool isPressedActionEnabled() const { return zoomOnPress_; }
    // Extra scale while held, e.g. 0.1 for 110 %.
    void setZoomScale(float delta) { zoomDelta_ = delta; }
    float zoomScale() const { return zoomDelta_; }

    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;

protected:
    Node::Ptr cloneSelf() const override;

private:
    TextureSlot normal_, pressed_, disabled_;
    std::string title_;
    Color3B titleColor_{255, 255, 255};
    float titleSize_ = 24;
    std::string titleFont_;
    bool zoomOnPress_ = false;
    float zoomDelta_ = 0.1f;
};

}  // namespace engine::ui
