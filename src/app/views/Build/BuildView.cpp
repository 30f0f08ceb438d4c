/*
 * Rebuilds the list from scratch on entry and after each building change, keeping the static
 * display order and only the buildings whose status is `Buildable`.
 */
#include "app/views/Build/BuildView.h"

#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/views/Build/BuildItem.h"
#include "app/views/Home/BuildingStatus.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void BuildView::onCreate() {
    addEvent(event::onBuildData, &BuildView::onBuildData);
}

void BuildView::refresh() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    // Cleared first, since refreshing repeats and the old rows would otherwise stay beside the new
    // ones.
    list->removeAllItems();
    const mdl::GameSave& save = mdl::current();
    for (const std::string& key : staticData::get().sortOf("BUILDING")) {
        if (buildingStatus(save, key) != BuildingStatus::Buildable) continue;
        auto row = getApp().createViewAs<BuildItem>(BuildItem::kScreen);
        if (!row) continue;
        // The key goes in before the row joins the list, because the row reads it when it enters.
        row->setKey(key);
        list->pushBackCustomItem(row->nodePtr());
    }
}

}  // namespace views
