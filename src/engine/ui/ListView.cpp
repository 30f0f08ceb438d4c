/*
 * Keeps the list's order in items_, apart from the inner container's children, and turns that
 * order into positions. A change of the items first takes up what a clone still has pending, then
 * alters items_ and the container together, and ends in relayout(), which forgets strays, sizes
 * the container and places the items along the direction. Changes of gap, gravity, direction and
 * size end there too.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/ui/ScrollParts.h"

namespace engine::ui {
namespace {

// The item's box as the list sees it: its size with its scale.
Size scaledSize(const Node& n) {
    return {n.contentSize().width * n.scaleX(), n.contentSize().height * n.scaleY()};
}

}  // namespace

void ListView::setItemsMargin(float gap) {
    gap_ = gap;
    relayout();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    relayout();
}

void ListView::setDirection(Direction d) {
    ScrollView::setDirection(d);
    relayout();
}

// Works on mutable state so that const readers such as items() and index() also see a fresh
// clone's list filled. The order has to come from positions: insertCustomItem() calls addChild()
// the same way whatever the index, so child order need not be list order. Items at equal
// coordinates keep their child order, the sort being stable.
void ListView::adoptClonedItems() const {
    if (!adoptPending_) return;
    adoptPending_ = false;
    auto* self = const_cast<ListView*>(this);
    items_ = self->innerContainer()->children();
    bool row = direction() == Direction::Horizontal;
    // Laid out before the copy: a row runs left to right, a column top to bottom.
    std::stable_sort(items_.begin(), items_.end(), [row](const Node::Ptr& a, const Node::Ptr& b) {
        return row ? a->position().x < b->position().x : a->position().y > b->position().y;
    });
}

const std::vector<Node::Ptr>& ListView::items() const {
    adoptClonedItems();
    return items_;
}

void ListView::pushBackCustomItem(Node::Ptr item) {
    insertCustomItem(std::move(item), SIZE_MAX);
}

void ListView::insertCustomItem(Node::Ptr item, size_t index) {
    adoptClonedItems();
    if (!item) return;
    // An item already in the list moves rather than appearing twice.
    std::erase(items_, item);
    if (item->parent()) item->removeFromParent(false);
    // Clamped after the erase above, so for an item that moves, the index counts the list without
    // it: A moved to 2 in [A, B, C] gives [B, C, A]. This also turns the SIZE_MAX of
    // pushBackCustomItem() into an append.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    innerContainer()->addChild(item);
    relayout();
}

void ListView::removeItem(size_t index) {
    adoptClonedItems();
    if (index >= items_.size()) return;
    // Holds a reference of its own, so the item outlives its erasure from items_ until it has left
    // its parent.
    Node::Ptr item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent(true);
    relayout();
}

void ListView::removeLastItem() {
    adoptClonedItems();
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    adoptClonedItems();
    // The list is emptied before the first item leaves its parent, so code that runs during the
    // removals finds no half-removed list.
    auto gone = std::move(items_);
    items_.clear();
    for (auto& item : gone) item->removeFromParent(true);
    relayout();
}

Node::Ptr ListView::item(size_t index) const {
    adoptClonedItems();
    return index < items_.size() ? items_[index] : nullptr;
}

int ListView::index(const Node* item) const {
    adoptClonedItems();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

// Two passes: the first adds up the length, the second places the items. A column of heights 30
// and 20 with gap 10 is 60 long; in a container 60 high, with anchors at 0.5, the first item lands
// at y = 60 - 15 = 45, the cursor drops to 20, and the second lands at y = 10.
void ListView::relayout() {
    adoptClonedItems();
    // Items taken away behind the list's back are forgotten.
    Panel* box = innerContainer();
    std::erase_if(items_, [box](const Node::Ptr& n) { return n->parent() != box; });

    bool row = direction() == Direction::Horizontal;
    Size view = contentSize();
    float length = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Size s = scaledSize(*items_[i]);
        length += (row ? s.width : s.height) + (i > 0 ? gap_ : 0);
    }
    setInnerContainerSize(row ? Size{length, view.height} : Size{view.width, length});
    // Read back rather than taken from the size just asked for, because the column's start and the
    // far-edge alignments must fit the size the container really has.
    Size inner = innerContainerSize();

    float cursor = row ? 0 : inner.height;  // a row grows rightwards, a column downwards
    for (auto& item : items_) {
        Size s = scaledSize(*item);
        Vec2 a = item->anchorPoint();
        Vec2 p;
        if (row) {
            p.x = cursor + a.x * s.width;
            cursor += s.width + gap_;
            if (gravity_ == Gravity::Bottom)
                p.y = a.y * s.height;
            else if (gravity_ == Gravity::CenterVertical)
                p.y = inner.height / 2 + (a.y - 0.5f) * s.height;
            else
                p.y = inner.height - (1 - a.y) * s.height;
        } else {
            p.y = cursor - (1 - a.y) * s.height;
            cursor -= s.height + gap_;
            if (gravity_ == Gravity::Right)
                p.x = inner.width - (1 - a.x) * s.width;
            else if (gravity_ == Gravity::CenterHorizontal)
                p.x = inner.width / 2 + (a.x - 0.5f) * s.width;
            else
                p.x = a.x * s.width;
        }
        item->setPosition(p);
    }
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    relayout();
}

Node::Ptr ListView::cloneSelf() const {
    auto l = std::make_shared<ListView>();
    l->removeAllChildren();  // clone() brings the cloned parts and items
    l->copyPropertiesFrom(*this);
    l->copyWidgetProperties(*this);
    l->copyPanelProperties(*this);
    l->copyScrollProperties(*this);
    l->gap_ = gap_;
    l->gravity_ = gravity_;
    // Raised after the property copies: a relayout during them would lower the flag while the
    // container has no items yet.
    l->adoptPending_ = true;
    return l;
}

}  // namespace engine::ui
