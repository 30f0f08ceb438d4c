#pragma once
// The paged strip of a building's production slots (farm, wine barrel, traps):
// one slot cell per slot, three to a page, and a previous and a next arrow shown
// only where there is a page to turn to. The host screen owns the nodes (its
// layout's paged container and arrows) and forwards its arrow callbacks here.

#include <string>

namespace customNodes {
class TablePages;
}
namespace engine {
class Node;
}
namespace mvc {
class View;
}

namespace views {

class SlotStrip {
public:
    // The cell of one slot.
    static constexpr const char* kCellScreen = "Bag.ProductItem";

    // Finds the paged container and the arrows in the host's layout; turns recompute the arrows.
    void bind(mvc::View& host, const std::string& box = "Box", const std::string& left = "btnL",
              const std::string& right = "btnR");
    // Empties the strip and adds one cell per slot 1..size of the building, on page 0.
    void fill(const std::string& building, int size);
    // Scrolls one page back or on; a page beyond the strip is ignored.
    void prev();
    void next();
    // Shows the left arrow after the first page and the right one before the last.
    void updateArrows();
    // The paged container; null before bind or when the layout lacks it.
    customNodes::TablePages* pages() const { return pages_; }

private:
    mvc::View* host_ = nullptr;
    customNodes::TablePages* pages_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
};

}  // namespace views
