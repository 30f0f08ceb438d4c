/*
 * Drives the slot strip and the row list for both the farm and the wine barrel. The constructor
 * picks a SlotFamily, and everything that differs between the two screens is read from it.
 * Creation binds the strip to this view's nodes; entering then builds the rows, fills the strip
 * and sets the captions. Later build events rebuild only the rows here, and language events
 * rewrite only the captions.
 */
#include "app/views/Crop/SlotView.h"

#include "app/models/gameData/Current.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Crop/SlotItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

// slotFamily picks entries by position, so Crop must stay first and Alco second. The entries have
// static lifetime, which lets views and rows keep a reference to them.
const SlotFamily kMembers[] = {
    {SlotTable::Crop, "farm", "Crop.CropItem", "Name", "Text_3", "Text_1", true},
    {SlotTable::Alco, "alco", "Alco.AlcoItem", "Acquire", "Time", "Need", false},
};

}  // namespace

const SlotFamily& slotFamily(SlotTable table) {
    return table == SlotTable::Alco ? kMembers[1] : kMembers[0];
}

void SlotView::onCreate() {
    addEvent(event::onBuildData, &SlotView::onBuildData);
    addEvent(event::onLanguage, &SlotView::onLanguage);
    strip_.bind(*this);
}

void SlotView::onEnterView() {
    rebuild();
    const auto& buildings = mdl::current().building;
    auto found = buildings.find(family_.building);
    // A building missing from the save, or one without a size, gives the strip 0 slots.
    strip_.fill(family_.building, found == buildings.end() ? 0 : found->second.size.value_or(0));
    setTexts();
    if (auto* list = ui<engine::ui::ListView>("List")) list->setScrollBarEnabled(false);
}

void SlotView::setTexts() {
    showTitle(*this, buildingName(family_.building));
    lang::setText(ui(family_.takeCaption), uiText("take"));
    lang::setText(ui(family_.timeCaption), uiText("time"));
    lang::setText(ui(family_.needCaption), uiText("need"));
}

void SlotView::rebuild() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    list->removeAllItems();
    const staticData::Registry& data = staticData::get();
    const bool crops = family_.table == SlotTable::Crop;
    // The valid list only answers whether a key is open; the order of the rows comes from sortOf
    // below.
    const auto open = mdl::getValidList(mdl::current(), crops ? data.crop : data.alco);
    for (const std::string& key : data.sortOf(crops ? "CROP" : "ALCO")) {
        if (!open.contains(key)) continue;
        // Created through the shared base type, because the family's screen name decides which
        // concrete row is built.
        auto row = getApp().createViewAs<SlotItem>(family_.rowScreen);
        if (!row) continue;
        row->setKey(key);
        list->pushBackCustomItem(row->nodePtr());
    }
}

}  // namespace views
