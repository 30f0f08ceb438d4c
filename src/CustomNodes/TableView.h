#pragma once
// The table view that layouts place where a screen shows a variable number of
// like items (kind "TableView"): bag cells, requirement chips, production
// slots. Kind 0 is a grid container that grows in height to hold all its
// items; kind 1 a page view that fills page after page. Items are taken to
// have the size of the first item and are placed by their anchor point, so
// they are built anchored at their bottom-left corner.

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/ItemContainer.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

namespace customNodes {

// What both kinds offer screens and list fillers (reach it by dynamic_cast
// from the node a layout built).
class TableView : public engine::ui::ItemContainer {
public:
    // Grid container (tableType 0) or page view (any other tableType).
    enum class Kind { Grid = 0, Pages = 1 };
    // Alignment of a grid's rows between its margins; pages always start at the left.
    enum class Horizontal { Left = 0, Right = 1, Center = 2 };
    // Gaps and margins in layout units.
    struct Spacing {
        float gapX = 50, gapY = 50;
        float left = 0, right = 0, top = 0, bottom = 0;
        Horizontal horizontal = Horizontal::Left;
    };

    // Grid or pages, fixed at creation.
    virtual Kind tableKind() const = 0;

    // The setters only record their value: the next addition or layout request uses it.
    void setItemsMarginX(float gap) { spacing_.gapX = gap; }
    void setItemsMarginY(float gap) { spacing_.gapY = gap; }
    void setLeftMargin(float m) { spacing_.left = m; }
    void setRightMargin(float m) { spacing_.right = m; }
    void setTopMargin(float m) { spacing_.top = m; }
    void setBottomMargin(float m) { spacing_.bottom = m; }
    void setHorizontal(Horizontal mode) { spacing_.horizontal = mode; }
    const Spacing& spacing() const { return spacing_; }

    // Appends an item and places it (a grid places all its items again).
    void addItem(engine::Node::Ptr item) override = 0;
    // Empties the item list and removes the items (a grid keeps its size).
    void removeAllItems() override = 0;
    // The platform's layout pass over the node, then (grid) the grid again.
    virtual void requestLayout() = 0;
    // Every item added since the last removal, in order of addition.
    virtual const std::vector<engine::Node::Ptr>& items() const = 0;

protected:
    Spacing spacing_;  // as last set; read at each placement
};

// Kind 0: rows of items from the top left; the node takes the height they need.
class TableGrid : public engine::ui::Widget, public TableView {
public:
    using Ptr = std::shared_ptr<TableGrid>;
    // An empty grid, 200 x 200.
    static Ptr create();
    // Kind name for layouts and diagnostics; tableKind() tells the two apart.
    const char* kind() const override { return "TableView"; }
    Kind tableKind() const override { return Kind::Grid; }

    // Gives an item without a layout rule one bound to the node's left and top
    // edges, so it keeps its distance from them when the node is resized.
    void addItem(engine::Node::Ptr item) override;
    void removeAllItems() override;
    void requestLayout() override;
    const std::vector<engine::Node::Ptr>& items() const override;

    // Places the children (in order of addition) in rows; nothing without children.
    void layoutGrid();

protected:
    // The tree copy: same spacing; its copied children become its items.
    Node::Ptr cloneSelf() const override;

private:
    mutable std::vector<engine::Node::Ptr> items_;
    mutable bool adoptPending_ = false;  // a tree copy takes up its copied children on first use
};

// Kind 1: pages as large as the view, each holding as many items as fit.
class TablePages : public engine::ui::PageView, public TableView {
public:
    using Ptr = std::shared_ptr<TablePages>;
    // An empty page view, 200 x 200.
    static Ptr create();
    // Kind name for layouts and diagnostics; tableKind() tells the two apart.
    const char* kind() const override { return "TableView"; }
    Kind tableKind() const override { return Kind::Pages; }

    // Puts the item on the page its number falls on, opening that page when needed.
    void addItem(engine::Node::Ptr item) override;
    void removeAllItems() override;
    void requestLayout() override;
    const std::vector<engine::Node::Ptr>& items() const override;

protected:
    // The tree copy: same spacing, pages, items and current page.
    Node::Ptr cloneSelf() const override;

private:
    // A tree copy takes up its copied pages and their items on first use.
    void adoptCopiedPages() const;

    mutable std::vector<engine::Node::Ptr> items_;
    mutable bool adoptPending_ = false;
    int copiedCurrentPage_ = -1;  // the page a tree copy shows once it took up its pages
};

// A table view of a layout's table type: 0 a grid, any other value pages; 200 x 200.
engine::Node::Ptr createTableView(int tableType);

}  // namespace customNodes
