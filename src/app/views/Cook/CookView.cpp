/*
 * Lists the unlocked dishes of one page of the cook table. Entering sets the captions and goes
 * back to the first page before the list is built, and a tab change stores the new page and builds
 * it again. Both paths end in onRefresh, which reads page_ and the current save. A language change
 * only rewrites this view's own captions.
 */
#include "app/views/Cook/CookView.h"

#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Cook/CookItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

constexpr const char* kBuilding = "cooker";

bool unlocked(const mdl::GameSave& save, const staticData::CookRow& row) {
    // A dish that names no science is open from the start.
    return !row.science || mdl::checkScience(save, *row.science);
}

}  // namespace

void CookView::onCreate() {
    addEvent(event::onLanguage, &CookView::onLanguage);
}

void CookView::onEnterView() {
    setTexts();
    // Must precede onRefresh, which filters by page_; otherwise a reopened view would list the
    // page left last time.
    page_ = LV1;
    if (auto* list = ui<engine::ui::ListView>("lvContent")) list->setScrollBarEnabled(false);
    onRefresh();
}

void CookView::setTexts() {
    if (auto* tabs = ui<GroupButton>("TabList"))
        tabs->setIcons(tabIcons("cook_table"))
            .setList(uiCaptions("cook_table"))
            .setListener([this](int index) { onTabListIndex(index); });
    showTitle(*this, buildingName(kBuilding));
    lang::setText(ui("Text_1"), uiText("name"));
    lang::setText(ui("Text_2"), uiText("need"));
    lang::setText(ui("Tips"), uiText("nocook"));
}

void CookView::onRefresh() {
    auto* list = ui<engine::ui::ListView>("lvContent");
    if (!list) return;
    list->removeAllItems();
    const mdl::GameSave& save = mdl::current();
    bool any = false;
    for (const staticData::CookRow& row : staticData::get().cook) {
        if (row.type != page_ || !unlocked(save, row)) continue;
        auto item = getApp().createViewAs<CookItem>(CookItem::kScreen);
        if (!item) continue;
        // The count starts at 0 because the row works out the real one when it enters the screen.
        // A table row without ingredients yields an empty list.
        item->setKey(CookRecipe{row.name, row.require.value_or(std::vector<std::string>{}), 0});
        list->pushBackCustomItem(item->nodePtr());
        // Set only once a row is really in the list, so the tip also shows when no row view could
        // be created.
        any = true;
    }
    if (auto* tips = ui("Tips")) tips->setVisible(!any);
}

void CookView::onTabListIndex(int index) {
    // Tapping the current tab again leaves the list as it is instead of rebuilding it.
    if (index < LV1 || index > LV4 || index == page_) return;
    page_ = index;
    onRefresh();
}

}  // namespace views
