/*
 * Fills the bag grid with pooled cells and opens the details popup for a selected one. Entering
 * the view and the build-data event both lead to addCells, which compares the bag's size with the
 * number of slots already handled, so repeated calls add nothing.
 */
#include "app/views/Bag/BagView.h"

#include "CustomNodes/TableView.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/event.h"
#include "app/util/smart.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Dialog/ItemInformation.h"
#include "engine/ui/ListView.h"

namespace views {

void BagView::onCreate() {
    addEvent(event::onBuildData, &BagView::onBuildData);
    addEvent(event::onItemSelect, &BagView::onItemSelect);
}

void BagView::onEnterView() {
    addCells();
    if (auto* list = ui<engine::ui::ListView>("lvBox")) list->setScrollBarEnabled(false);
}

void BagView::showMask(bool shown) {
    if (auto* mask = ui("lyMask")) mask->setVisible(shown);
}

void BagView::addCells() {
    auto* grid = dynamic_cast<customNodes::TableView*>(ui("Box"));
    const mdl::ItemBox* bag = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "bag");
    if (!grid || !bag) return;
    const int size = bag->size;
    if (size <= curBoxCount_) return;
    // The grid only grows: with 20 slots handled and a bag of 24, cells 21 to 24 are appended and
    // the earlier ones stay untouched.
    for (int i = curBoxCount_ + 1; i <= size; ++i) {
        auto view = smart::createView(BagItem::kScreen);
        auto* cell = dynamic_cast<BoxCell*>(view.get());
        if (!cell) continue;
        cell->setPos("bag", i);
        grid->addItem(view->nodePtr());
    }
    curBoxCount_ = size;
    // The list holds the grid, so it is laid out again after the grid has gained cells.
    if (auto* list = ui<engine::ui::ListView>("lvBox")) list->relayout();
}

void BagView::onItemSelect(const ItemDetailRecord& record) {
    auto* host = ctr::screens::host();
    if (!host) return;
    if (auto* popup = ctr::screens::screenAs<ItemInformation>(host->showTopDialog(ItemInformation::kScreen)))
        popup->setKey(record);
}

void BagView::onBagHide() {
    event::dispatch(event::onBagHide);
}

}  // namespace views
