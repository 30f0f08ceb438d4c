#pragma once
// The rich-text node that layouts place wherever a screen shows styled text
// (kind "RichText"). Views hand it markup texts (see RichTextMarkup.h); it
// turns each run into an element of a platform rich-text label: flowing
// text, an independent line label, or a picture. Texts whose runs ask for new
// lines are laid out as a column of lines as wide as the widest one.
// The node always builds its game form: there is no editor build to serve.

#include <memory>
#include <optional>
#include <string>

#include "app/util/LangText.h"
#include "engine/storage/Json.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Widget.h"

namespace customNodes {

class RichText : public engine::ui::Widget {
public:
    using Ptr = std::shared_ptr<RichText>;

    // Style a node starts with before its style setters are called.
    static constexpr engine::Color3B kDefaultColor{255, 255, 255};
    static constexpr float kDefaultSize = 24;
    static constexpr const char* kDefaultFont = "Helvetica";

    // An auto-sized node without text (use create(); the constructor is for make_shared).
    static Ptr create() { return std::make_shared<RichText>(); }
    RichText();
    // Kind name for layouts and diagnostics.
    const char* kind() const override { return "RichText"; }

    // --- text ---------------------------------------------------------------
    // Stores the text and rebuilds; an empty text shows a single blank.
    void setString(const std::string& text);
    void setString(const char* text) { setString(std::string(text ? text : "")); }
    // Resolved to the current language now; a text without an entry for it
    // keeps the stored text (and rebuilds it).
    void setString(const lang::LangText& text);
    // A design value: a string, a text by language ({"cn", "en", "tn"}); any
    // other value (a number, say) keeps the stored text.
    void setStringValue(const engine::json::Json& value);
    // The stored text; empty before the first one.
    const std::string& parsingString() const { return text_; }

    // --- default style (runs without their own attribute take it) -----------
    // Sizes below 1 are taken as 1, as labels do.
    void setFontSize(float size);
    float fontSize() const { return size_; }
    // The default size the text is built at: less than the font size where a fixed box needs it.
    float drawnFontSize() const { return drawnSize_; }
    void setFontName(std::string font);
    const std::string& fontName() const { return font_; }
    // Recolours the runs without a colour of their own; never tints the node
    // as a whole (hides Node::setColor on purpose), and pictures stay white.
    void setColor(engine::Color3B color);
    engine::Color3B defaultColor() const { return color_; }
    // Outlines every text of the node from now on.
    void enableOutline(engine::Color4B color, float width);
    bool isOutlineEnabled() const { return outline_.has_value(); }

    // --- size ---------------------------------------------------------------
    // true: the node takes the size of its elements in one row; false: it keeps
    // its size and wraps its text at its width. Lines switch it to false.
    void ignoreContentAdaptWithSize(bool autoSize);
    bool isIgnoreContentAdaptWithSize() const;
    // A fixed-size node with a custom width takes that width and the height of its text.
    void setCustomWidth(float width);
    std::optional<float> getCustomWidth() const { return customWidth_; }
    // An auto-sized node keeps the size of its elements (the box is kept for a
    // switch to a fixed size); a fixed-size one takes the box.
    void setContentSize(engine::Size size) override;

    // A new empty node named after this one with "_clone", 10 units up and
    // right of it, with its size, anchor, style, size mode, custom width and
    // outline. (Node::clone, through a node reference, still copies the tree.)
    Ptr clone() const;

    // The platform label showing the elements, for reading what was built.
    engine::ui::RichTextLabel& label() const;

protected:
    // The tree copy: same text, style and elements.
    Node::Ptr cloneSelf() const override;

private:
    // Outline colour and width of every text the node builds.
    struct Outline {
        engine::Color4B color;
        float width;
    };

    // Builds the elements of the stored text again (nothing before the first text), at a
    // smaller size where a fixed box would overflow.
    void rebuild();
    // Builds the elements at the drawn size and lays them out; whether the node keeps a fixed
    // box that its text must fit.
    bool build();
    // Whether the laid-out text passes the fixed box.
    bool overflows() const;

    // Shrinking stops at this share of the font size, and steps by this share.
    static constexpr float kSmallestShare = 0.5f;
    static constexpr float kShrinkStep = 0.05f;
    // Design units the text may pass its box by without counting as overflow (rounding).
    static constexpr float kFitTolerance = 0.5f;
    // Takes the label's size after a change of its elements or mode.
    void takeLabelSize();

    std::string text_;
    bool hasText_ = false;
    engine::Color3B color_ = kDefaultColor;
    float size_ = kDefaultSize;
    // The default size the text is built at: the font size, or less where a fixed box needs it.
    float drawnSize_ = kDefaultSize;
    std::string font_ = kDefaultFont;
    std::optional<Outline> outline_;
    std::optional<float> customWidth_;
    // Mutable: a tree copy finds its copied label on first use.
    mutable engine::ui::RichTextLabel* label_ = nullptr;
};

}  // namespace customNodes
