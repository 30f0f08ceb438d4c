/*
 * Adds the goods cells and the journey achievement to the shared travel dialog. The place is
 * looked up by the dialog's key each time the cells are filled.
 */
#include "app/views/Dialog/PlaceDescDialog.h"

#include "app/controllers/player/Milestones.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Home/UiText.h"

namespace views {

std::string PlaceDescDialog::hoursText(double hours) const {
    return mdl::numberText(hours);
}

void PlaceDescDialog::fillOwn() {
    lang::setText(ui("Text_1"), uiText("mainGet"));
    lang::setText(ui("Text_2"), uiText("battleGet"));
    const staticData::PlaceRow* place = staticData::get().place.find(key());
    for (std::size_t i = 0; i < 4; ++i) {
        auto* cell = ui<BagItem>("Item" + std::to_string(i + 1));
        if (!cell) continue;
        // Cells beyond the list are hidden: with three goods Item1 to Item3 show and Item4 does
        // not. An unknown place hides all four.
        const bool shown = place && i < place->thingsDesc.size();
        cell->setVisible(shown);
        if (shown) cell->setPlaceItem({place->thingsDesc[i].key, place->thingsDesc[i].amount});
    }
}

void PlaceDescDialog::onOK() {
    // Logged before go() runs, so a refused journey is counted too; the dialog leaves in either
    // case.
    ctr::statistics::onEvent("PlaceDescDialog:onOK_" + key());
    // Only a journey the rules set out on counts as a long one.
    if (go() && routetime()) ctr::player::completeJourney(*routetime());
    leave();
}

}  // namespace views
