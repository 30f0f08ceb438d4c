/*
 * Keeps a list of mixed elements, has flowRichElements turn it into rows, and draws the text and
 * image pieces itself while node elements draw as child nodes. An edit lays nothing out: it marks
 * the layout stale, and the next draw or a direct formatText() rebuilds it. elements_ and slotIds_
 * run in parallel, so an insert or erase must touch both. The node of a node element sits in a
 * child slot whose id is in slotIds_, and a cloned label uses those ids to find its own copied
 * nodes on first use.
 */
#include "engine/ui/RichTextLabel.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Dirty.h"
#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

// Holds one node element's node inside the label. It exists so that a copy of
// the tree, which copies children on its own, lets the copied label find which
// copied child belongs to which of its elements (by the slot's id).
class RichNodeSlot : public Node {
public:
    explicit RichNodeSlot(int id) : id_(id) {
        // The label's own cascade settings decide what reaches the node.
        setCascadeOpacityEnabled(true);
        setCascadeColorEnabled(true);
    }
    const char* kind() const override { return "RichTextSlot"; }
    int id() const { return id_; }

protected:
    Node::Ptr cloneSelf() const override {
        // The id must survive the copy, since bindCopiedNodes() matches copied slots to elements
        // by it alone.
        auto s = std::make_shared<RichNodeSlot>(id_);
        s->copyPropertiesFrom(*this);
        return s;
    }

private:
    int id_;
};

// Rebuilt from the children on each call, so slots that arrive with a tree copy need no
// registration. Other children are skipped. The raw pointers hold only while the slots stay in the
// tree.
std::unordered_map<int, RichNodeSlot*> slotsOf(const Node& label) {
    std::unordered_map<int, RichNodeSlot*> slots;
    for (const auto& c : label.children())
        if (auto* s = dynamic_cast<RichNodeSlot*>(c.get())) slots[s->id()] = s;
    return slots;
}

}  // namespace

RichTextLabel::RichTextLabel() = default;

// --- elements -----------------------------------------------------------------

void RichTextLabel::pushBackElement(RichElement element) {
    insertElement(std::move(element), elements_.size());
}

void RichTextLabel::insertElement(RichElement element, size_t index) {
    // adopt() dereferences the node unchecked and relies on this test.
    if (const auto* n = std::get_if<RichNodeElement>(&element); n && !n->node) return;
    bindCopiedNodes();
    index = std::min(index, elements_.size());
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
    // 0 stands for no slot; real ids start at 1, and adopt() writes one here for a node element.
    slotIds_.insert(slotIds_.begin() + static_cast<std::ptrdiff_t>(index), 0);
    adopt(index);
    changed();
}

void RichTextLabel::removeElement(size_t index) {
    if (index >= elements_.size()) return;
    bindCopiedNodes();
    // Comes before the erasing, while index still names both the element and its slot id.
    release(index);
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    slotIds_.erase(slotIds_.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
}

void RichTextLabel::removeAllElements() {
    bindCopiedNodes();
    for (size_t i = 0; i < elements_.size(); ++i) release(i);
    elements_.clear();
    slotIds_.clear();
    changed();
}

// Binds first, so a copied label hands out its own copied node and not the null that cloneSelf()
// left. at() throws when index is out of range.
const RichElement& RichTextLabel::element(size_t index) const {
    bindCopiedNodes();
    return elements_.at(index);
}

void RichTextLabel::adopt(size_t index) {
    auto* n = std::get_if<RichNodeElement>(&elements_[index]);
    if (!n) return;
    // The element's own pointer keeps the node alive between leaving its old parent and entering
    // the slot.
    n->node->removeFromParent(false);
    auto slot = std::make_shared<RichNodeSlot>(nextSlot_++);
    slot->addChild(n->node);
    slotIds_[index] = slot->id();
    addChild(slot);
}

// Callers bind copied nodes first, because an unbound element has no node to detach. The node
// leaves its slot before the slot leaves the label, so whoever still holds the node gets it
// without a parent.
void RichTextLabel::release(size_t index) {
    auto* n = std::get_if<RichNodeElement>(&elements_[index]);
    if (!n) return;
    auto slots = slotsOf(*this);
    auto it = slots.find(slotIds_[index]);
    if (n->node) n->node->removeFromParent();
    if (it != slots.end()) it->second->removeFromParent();
}

void RichTextLabel::bindCopiedNodes() const {
    if (!unboundNodes_) return;
    // Lowered before the search, so binding runs just once. It must not happen before the copied
    // slots are children of the label, or the elements would keep null nodes.
    unboundNodes_ = false;
    auto slots = slotsOf(*this);
    for (size_t i = 0; i < elements_.size(); ++i) {
        auto* n = std::get_if<RichNodeElement>(&elements_[i]);
        if (!n || n->node) continue;
        auto it = slots.find(slotIds_[i]);
        if (it != slots.end() && !it->second->children().empty()) n->node = it->second->children().front();
    }
}

// --- size mode and alignment ----------------------------------------------------

void RichTextLabel::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == autoSize_) return;
    autoSize_ = ignore;
    // If no size was ever remembered, the label keeps the size it has now as its fixed box.
    if (!autoSize_ && areaSize_) Node::setContentSize(*areaSize_);
    changed();
}

void RichTextLabel::setContentSize(Size size) {
    if (autoSize_) {
        areaSize_ = size;
        return;
    }
    // Only the width decides where rows break; a new height merely shifts the finished rows.
    const bool rewrap = size.width != contentSize().width;
    Node::setContentSize(size);
    if (rewrap) changed();
}

