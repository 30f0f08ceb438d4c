/*
 * Keeps a markup text with its default style and shows them through a platform label held as a
 * child. Most setters store their value and call rebuild, which does nothing until a first text is
 * stored. From then on it parses the text again, replaces the label's elements and lays them out,
 * trying smaller sizes where a fixed box overflows. The label holds the size mode and the
 * resulting size, which the node copies back after each rebuild.
 */
#include "CustomNodes/RichText.h"

#include <algorithm>

#include "CustomNodes/RichTextBuild.h"
#include "CustomNodes/RichTextMarkup.h"
#include "app/util/lang.h"

namespace customNodes {

using engine::ui::RichTextLabel;

RichText::RichText() {
    auto label = RichTextLabel::create();
    // The child list owns the label; label_ only borrows it, so the pointer is taken before the
    // move.
    label_ = label.get();
    addChild(std::move(label));
    // Fading the node fades its text; its colour never tints it (see setColor).
    setCascadeOpacityEnabled(true);
}

RichTextLabel& RichText::label() const {
    if (label_ && label_->parent() == this) return *label_;
    // A tree copy receives its label as a copied child after it was made.
    for (const auto& c : children())
        if (auto* l = dynamic_cast<RichTextLabel*>(c.get())) return *(label_ = l);
    // With no label among the children a new one is added, so callers always get a reference. Even
    // a const query can therefore add a child, which is why the const is cast away.
    auto fresh = RichTextLabel::create();
    label_ = fresh.get();
    const_cast<RichText*>(this)->addChild(std::move(fresh));
    return *label_;
}

// --- text ---------------------------------------------------------------------

void RichText::setString(const std::string& text) {
    // parsingString() then returns the blank too, not the empty text that was passed.
    text_ = text.empty() ? " " : text;
    hasText_ = true;
    rebuild();
}

void RichText::setString(const lang::LangText& text) {
    const std::string resolved = lang::get(text);
    // Returns before the other overload, which would replace the stored text with a blank.
    if (resolved.empty()) return rebuild();
    setString(resolved);
}

void RichText::setStringValue(const engine::json::Json& value) {
    if (value.is_string()) return setString(value.get<std::string>());
    if (value.is_object()) {
        // An entry that is missing or not a string counts as empty, so a partly filled object is
        // accepted.
        auto entry = [&](const char* code) {
            auto it = value.find(code);
            return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        return setString(lang::LangText{entry("cn"), entry("en"), entry("tn")});
    }
    rebuild();
}

// --- style --------------------------------------------------------------------

void RichText::setFontSize(float size) {
    // Written so that a NaN, which fails the comparison, also becomes 1.
    size_ = size >= 1 ? size : 1;
    rebuild();
}

void RichText::setFontName(std::string font) {
    font_ = std::move(font);
    rebuild();
}

void RichText::setColor(engine::Color3B color) {
    color_ = color;
    rebuild();
}

void RichText::enableOutline(engine::Color4B color, float width) {
    outline_ = Outline{color, width};
    rebuild();
}

// --- size ---------------------------------------------------------------------

void RichText::ignoreContentAdaptWithSize(bool autoSize) {
    RichTextLabel& l = label();
    l.ignoreContentAdaptWithSize(autoSize);
    // Only lays the existing elements out again; a size reduced by an earlier build stays until
    // the next rebuild.
    l.formatText();
    takeLabelSize();
}

bool RichText::isIgnoreContentAdaptWithSize() const {
    return label().isIgnoreContentAdaptWithSize();
}

void RichText::setCustomWidth(float width) {
    customWidth_ = width;
    rebuild();
}

void RichText::setContentSize(engine::Size size) {
    RichTextLabel& l = label();
    // Compared before any size changes below, and an unchanged size skips the costly rebuild.
    const bool newBox = !l.isIgnoreContentAdaptWithSize() && size != contentSize();
    l.setContentSize(size);
    Widget::setContentSize(l.isIgnoreContentAdaptWithSize() ? l.contentSize() : size);
    // The text is fitted to the new box.
    if (newBox) rebuild();
}

void RichText::takeLabelSize() {
    // The qualified call bypasses this class's override, which could rebuild and come back here.
    Widget::setContentSize(label().contentSize());
}

// --- building -------------------------------------------------------------------

void RichText::rebuild() {
    if (!hasText_) return;  // style setters before the first text only record the style
    // Each rebuild starts from the full size, so a text that was shrunk grows again when its box
    // or wording allows.
    drawnSize_ = size_;
    bool fixedBox = build();
    // A fixed box keeps its text inside: the text steps down until it fits, to a floor where it
    // stays legible.
    const float floor = std::max(1.0f, size_ * kSmallestShare);
    // At size 24 the step is 1.2 and the floor 12, so about ten smaller builds at most; at size 10
    // the step is 1 and the floor 5. Runs with a size of their own do not shrink, so a text may
    // still overflow at the floor.
    while (fixedBox && overflows() && drawnSize_ > floor) {
        drawnSize_ = std::max(floor, drawnSize_ - std::max(1.0f, size_ * kShrinkStep));
        fixedBox = build();
    }
    takeLabelSize();
}

bool RichText::build() {
    RichTextLabel& l = label();
    l.removeAllElements();
    RichTextStyle style;
    style.color = color_;
    style.size = drawnSize_;
    style.font = font_;
    if (outline_) {
        style.outline = true;
        style.outlineColor = outline_->color;
        style.outlineWidth = outline_->width;
    }
    RichTextElements built = buildRichTextElements(parseMarkup(text_), style);
    for (auto& e : built.elements) l.pushBackElement(std::move(e));
    if (built.lineBox) {
        // Lines keep the node at a fixed size until its size mode is set again.
        l.ignoreContentAdaptWithSize(false);
        // Three lines at size 20 with a widest line of 150 give a box of 150 by 72.
        l.setContentSize(*built.lineBox);
        l.formatText();
        return false;
    }
    if (!l.isIgnoreContentAdaptWithSize() && customWidth_) {
        // The width must be set before the layout, since the wrapping and so the height depend on
        // it. The box then follows the text, so there is nothing to shrink for.
        l.setContentSize({*customWidth_, l.contentSize().height});
        l.formatText();
        l.setContentSize({*customWidth_, l.layoutSize().height});
        return false;
    }
    l.formatText();
    return !l.isIgnoreContentAdaptWithSize();
}

bool RichText::overflows() const {
    const RichTextLabel& l = label();
    const engine::Size box = l.contentSize();
    // A box without height sets no limit; counting it as overflowing would shrink every text to
    // the floor.
    if (!(box.height > 0)) return false;
    const engine::Size text = l.layoutSize();
    return text.height > box.height + kFitTolerance || text.width > box.width + kFitTolerance;
}

// --- copies -----------------------------------------------------------------------

RichText::Ptr RichText::clone() const {
    // The text is not copied, so hasText_ stays false and the setters only record style. That is
    // also why two fields can be written directly without a rebuild.
    auto c = create();
    c->setName(name() + "_clone");
    c->setPosition(position() + engine::Vec2{10, 10});
    c->setContentSize(contentSize());
    c->setAnchorPoint(anchorPoint());
    c->setColor(color_);
    c->setFontSize(size_);
    c->setFontName(font_);
    c->ignoreContentAdaptWithSize(isIgnoreContentAdaptWithSize());
    c->customWidth_ = customWidth_;
    c->outline_ = outline_;
    return c;
}

engine::Node::Ptr RichText::cloneSelf() const {
    auto copy = std::make_shared<RichText>();
    // The tree copy brings the copied label (with its elements) right after this.
    copy->removeAllChildren();
    // Cleared because the constructor's label was just removed; label() would otherwise read
    // through a stale pointer.
    copy->label_ = nullptr;
    copy->copyPropertiesFrom(*this);
    copy->copyWidgetProperties(*this);
    // Fields are copied directly: a setter could rebuild and make a second label before the copied
    // one arrives. drawnSize_ comes along because the copied elements were built at it.
    copy->text_ = text_;
    copy->hasText_ = hasText_;
    copy->color_ = color_;
    copy->size_ = size_;
    copy->drawnSize_ = drawnSize_;
    copy->font_ = font_;
    copy->outline_ = outline_;
    copy->customWidth_ = customWidth_;
    return copy;
}

}  // namespace customNodes
