/*
 * Lays out and draws text as a list of measured lines. Changes to text, font or size go through
 * relayout(), which breaks the lines, shrinks them to a fixed box or sizes the node to them, and
 * marks it dirty. Outline and alignment changes only mark it dirty, because lineRect() works out
 * positions at draw time from the stored lines.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Dirty.h"
#include "engine/render/TextMetrics.h"

namespace engine::ui {

Label::Ptr Label::create(std::string text, std::string font, float size) {
    auto l = std::make_shared<Label>();
    l->text_ = std::move(text);
    l->font_ = std::move(font);
    l->size_ = std::max(size, 1.0f);
    l->relayout();
    return l;
}

Label::Label() {
    relayout();
}

void Label::setString(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    relayout();
}

void Label::setFontName(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    relayout();
}

void Label::setFontSize(float size) {
    // Clamped before comparing, so 0.5 on a label of size 1 changes nothing.
    size = std::max(size, 1.0f);
    if (size == size_) return;
    size_ = size;
    relayout();
}

void Label::enableOutline(Color4B color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0.0f);
    markDirty(*this);
}

void Label::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == autoSize_) return;
    autoSize_ = ignore;
    // The remembered box is applied before relayout(), which wraps at the content width. Without
    // one, the label keeps the size its text last had.
    if (!autoSize_ && areaSize_) Node::setContentSize(*areaSize_);
    relayout();
}

void Label::setTextAreaSize(Size size) {
    // Stored first, because the switch below takes the box from here.
    areaSize_ = size;
    if (autoSize_) {
        ignoreContentAdaptWithSize(false);
    } else {
        setContentSize(size);
    }
}

void Label::setContentSize(Size size) {
    if (autoSize_) {
        areaSize_ = size;
        return;
    }
    // A new width breaks the lines again; a new height only where the text was drawn smaller or
    // no longer fits.
    const bool refit =
        size.height != contentSize().height &&
        (drawnSize_ < size_ || lineHeight_ * static_cast<float>(lines_.size()) > size.height + kFitTolerance);
    // Compared before the size is stored, while contentSize() still gives the old box. Text drawn
    // smaller is laid out again on a height change, as a taller box may let it grow back.
    const bool rewrap = size.width != contentSize().width || refit;
    Node::setContentSize(size);
    if (rewrap) relayout();
}

void Label::setTextHorizontalAlignment(HAlign a) {
    hAlign_ = a;
    markDirty(*this);
}

void Label::setTextVerticalAlignment(VAlign a) {
    vAlign_ = a;
    markDirty(*this);
}

TextStyle Label::textStyle() const {
    TextStyle s;
    s.font = font_;
    s.size = drawnSize_;
    s.outlineColor = outlineColor_;
    s.outlineWidth = outlineWidth_;
    s.hAlign = hAlign_;
    // The label's own vertical alignment is already in lineRect(), whose boxes are one line high.
    s.vAlign = TextStyle::VAlign::Center;
    return s;
}

void Label::relayout() {
    // Starts from the full size each time, so text shrunk earlier can grow again.
    drawnSize_ = size_;
    breakAtDrawnSize();
    // A fixed box keeps its text inside: the font steps down until the lines fit, to a floor
    // where the text stays legible.
    const Size box = contentSize();
    const float floor = std::max(1.0f, size_ * kSmallestShare);
    while (!autoSize_ && box.height > 0 && !fitsBox(box) && drawnSize_ > floor) {
        // Size 24 steps down by 1.2 to a floor of 12; size 10 steps by 1, the least step, to 5. At
        // the floor the loop ends even if the text still overflows.
        drawnSize_ = std::max(floor, drawnSize_ - std::max(1.0f, size_ * kShrinkStep));
        breakAtDrawnSize();
    }
    if (autoSize_) {
        float w = 0;
        for (const TextLine& l : lines_) w = std::max(w, l.width);
        // Calls the base version, since the label's own override would only remember the size
        // while auto-sized.
        Node::setContentSize({w, lineHeight_ * static_cast<float>(lines_.size())});
    }
    markDirty(*this);
}

void Label::breakAtDrawnSize() {
    const TextStyle style = textStyle();
    lineHeight_ = textMetrics().lineHeight(style);
    // A width of 0 turns wrapping off, leaving only the breaks at line feeds.
    lines_ = breakLines(text_, style, autoSize_ ? 0 : contentSize().width);
}

bool Label::fitsBox(Size box) const {
    if (lineHeight_ * static_cast<float>(lines_.size()) > box.height + kFitTolerance) return false;
    for (const TextLine& l : lines_)
        if (l.width > box.width + kFitTolerance) return false;
    return true;
}

// Local y grows upwards, so top is the upper edge of the first line and later lines go below it.
// Two lines of height 20 centred in a box 100 high make a block of 40 and a top of 70, placing the
// lines at y 50 and 30. An index past the end gives an empty rectangle.
Rect Label::lineRect(size_t i) const {
    if (i >= lines_.size()) return {};
    const Size box = contentSize();
    const float block = lineHeight_ * static_cast<float>(lines_.size());
    float top = box.height;
    if (vAlign_ == VAlign::Center) top = (box.height + block) / 2;
    if (vAlign_ == VAlign::Bottom) top = block;
    const float w = lines_[i].width;
    float x = 0;
    if (hAlign_ == HAlign::Center) x = (box.width - w) / 2;
    if (hAlign_ == HAlign::Right) x = box.width - w;
    return {x, top - lineHeight_ * static_cast<float>(i + 1), w, lineHeight_};
}

void Label::draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) {
    if (lines_.empty() || opacity == 0) return;
    TextStyle style = textStyle();
    style.color = {color.r, color.g, color.b, opacity};
    // The outline fades with the node: alpha 128 at opacity 128 becomes 64.
    style.outlineColor.a = static_cast<uint8_t>(outlineColor_.a * opacity / 255);
    // Each line goes in a box of its own measured width with the label's
    // alignment, so a back end whose glyphs measure slightly differently
    // still lines it up with the box's edge or centre.
    for (size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].text.empty()) canvas.drawText(toWorld, lines_[i].text, lineRect(i), style);
}

std::optional<Rect> Label::drawBox() const {
    // A derived class may draw more than its text, so it gets no box from here.
    if (typeid(*this) != typeid(Label)) return std::nullopt;
    Rect box = localBounds();
    // Lines can reach past a fixed box when even the smallest size does not fit, so their
    // rectangles are joined in.
    for (size_t i = 0; i < lines_.size(); ++i) box = unite(box, lineRect(i));
    return textDrawBox(box, lineHeight_, outlineWidth_);
}

Node::Ptr Label::cloneSelf() const {
    auto l = std::make_shared<Label>();
    l->copyPropertiesFrom(*this);
    l->copyWidgetProperties(*this);
    l->text_ = text_;
    l->font_ = font_;
    l->size_ = size_;
    // The drawn size goes with the lines and line height copied below, which were measured at it;
    // the clone needs no new layout.
    l->drawnSize_ = drawnSize_;
    l->outlineColor_ = outlineColor_;
    l->outlineWidth_ = outlineWidth_;
    l->autoSize_ = autoSize_;
    l->areaSize_ = areaSize_;
    l->hAlign_ = hAlign_;
    l->vAlign_ = vAlign_;
    l->lines_ = lines_;
    l->lineHeight_ = lineHeight_;
    return l;
}

}  // namespace engine::ui
