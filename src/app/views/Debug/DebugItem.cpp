/*
 * Shows an item's name in an editable field and adds the typed amount of it to the bag. The row's
 * key is the starting point, and a typed name can redirect a single tap to another item without
 * changing key_.
 */
#include "app/views/Debug/DebugItem.h"

#include "app/controllers/player/Items.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Debug/DebugAmount.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/TextField.h"

namespace views {

void DebugItem::onCreate() {
    addEvent(event::onLanguage, &DebugItem::onLanguage);
}

void DebugItem::showTexts() {
    const auto* item = staticData::get().item.find(key_);
    if (auto* name = ui<engine::ui::TextField>("Name"))
        name->setString(item && item->name ? lang::get(*item->name) : std::string());
    lang::setText(ui("Btn"), uiText("add"));
}

void DebugItem::onClick() {
    const auto& items = staticData::get().item;
    const auto* own = items.find(key_);
    if (!own) return;
    std::string key = key_;
    auto* nameField = ui<engine::ui::TextField>("Name");
    const std::string typed = nameField ? nameField->string() : std::string();
    // The field is filled in the current language but compared with the cn name. A translated name
    // therefore goes through the search too, and when no cn name equals it, the row's own key
    // stays.
    if (!own->name || typed != own->name->cn) {
        for (const auto& entry : items)
            if (entry.row.name && entry.row.name->cn == typed) {
                // If several items share a name, the first in table order wins.
                key = entry.key;
                break;
            }
    }
    auto* numField = ui<engine::ui::TextField>("Num");
    const long amount = parseDebugAmount(numField ? numField->string() : std::string());
    // Zero, also reached from negative input, adds nothing and sends no event.
    if (amount == 0) return;
    ctr::player::addBagItem(key, static_cast<double>(amount));
    event::dispatch(event::onItemChange);
}

}  // namespace views
