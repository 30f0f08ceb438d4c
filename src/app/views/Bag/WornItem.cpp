/*
 * Looks up which worn item belongs to one equipment slot and draws it. The save is searched anew
 * on each draw, and the key found is kept in `equipKey_`, which a tap then uses to open the
 * details.
 */
#include "app/views/Bag/WornItem.h"

#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Dialog/ItemInformation.h"

namespace views {

std::optional<std::string> wornIn(const std::string& slot) {
    // The save lists worn items by key without their slot, so the slot comes from the static row;
    // a key without a row is passed over. The first match wins.
    for (const auto& [key, value] : mdl::current().equip) {
        const staticData::ItemRow* row = staticData::get().item.find(key);
        if (row && row->type == "equip" && row->equipType == slot) return key;
    }
    return std::nullopt;
}

void WornItem::onCreate() {
    addEvent(event::onEquipChange, &WornItem::onEquipChange);
    addEvent(event::onLanguage, &WornItem::onLanguage);
}

void WornItem::onEnterView() {
    if (auto* bar = ui("LayProgress")) bar->setVisible(false);
}

void WornItem::setEquipType(const std::string& slot) {
    slot_ = slot;
    showSlot();
}

void WornItem::showSlot() {
    equipKey_ = wornIn(slot_);
    lang::setText(ui("Name"), equipKey_ ? itemName(*equipKey_) : std::string());
    // The type word is written for an empty slot too; only the name and the filled marker depend
    // on an item.
    lang::setText(ui("Num"), typeName("equip"));
    if (auto* filled = ui("Image_6")) filled->setVisible(equipKey_.has_value());
    if (auto* bar = ui("LayProgress")) bar->setVisible(false);
}

void WornItem::onClick() {
    auto* host = ctr::screens::host();
    // An empty slot has no details to open.
    if (!equipKey_ || !host) return;
    if (auto* popup = ctr::screens::screenAs<ItemInformation>(host->showTopDialog(ItemInformation::kScreen)))
        popup->setKey(ItemDetailRecord::at(kEquipBox, *equipKey_, 0));
}

}  // namespace views
