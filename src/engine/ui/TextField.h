#pragma once
// A single-line text field: UTF-8 text with an optional limit counted in
// characters (code points, so one Chinese character counts one), a placeholder,
// a password mask and keyboard focus. It knows nothing of SDL: the window back
// end feeds it committed text, deletions and the input method's composition,
// and hears through the focus observer when to start or stop text input.

#include <functional>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// What happened to a field, numbered as layouts and views expect.
enum class TextFieldEvent { Attach = 0, Detach = 1, Insert = 2, Delete = 3 };

class TextField : public Widget, public TextInputSink {
public:
    using Ptr = std::shared_ptr<TextField>;
    using EventCallback = std::function<void(TextField*, TextFieldEvent)>;

    static Ptr create(const std::string& placeholder = {}, const std::string& font = {}, float size = 24);
    TextField();
    ~TextField() override;
    const char* kind() const override { return "TextField"; }

    // --- text ---------------------------------------------------------------
    // Replaces the text: invalid UTF-8 and control characters are dropped and the
    // rest is cut to the limit. Reports nothing.
    void setString(const std::string& utf8);
    const std::string& string() const { return text_; }
    // Characters (code points) in the text.
    size_t length() const;
    void setPlaceholder(std::string utf8);
    const std::string& placeholder() const { return placeholder_; }

    // --- limits and mask ----------------------------------------------------
    // With the limit on, the field never holds more than maxLength characters.
    void setMaxLengthEnabled(bool on);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int n);
    int maxLength() const { return maxLength_; }
    // Masked fields draw one mask character per character of text.
    void setPasswordEnabled(bool on);
    bool isPasswordEnabled() const { return password_; }
    void setPasswordStyleText(std::string mask);
    const std::string& passwordStyleText() const { return mask_; }

    // --- look ---------------------------------------------------------------
    void setFontName(std::string font);
    const std::string& fontName() const { return font_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setTextColor(Color4B c);
    Color4B textColor() const { return textColor_; }
    void setPlaceholderColor(Color4B c);
    Color4B placeholderColor() const { return placeholderColor_; }
    void setTextHorizontalAlignment(TextStyle::HAlign a);
    TextStyle::HAlign textHorizontalAlignment() const { return hAlign_; }
    // What is drawn: the text (masked when a password) followed by the composition.
    std::string displayText() const;

    // --- focus and input ----------------------------------------------------
    // Takes the keyboard focus from any other field; false when disabled or off stage.
    bool attach();
    void detach();
    bool isAttached() const { return focused() == this; }
    // The field that has the focus, or null.
    static TextField* focused();

    // Committed text from the keyboard or the input method; it ends any composition.
    // Only the characters that fit the limit are taken.
    void insertText(const std::string& utf8) override;
    // Removes the last character.
    void deleteBackward() override;
    // The input method's text in progress: shown after the text, never part of it.
    void setComposition(std::string utf8) override;
    const std::string& composition() const { return composition_; }

    // Replaces the listener told of focus changes, insertions and deletions (null removes it).
    void addEventListener(EventCallback fn) { onEvent_ = std::move(fn); }

    void draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) override;
    void onExit() override;

protected:
    Node::Ptr cloneSelf() const override;
    void onTapped() override;

private:
    void report(TextFieldEvent e);
    void cutToLimit();
    void watchOutsideTouches();

    std::string text_, placeholder_, composition_;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    std::string mask_ = "*";
    std::string font_;
    float fontSize_ = 24;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{166, 156, 140, 255};
    TextStyle::HAlign hAlign_ = TextStyle::HAlign::Left;
    EventCallback onEvent_;
    TouchListenerPtr outsideWatch_;  // while focused: a touch elsewhere takes the focus away
};

}  // namespace engine::ui
