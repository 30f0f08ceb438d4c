/*
 * Fills a paged strip with one cell per building slot and keeps two arrows in step with the page
 * shown. Nodes are looked up in the host on each use, and a missing strip reads as page 0 of 0.
 */
#include "app/views/Common/SlotStrip.h"

#include "CustomNodes/TableView.h"
#include "app/models/gameData/Current.h"
#include "app/util/smart.h"
#include "app/views/Bag/ProductItem.h"

namespace views {

customNodes::TablePages* SlotStrip::box() const {
    return dynamic_cast<customNodes::TablePages*>(host_.ui("Box"));
}

// The page listener set here captures this object by plain pointer, so it must neither move nor be
// destroyed while the strip can still report page turns.
void SlotStrip::fill(const std::string& building) {
    auto* strip = box();
    if (!strip) return;
    strip->removeAllItems();
    const mdl::GameSave& save = mdl::current();
    auto found = save.building.find(building);
    // An unknown building or one without a size gives 0, which leaves the strip empty.
    const int size = found == save.building.end() ? 0 : found->second.size.value_or(0);
    for (int pos = 1; pos <= size; ++pos) {
        auto view = smart::createView(ProductItem::kScreen);
        if (auto* cell = dynamic_cast<ProductItem*>(view.get())) cell->setPos(building, pos);
        strip->addItem(view->nodePtr());
    }
    // A swipe turns pages too: the arrows follow every turn.
    strip->addEventListener([this](engine::ui::PageView*) { showArrows(); });
    showArrows();
}

int SlotStrip::page() const {
    const auto* strip = box();
    return strip ? std::max(strip->currentPageIndex(), 0) : 0;
}

int SlotStrip::pages() const {
    const auto* strip = box();
    return strip ? static_cast<int>(strip->pageCount()) : 0;
}

void SlotStrip::showArrows() {
    if (auto* left = host_.ui("btnL")) left->setVisible(page() > 0);
    // With three pages the right arrow shows on pages 0 and 1. With none, 0 < -1 fails and both
    // arrows hide.
    if (auto* right = host_.ui("btnR")) right->setVisible(page() < pages() - 1);
}

void SlotStrip::turnBy(int step) {
    auto* strip = box();
    const int target = page() + step;
    if (!strip || target < 0 || target >= pages()) return;
    strip->scrollToPage(target);
    showArrows();
}

}  // namespace views
