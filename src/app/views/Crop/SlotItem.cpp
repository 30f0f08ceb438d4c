/*
 * Draws one crop or brew row and starts its production on a tap. The family chosen at construction
 * decides the table, the way needs are drawn and the controller call, so both kinds share this
 * code. Entering draws the texts and the payable look; a language change redraws the texts alone.
 * The tap looks up the row and the stock again, so it does not depend on what was drawn earlier.
 */
#include "app/views/Crop/SlotItem.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Production.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ProductionLook.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// Both tables hold the same row type, so callers need no further split; they treat a null result
// as an unknown key.
const staticData::ProduceRow* rowOf(SlotTable table, const std::string& key) {
    const staticData::Registry& data = staticData::get();
    return table == SlotTable::Alco ? data.alco.find(key) : data.crop.find(key);
}

}  // namespace

void SlotItem::onCreate() {
    addEvent(event::onLanguage, &SlotItem::onLanguage);
}

void SlotItem::onEnterView() {
    setTexts();
    const staticData::ProduceRow* row = rowOf(family_.table, key_);
    // An unknown key also gets the unpayable look, since the null test comes before row is read.
    showPayable(ui<engine::ui::Button>("Btn"), row && mdl::checkRequireAll(mdl::current(), row->require) > 0);
}

void SlotItem::setTexts() {
    const staticData::ProduceRow* row = rowOf(family_.table, key_);
    if (!row) return;
    // A row that names no yield of its own produces the item with the row's own key.
    const std::string yield = row->itemGet.value_or(key_);
    lang::setText(ui("ItemGet"), itemName(yield) + " " + std::to_string(row->itemAmount.value_or(0)));
    lang::setText(ui("TimeMax"), mdl::numberText(row->timeMax.value_or(0)));
    const std::string needs = mdl::getRequireStrAllHome(mdl::current(), row->require);
    if (family_.chips) {
        util::fillTableView(ui("tvRichText"), needs, true);
    } else if (auto* require = ui<customNodes::RichText>("Require")) {
        require->setString(needs);
    }
}

void SlotItem::onClick() {
    const staticData::ProduceRow* row = rowOf(family_.table, key_);
    if (!row) return;
    // The stock may have changed since the look was drawn, so a row that looks payable can still
    // end in the toast, and a dimmed one can succeed.
    if (mdl::checkRequireAll(mdl::current(), row->require) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    if (family_.table == SlotTable::Alco) {
        ctr::player::addAlco(key_);
    } else {
        ctr::player::addCrop(key_);
    }
}

}  // namespace views