void RichTextLabel::setHorizontalAlignment(TextStyle::HAlign a) {
    options_.hAlign = a;
    changed();
}

void RichTextLabel::setVerticalAlignment(RichRowAlign a) {
    options_.vAlign = a;
    changed();
}

// Several edits before a draw share one layout. Until it is made, layout() and layoutSize() still
// describe the old rows.
void RichTextLabel::changed() {
    stale_ = true;
    markDirty(*this);
}

// --- layout and drawing -----------------------------------------------------------

void RichTextLabel::formatText() {
    bindCopiedNodes();
    // A fixed box of width 0 also flows without wrapping.
    options_.wrapWidth = autoSize_ ? 0 : contentSize().width;
    layout_ = flowRichElements(elements_, options_);
    stale_ = false;
    if (autoSize_) Node::setContentSize(layout_.size);
    // Called outright, since a fixed-size label goes through no size change here that could move
    // its nodes.
    placeNodes();
    markDirty(*this);
}

void RichTextLabel::placeNodes() {
    bindCopiedNodes();
    auto slots = slotsOf(*this);
    // With a box 50 high and rows 80 high the lift is -30: the first row still touches the top and
    // the last ones hang out below.
    const Vec2 lift = rowsOffset();
    for (const RichRow& row : layout_.rows)
        for (const RichPiece& p : row.pieces) {
            // A size change can lead here between an edit and the next layout, when layout_ still
            // holds indices into the old list.
            if (p.element >= elements_.size()) continue;
            const auto* n = std::get_if<RichNodeElement>(&elements_[p.element]);
            auto it = slots.find(slotIds_[p.element]);
            if (!n || !n->node || it == slots.end()) continue;
            it->second->setPosition(p.rect.origin + lift);
            const Size s = n->node->contentSize();
            const Vec2 a = n->node->anchorPoint();
            // The slot stands at the piece's bottom-left corner, so the node moves in by its
            // anchor: 40 by 20 anchored at (0.5, 0.5) goes to (20, 10).
            n->node->setPosition(a.x * s.width, a.y * s.height);
        }
}

void RichTextLabel::draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B) {
    // Ahead of the opacity test, so a fully faded label still gets its size and node places. It
    // also brings layout_ in line with elements_, which the unchecked indexing below needs.
    if (stale_) formatText();
    if (opacity == 0) return;
    const Vec2 lift = rowsOffset();
    // The product is an int, so it cannot wrap before the division: 128 under opacity 128 gives
    // 16384 / 255 = 64.
    auto fade = [&](uint8_t a) { return static_cast<uint8_t>(a * opacity / 255); };
    for (const RichRow& row : layout_.rows)
        for (const RichPiece& p : row.pieces) {
            const Rect r{p.rect.origin.x + lift.x, p.rect.origin.y + lift.y, p.rect.size.width,
                         p.rect.size.height};
            if (const auto* t = std::get_if<RichTextElement>(&elements_[p.element])) {
                if (p.text.empty()) continue;
                TextStyle style = t->style();
                style.color.a = fade(style.color.a);
                style.outlineColor.a = fade(style.outlineColor.a);
                canvas.drawText(toWorld, p.text, r, style);
            } else if (const auto* img = std::get_if<RichImageElement>(&elements_[p.element])) {
                // Through the theme, like every picture a layout names.
                LookStyle style;
                style.tint = {img->color.r, img->color.g, img->color.b, fade(img->opacity)};
                theme().draw(canvas, toWorld, img->texture, r, style);
            }
        }
}

// The exact type is tested because a subclass may override draw() and paint outside the box worked
// out here.
std::optional<Rect> RichTextLabel::drawBox() const {
    // Laid out again at the next draw: where it will draw is not known yet.
    if (stale_ || typeid(*this) != typeid(RichTextLabel)) return std::nullopt;
    const Vec2 lift = rowsOffset();
    // Starts from the label's own box and grows with the pieces, since rows can reach outside it.
    Rect box = localBounds();
    float tallest = 0, outline = 0;
    for (const RichRow& row : layout_.rows) {
        tallest = std::max(tallest, row.height);
        for (const RichPiece& p : row.pieces)
            box = unite(box, {p.rect.origin.x + lift.x, p.rect.origin.y + lift.y, p.rect.size.width,
                              p.rect.size.height});
    }
    for (const auto& e : elements_) {
        if (const auto* t = std::get_if<RichTextElement>(&e)) outline = std::max(outline, t->outlineWidth);
    }
    return textDrawBox(box, tallest, outline);
}

Node::Ptr RichTextLabel::cloneSelf() const {
    auto copy = std::make_shared<RichTextLabel>();
    copy->copyPropertiesFrom(*this);
    copy->copyWidgetProperties(*this);
    copy->elements_ = elements_;
    // The copied nodes arrive with the copied slots right after this returns.
    for (auto& e : copy->elements_)
        if (auto* n = std::get_if<RichNodeElement>(&e)) {
            // Keeping the pointer would leave the copy's element referring to the original label's
            // node.
            n->node = nullptr;
            copy->unboundNodes_ = true;
        }
    copy->slotIds_ = slotIds_;
    // Carried on so that nodes added to the copy later get ids its copied slots do not already
    // use.
    copy->nextSlot_ = nextSlot_;
    copy->autoSize_ = autoSize_;
    copy->areaSize_ = areaSize_;
    copy->options_ = options_;
    copy->layout_ = layout_;
    copy->stale_ = stale_;
    return copy;
}

}  // namespace engine::ui
