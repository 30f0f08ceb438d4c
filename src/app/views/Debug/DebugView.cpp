/*
 * Fills the developer panel with item rows and connects its buttons to the save slots. The rows
 * come from the save's debugRequire list and are rebuilt on entering and on each onBuildData. The
 * slot buttons pass their user data as text, which is parsed before load or save runs.
 */
#include "app/views/Debug/DebugView.h"

#include "app/controllers/player/Developer.h"
#include "app/controllers/player/Start.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/views/Debug/DebugAmount.h"
#include "app/views/Debug/DebugItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void DebugView::onCreate() {
    addEvent(event::onBuildData, &DebugView::onBuildData);
}

void DebugView::onEnterView() {
    // Returns before rebuild, so no rows are made for a panel that is closing.
    if (!ctr::player::isDebugMode()) {
        playClose();
        return;
    }
    rebuild();
}

void DebugView::rebuild() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    list->removeAllItems();
    for (const std::string& key : mdl::current().debugRequire) {
        // Requirement lines can name states as well as items, and a state cannot be added to the
        // bag.
        if (staticData::get().isStateKey(key)) continue;
        if (auto row = getApp().createViewAs<DebugItem>(DebugItem::kScreen)) {
            row->setKey(key);
            list->pushBackCustomItem(row->nodePtr());
        }
    }
}

void DebugView::save(int slot) {
    mdl::save(mdl::current(), slot);
}

void DebugView::load(int slot) {
    ctr::player::loadDebugSlot(slot);
}

void DebugView::onLoad(engine::Node*, std::optional<int>, const std::string* slot) {
    // Missing user data and text other than "1" to "4" both end as nullopt, so load receives only
    // slots 1 to 4.
    if (const auto n = slot ? parseDebugSlot(*slot) : std::nullopt) load(*n);
}

void DebugView::onSave(engine::Node*, std::optional<int>, const std::string* slot) {
    if (const auto n = slot ? parseDebugSlot(*slot) : std::nullopt) save(*n);
}

}  // namespace views
