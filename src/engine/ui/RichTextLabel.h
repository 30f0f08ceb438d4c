#pragma once
// A label of mixed elements (styled text runs, images, any nodes, line breaks)
// flowed into rows: at its own width with wrapping when it has a fixed size,
// or in one row whose size it takes when it sizes itself. Rows stack from the
// top of the box. Elements keep their own colours; the node's opacity fades
// them all.

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/RichTextFlow.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class RichTextLabel : public Widget {
public:
    using Ptr = std::shared_ptr<RichTextLabel>;

    // An empty auto-sized label.
    static Ptr create() { return std::make_shared<RichTextLabel>(); }
    RichTextLabel();
    // Kind name for layouts and diagnostics.
    const char* kind() const override { return "RichText"; }

    // --- elements -----------------------------------------------------------
    // Appends an element; a node element's node becomes a child of the label
    // (taken from any parent it had). A node element without a node is ignored.
    void pushBackElement(RichElement element);
    // Inserts before position index (at the end when index is past it).
    void insertElement(RichElement element, size_t index);
    // Removes the element at index (nothing when out of range); a node element's node leaves the label.
    void removeElement(size_t index);
    void removeAllElements();
    size_t elementCount() const { return elements_.size(); }
    // The element at index, which must be below elementCount().
    const RichElement& element(size_t index) const;

    // --- size mode and alignment ---------------------------------------------
    // true (the default): one row (rows break only at line feeds) and the content
    // size follows it; false: the label keeps its box and wraps at its width.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return autoSize_; }
    // In a fixed size this sets the box; an auto-sized label remembers it for a
    // later switch to a fixed size and keeps the size of its row.
    void setContentSize(Size size) override;
    // Where each row sits across the label's width.
    void setHorizontalAlignment(TextStyle::HAlign a);
    TextStyle::HAlign horizontalAlignment() const { return options_.hAlign; }
    // Where an element shorter than its row sits in it.
    void setVerticalAlignment(RichRowAlign a);
    RichRowAlign verticalAlignment() const { return options_.vAlign; }

    // --- layout -------------------------------------------------------------
    // Lays the elements out now (drawing does it too when something changed);
    // an auto-sized label then has its new content size.
    void formatText();
    // The rows of the last layout, in the layout box (see rowsOffset()).
    const RichLayout& layout() const { return layout_; }
    // The extent of the rows; a fixed-size label may take its height to fit its text.
    Size layoutSize() const { return layout_.size; }
    // Lift from the layout box into the label's space: rows hang from the top of the box.
    Vec2 rowsOffset() const { return {0, contentSize().height - layout_.size.height}; }

    // Draws text and image pieces (node elements draw as children).
    void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) override;
    std::optional<Rect> drawBox() const override;

protected:
    // Same elements and settings; node elements get the copies of their nodes.
    Node::Ptr cloneSelf() const override;
    // Rows hang from the top, so a new height moves the node elements.
    void onSizeChanged() override { placeNodes(); }

private:
    // Takes the node of a node element as a child, held in a slot that a tree copy carries along.
    void adopt(size_t index);
    // Takes the node of a node element (and its slot) out of the label.
    void release(size_t index);
    // Finds the copied nodes of a copied label in its copied slots.
    void bindCopiedNodes() const;
    // Moves node elements' slots to their places in the last layout.
    void placeNodes();
    // The layout is out of date: done again before the next draw.
    void changed();

    // Mutable: a copy binds its node elements on first use, reads included.
    mutable std::vector<RichElement> elements_;
    std::vector<int> slotIds_;  // per element: the slot holding its node, or 0
    int nextSlot_ = 1;
    mutable bool unboundNodes_ = false;  // a copy whose node elements await their copied nodes
    bool autoSize_ = true;
    std::optional<Size> areaSize_;
    RichFlowOptions options_;
    RichLayout layout_;
    bool stale_ = false;
};

}  // namespace engine::ui
