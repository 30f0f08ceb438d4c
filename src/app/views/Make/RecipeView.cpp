/*
 * Lists what a recipe family member offers now, one row per key. Entering starts on tab 1, and a
 * later change of tab or a build event runs the same rebuild, which empties the list and asks for
 * the keys again. The member's table decides captions, tabs, row screen and whether rows come at
 * once or through the row fill. The tab number links the listing to the marking of entries as
 * seen.
 */
#include "app/views/Make/RecipeView.h"

#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Make/RecipeItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void RecipeView::onCreate() {
    addEvent(event::onBuildData, &RecipeView::onBuildData);
    addEvent(event::onLanguage, &RecipeView::onLanguage);
}

void RecipeView::onEnterView() {
    setTexts();
    lv_ = LV1;
    rebuild();
    if (auto* list = ui<engine::ui::ListView>("List")) list->setScrollBarEnabled(false);
}

void RecipeView::onExitView() {
    // The fill's callback captures this screen, so it is ended before the screen goes.
    fill_.stop();
    markSeen(family_.tabs ? lv_ : -1);
}

void RecipeView::setTexts() {
    showTitle(*this, buildingName(family_.building));
    lang::setText(ui(family_.nameCaption), uiText("name"));
    if (family_.timeCaption) lang::setText(ui(family_.timeCaption), uiText("time"));
    lang::setText(ui(family_.needCaption), uiText("need"));
    auto* tabs = family_.tabs ? ui<GroupButton>("TabList") : nullptr;
    if (!tabs) return;
    tabs->setIcons(tabIcons(family_.tabs))
        .setList(uiCaptions(family_.tabs))
        .setListener([this](int index) { onTabListIndex(index); })
        .bindInfo(family_.pageRule);
}

void RecipeView::rebuild() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    list->removeAllItems();
    std::vector<std::string> keys = listedKeys(family_, mdl::current(), lv_);
    // Taken before the keys are moved into the fill, after which the vector's contents can't be
    // relied on.
    const bool any = !keys.empty();
    if (family_.perFrame) {
        fill_.start(std::move(keys), [this](const std::string& key) { addRow(key); });
    } else {
        fill_.stop();
        for (const std::string& key : keys) addRow(key);
    }
    afterRebuild(any);
}

void RecipeView::addRow(const std::string& key) {
    auto* list = ui<engine::ui::ListView>("List");
    auto row = getApp().createViewAs<RecipeItem>(family_.rowScreen);
    if (!list || !row) return;
    row->setKey(key);
    list->pushBackCustomItem(row->nodePtr());
}

void RecipeView::onTabListIndex(int index) {
    // Choosing the shown tab again neither marks its entries nor rebuilds. Going from 2 to 3 marks
    // tab 2 and lists tab 3.
    if (!family_.tabs || index < LV1 || index > LV4 || index == lv_) return;
    const int previous = lv_;
    lv_ = index;
    markSeen(previous);
    rebuild();
}

void RecipeView::markSeen(int tab) {
    ctr::remind::page(family_.kind, tab, nullptr, true);
}

}  // namespace views
