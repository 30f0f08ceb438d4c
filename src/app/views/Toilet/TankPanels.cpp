/*
 * Creates the bag cells of the tank panel for whichever view carries it, and tells from the
 * learned sciences whether the tank stands.
 */
#include "app/views/Toilet/TankPanels.h"

#include "CustomNodes/TableView.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/util/smart.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Common/GiveHandshake.h"

namespace views::tank {

engine::Node::Ptr boxCell(const std::string& box, int pos) {
    auto view = smart::createView(BagItem::kScreen);
    if (auto* slot = dynamic_cast<BoxCell*>(view.get())) slot->setPos(box, pos);
    return view->nodePtr();
}

bool built() {
    return mdl::checkScience(mdl::current(), kTank);
}

// Nothing is cleared first, so a second call on the same view would add the cells again; call it
// once, on entry.
void addCells(mvc::View& view) {
    if (auto* grid = dynamic_cast<customNodes::TableView*>(view.ui("TVBox"))) {
        const mdl::ItemBox* input = mdl::findBox(mdl::current(), kTank);
        // Slots count from 1: an input box of size 2 gives cells 1 and 2, and a missing box gives
        // none.
        for (int pos = 1; input && pos <= input->size; ++pos) grid->addItem(boxCell(kTank, pos));
    }
    if (auto* holder = view.ui("ndHolderPlaceMarshGas")) holder->addChild(boxCell("marshGasTankGet", 1));
}

}  // namespace views::tank
