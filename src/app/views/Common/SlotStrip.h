#pragma once
// The paged strip of production-slot cells that the trap, farm and wine-barrel
// screens show: one Bag.ProductItem per slot of a building, three to a page,
// with a left and a right arrow shown only where there is a page to go to.
// The screen owns the nodes and forwards its arrow callbacks here.
//
// Nodes of the host's layout: `Box` (a paged TableView), `btnL`, `btnR`.

#include <string>

#include "packages/mvc/View.h"

namespace customNodes {
class TablePages;
}

namespace views {

class SlotStrip {
public:
    // The strip over the host's nodes; nothing is drawn before fill().
    explicit SlotStrip(mvc::View& host) : host_(host) {}

    // One cell per slot 1..size of the building, as it stands now, and the arrows.
    void fill(const std::string& building);
    // Turns a page back or on (an arrow is only shown where its page exists).
    void prev() { turnBy(-1); }
    void next() { turnBy(1); }
    // The page shown, from 0, and how many there are.
    int page() const;
    int pages() const;
    // Shows each arrow only where it leads to a page.
    void showArrows();

private:
    customNodes::TablePages* box() const;
    void turnBy(int step);

    mvc::View& host_;
};

}  // namespace views
