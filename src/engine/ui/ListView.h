#pragma once
// A scroll view that stacks its items in one column (from the top) or one row
// (from the left) with a gap between them, aligned across by a gravity. Every
// change of the items lays them out again at once; relayout() does it after
// the items changed their own sizes.

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    using Ptr = std::shared_ptr<ListView>;
    // Alignment across the list: Left/Right/CenterHorizontal for a vertical list,
    // Top/Bottom/CenterVertical for a horizontal one; the others mean the start edge
    // (left of a column, top of a row).
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

    static Ptr create() { return std::make_shared<ListView>(); }
    const char* kind() const override { return "ListView"; }

    // Space between neighbouring items.
    void setItemsMargin(float gap);
    float itemsMargin() const { return gap_; }
    void setGravity(Gravity g);
    Gravity gravity() const { return gravity_; }
    // The list's axis follows its direction: Horizontal lays out a row, anything else a column.
    void setDirection(Direction d) override;

    // --- items --------------------------------------------------------------
    void pushBackCustomItem(Node::Ptr item);
    // Inserts before the item at index; an index past the end appends.
    void insertCustomItem(Node::Ptr item, size_t index);
    // Removes (and cleans up) the item at index; an index past the end does nothing.
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    const std::vector<Node::Ptr>& items() const;
    // The item at index, or null.
    Node::Ptr item(size_t index) const;
    // Where the item stands in the list, or -1.
    int index(const Node* item) const;

    // Places the items again and sizes the inner container to hold them.
    void relayout();

protected:
    Node::Ptr cloneSelf() const override;
    void onSizeChanged() override;

private:
    // A clone receives its items as cloned children after it was made: they are
    // taken up, in their laid-out order, on first use.
    void adoptClonedItems() const;

    float gap_ = 0;
    Gravity gravity_ = Gravity::Left;
    mutable std::vector<Node::Ptr> items_;
    mutable bool adoptPending_ = false;
};

}  // namespace engine::ui
