/*
 * Shows one of two pages in a single list. page_ holds the current one: a tab tap changes it
 * through onTabListIndex, and fill rebuilds the rows from it.
 */
#include "app/views/Dialog/TimeDialog.h"

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Dialog/TimeItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void TimeDialog::onEnterView() {
    fill();
    if (auto* tabs = ui<GroupButton>("TabList")) {
        // Without captions in the data the tabs get an empty list.
        const lang::LangTextList* captions = staticData::ui().list("time_table");
        tabs->setIcons(tabIcons("time_table"))
            .setList(captions ? lang::get(*captions) : std::vector<std::string>{});
        tabs->setListener([this](int tab) { onTabListIndex(tab); });
    }
    lang::setText(ui("Text_13"), uiText("timedesc"));
    if (auto* list = ui<engine::ui::ListView>("List")) list->setScrollBarEnabled(false);
}

void TimeDialog::onTabListIndex(int tab) {
    // Unknown tab numbers and the page already shown are ignored.
    if ((tab != kDayParts && tab != kSeasons) || tab == page_) return;
    // Set before fill, which chooses its rows by page_.
    page_ = tab;
    fill();
}

void TimeDialog::fill() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    list->removeAllItems();
    const bool days = page_ == kDayParts;
    // The counts match the arrays in TimeItem; a higher number would add a row that setKey leaves
    // unfilled.
    for (int n = 1; n <= (days ? 3 : 4); ++n) {
        auto row = getApp().createView(TimeItem::kScreen);
        if (auto* item = dynamic_cast<TimeItem*>(row.get())) item->setKey(days ? "time" : "season", n);
        list->pushBackCustomItem(row->nodePtr());
    }
}

}  // namespace views
