/*
 * Fills a timed facility's row from what the subclass returns through info() and needText(),
 * running the same show() on entry, on an item change and on a language change, so that the row
 * keeps no copy of any figure.
 */
#include "app/views/Toilet/FacilityRow.h"

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

void FacilityRow::onCreate() {
    // The need text can depend on what the save holds, as the shower's does, so it is written
    // again when items change.
    addEvent(event::onItemChange, &FacilityRow::onItemChange);
    addEvent(event::onLanguage, &FacilityRow::onLanguage);
}

void FacilityRow::show() {
    const staticData::FacilityInfo& facility = info();
    lang::setText(ui("Text_1"), uiText("need"));
    lang::setText(ui("Text_2"), uiText("take"));
    lang::setText(ui("Text_3"), uiText("time"));
    lang::setText(ui("Time"), mdl::numberText(facility.timeNeed));
    if (auto* need = ui<customNodes::RichText>("Require")) need->setString(needText());
    if (auto* gains = ui<customNodes::RichText>("Reveive"))
        gains->setString(mdl::getReceiveStr(facility.itemGet));
}

std::string ShowerItem::needText() const {
    return mdl::getRequireStrAllHome(mdl::current(), info().require);
}

}  // namespace views
