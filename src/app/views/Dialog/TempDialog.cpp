/*
 * Rebuilds the band rows on entry, each a TempItem view that is keyed before it joins the list.
 */
#include "app/views/Dialog/TempDialog.h"

#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Dialog/TempItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void TempDialog::onEnterView() {
    if (auto* list = ui<engine::ui::ListView>("List")) {
        // Without this, entering again would add seven more rows.
        list->removeAllItems();
        // Rows count from 1, as TempItem::setKey refuses 0.
        for (int row = 1; row <= kBands; ++row) {
            auto item = getApp().createView(TempItem::kScreen);
            if (auto* band = dynamic_cast<TempItem*>(item.get())) band->setKey(row);
            list->pushBackCustomItem(item->nodePtr());
        }
        list->setScrollBarEnabled(false);
    }
    lang::setText(ui("Text_13"), uiText("temp"));
}

}  // namespace views
