/*
 * Builds one row view per language code, giving each its code before it joins the list.
 */
#include "app/views/Setting/Language.h"

#include "app/views/Setting/LanguageItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void Language::BuildData() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    // Emptied first, so filling again does not double the rows.
    list->removeAllItems();
    for (const char* code : {"cn", "en", "tn"}) {
        auto row = getApp().createViewAs<LanguageItem>(LanguageItem::kScreen);
        if (!row) continue;
        row->setkey(code);
        list->pushBackCustomItem(row->nodePtr());
    }
}

}  // namespace views
