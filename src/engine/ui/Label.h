#pragma once
// A text label: UTF-8 text in one font and size, coloured by the node colour
// and faded by its opacity, optionally outlined. By default its content size
// follows its text (one line per line feed); in a fixed box it wraps at the
// box width, draws at a smaller size where the lines would overflow the box,
// and aligns the lines inside the box.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Label : public Widget {
public:
    using Ptr = std::shared_ptr<Label>;
    using HAlign = TextStyle::HAlign;
    using VAlign = TextStyle::VAlign;

    // An auto-sized label; an empty font name means the back end's default font.
    static Ptr create(std::string text = {}, std::string font = {}, float size = 24);
    // An empty auto-sized label (use create()).
    Label();
    // Kind name for layouts and diagnostics.
    const char* kind() const override { return "Text"; }

    // --- text and style -----------------------------------------------------
    // The text shown; line feeds end lines.
    void setString(std::string utf8);
    const std::string& string() const { return text_; }
    // Font file name as layouts give it; the back end maps it to a face.
    void setFontName(std::string font);
    const std::string& fontName() const { return font_; }
    // Design units; values below 1 are taken as 1.
    void setFontSize(float size);
    float fontSize() const { return size_; }
    // The size the text is drawn at: the font size, or less where a fixed box needs it.
    float drawnFontSize() const { return drawnSize_; }
    // Outlines the glyphs; a width of 0 or less turns the outline off.
    void enableOutline(Color4B color, float width);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    Color4B outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }

    // --- size mode ----------------------------------------------------------
    // true: the content size follows the text, which breaks only at line feeds;
    // false: the label keeps its box and wraps the text at the box width.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return autoSize_; }
    // Switches to a fixed box of this size.
    void setTextAreaSize(Size size);
    // In a fixed box this sets the box; an auto-sized label remembers it for a
    // later switch to a fixed box and keeps the size of its text.
    void setContentSize(Size size) override;

    // Where the lines sit inside the box (in auto size, within the widest line).
    void setTextHorizontalAlignment(HAlign a);
    HAlign textHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(VAlign a);
    VAlign textVerticalAlignment() const { return vAlign_; }

    // --- layout -------------------------------------------------------------
    // The broken lines, recomputed only when the text, font, size or box width change.
    const std::vector<TextLine>& lines() const { return lines_; }
    // Distance between two lines' tops.
    float lineHeight() const { return lineHeight_; }
    // Where line i is drawn, in the label's local space (its text's own width).
    Rect lineRect(size_t i) const;
    // The style the label draws with, before node colour and opacity apply.
    TextStyle textStyle() const;

    // Draws line by line, in the node colour and opacity.
    void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) override;
    std::optional<Rect> drawBox() const override;

protected:
    // Same text, style, size mode and lines.
    Node::Ptr cloneSelf() const override;

private:
    // Breaks the text again (smaller where a fixed box needs it) and, in auto size, takes the
    // size of the result.
    void relayout();
    // Breaks the text at the drawn size.
    void breakAtDrawnSize();
    // Whether the broken lines lie inside a box of that size.
    bool fitsBox(Size box) const;

    // Shrinking stops at this share of the font size, and steps by this share.
    static constexpr float kSmallestShare = 0.5f;
    static constexpr float kShrinkStep = 0.05f;
    // Design units a line may pass its box by without counting as overflow (rounding).
    static constexpr float kFitTolerance = 0.5f;

    std::string text_;
    std::string font_;
    float size_ = 24;
    float drawnSize_ = 24;
    Color4B outlineColor_{0, 0, 0, 255};
    float outlineWidth_ = 0;
    bool autoSize_ = true;
    std::optional<Size> areaSize_;  // the box requested while auto-sized
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    std::vector<TextLine> lines_;
    float lineHeight_ = 0;
};

}  // namespace engine::ui
