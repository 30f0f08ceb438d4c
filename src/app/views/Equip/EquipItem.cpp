/*
 * Keeps a slot and its worn item and turns them into two texts; setkey draws nothing, so it has to
 * come before the row enters.
 */
#include "app/views/Equip/EquipItem.h"

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

void EquipItem::setkey(const std::string& slot, std::optional<std::string> worn) {
    slot_ = slot;
    worn_ = std::move(worn);
}

void EquipItem::setTexts() {
    lang::setText(ui("Name"), uiText(slot_));
    const staticData::ItemRow* row = worn_ ? staticData::get().item.find(*worn_) : nullptr;
    lang::setText(ui("Desc"), row && row->desc ? lang::get(*row->desc) : uiText("noequip"));
}

}  // namespace views
