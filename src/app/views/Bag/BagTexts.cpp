/*
 * Looks texts up in the static tables and resolves them at each call; nothing is cached, so a
 * caller must ask again and redraw after a language change.
 */
#include "app/views/Bag/BagTexts.h"

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"

namespace views {

std::string uiText(std::string_view key) {
    const lang::LangText* text = staticData::ui().text(key);
    return text ? lang::get(*text) : std::string(key);
}

std::string itemName(std::string_view key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    return row && row->name ? lang::get(*row->name) : std::string(key);
}

std::string typeName(std::string_view type) {
    const staticData::TypeRow* row = staticData::get().type.find(type);
    return row && row->name ? lang::get(*row->name) : std::string();
}

}  // namespace views
