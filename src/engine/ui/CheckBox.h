#pragma once
// A check box (or on/off switch): a back texture, an optional back texture
// shown while pressed, and a tick drawn over it while selected. A tap toggles
// it and reports the new state; setting the state from code reports nothing.

#include <functional>
#include <string>

#include "engine/ui/TextureSlot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// What a tap did, numbered as layouts and views expect.
enum class CheckBoxEvent { Selected = 0, Unselected = 1 };

class CheckBox : public Widget {
public:
    using Ptr = std::shared_ptr<CheckBox>;
    using EventCallback = std::function<void(CheckBox*, CheckBoxEvent)>;

    static Ptr create(const std::string& background = {}, const std::string& cross = {});
    CheckBox();
    const char* kind() const override { return "CheckBox"; }

    // The back texture; the box takes its size if it has none.
    void loadTextureBackground(const std::string& name);
    // The back texture while pressed (empty: the back texture, darkened).
    void loadTextureBackgroundSelected(const std::string& name);
    // The tick shown while selected.
    void loadTextureFrontCross(const std::string& name);
    // Looks while disabled or not bright (empty: the normal ones, dimmed).
    void loadTextureBackgroundDisabled(const std::string& name);
    void loadTextureFrontCrossDisabled(const std::string& name);
    const std::string& textureBackground() const { return back_.name; }
    const std::string& textureBackgroundSelected() const { return backPressed_.name; }
    const std::string& textureFrontCross() const { return cross_.name; }
    const std::string& textureBackgroundDisabled() const { return backDisabled_.name; }
    const std::string& textureFrontCrossDisabled() const { return crossDisabled_.name; }

    // Sets the state from code; no listener hears of it.
    void setSelected(bool on);
    bool isSelected() const { return selected_; }
    // Replaces the listener told of every toggle by a tap (null removes it).
    void addEventListener(EventCallback fn) { onEvent_ = std::move(fn); }

    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;

protected:
    Node::Ptr cloneSelf() const override;
    void onTapped() override;

private:
    TextureSlot back_, backPressed_, cross_, backDisabled_, crossDisabled_;
    bool selected_ = false;
    EventCallback onEvent_;
};

}  // namespace engine::ui
