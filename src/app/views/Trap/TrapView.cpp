/*
 * Shows the trap building's slots through strip_ and lists the open baits below them. Entry builds
 * both; afterwards a data event rebuilds the bait list alone, and a language change rewrites this
 * view's captions while each bait row answers that event itself. The strip is bound in onCreate
 * and filled in onEnterView.
 */
#include "app/views/Trap/TrapView.h"

#include "app/models/gameData/Current.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Trap/TrapItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void TrapView::onCreate() {
    strip_.bind(*this);
    addEvent(event::onBuildData, &TrapView::onBuildData);
    addEvent(event::onLanguage, &TrapView::onLanguage);
}

void TrapView::onEnterView() {
    listBaits();
    const auto& buildings = mdl::current().building;
    // A save without a trap building, or one with no size recorded, gives the strip 0 slots.
    const auto found = buildings.find("trap");
    strip_.fill("trap", found == buildings.end() ? 0 : found->second.size.value_or(0));
    languagePass();
    if (auto* list = ui<engine::ui::ListView>("List")) list->setScrollBarEnabled(false);
}

void TrapView::languagePass() {
    lang::setText(ui("Text_1"), uiText("need"));
    lang::setText(ui("Text_3"), uiText("probability"));
    lang::setText(ui("Text_2"), uiText("take"));
    lang::setText(ui("Text_13"), buildingName("trap"));
}

void TrapView::listBaits() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    // Data events call this again, so without the clearing each one would add a second set of
    // rows.
    list->removeAllItems();
    const staticData::Registry& data = staticData::get();
    const auto open = mdl::getValidList(mdl::current(), data.trap);
    for (const std::string& key : data.sortOf("TRAP")) {
        // The valid list serves only as a filter; the order comes from the table, so a newly
        // opened bait takes its place there and not at the end.
        if (!open.contains(key)) continue;
        auto row = getApp().createView(TrapItem::kScreen);
        if (auto* bait = dynamic_cast<TrapItem*>(row.get())) bait->setKey(key);
        list->pushBackCustomItem(row->nodePtr());
    }
}

}  // namespace views
