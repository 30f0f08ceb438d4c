/*
 * Draws a home tile from the building's current status and routes taps by it. The status is not
 * stored: a refresh, an item change and a tap each derive it again from the save, so a tap acts on
 * the state of that moment. The key set by setBuildType drives everything, so it must be set
 * before the tile enters and refreshes. Build and reminder events redraw the whole tile, item
 * changes touch only the badge, and language changes only the name.
 */
#include "app/views/Home/HomeItem.h"

#include "app/controllers/remind/Remind.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/Remind.h"
#include "app/views/Dialog/BuildInformation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace views {

// refreshBadge passes the status to the reminder code as a plain int, so the two sets of values
// must agree; changing one side alone stops the build here.
static_assert(static_cast<int>(BuildingStatus::Locked) == ctr::remind::kTileHidden &&
              static_cast<int>(BuildingStatus::Buildable) == ctr::remind::kTileBuildable &&
              static_cast<int>(BuildingStatus::Owned) == ctr::remind::kTileBuilt);

namespace {

// The bed's screen once the player may burn wood while sleeping.
constexpr const char* kSleepView = "Sleep.SleepView";
constexpr const char* kSleepViewNeed = "Sleep.SleepView_Need";

// The screen an owned building opens: its row's view, the bed's by the science it has.
std::string ownScreen(const staticData::BuildingRow& row) {
    // A row without a view gives an empty string, on which onClick opens nothing.
    const std::string view = row.view.value_or("");
    if (view != kSleepView) return view;
    const std::optional<std::string>& science = staticData::get().value.sleepView.science;
    return science && mdl::checkScience(mdl::current(), *science) ? kSleepViewNeed : view;
}

}  // namespace

void HomeItem::onCreate() {
    addEvent(event::onBuildData, &HomeItem::onBuildData);
    addEvent(event::onRemindChange, &HomeItem::onRemindChange);
    addEvent(event::onItemChange, &HomeItem::onItemChange);
    addEvent(event::onLanguage, &HomeItem::onLanguage);
}

void HomeItem::setBuildType(const std::string& key) {
    key_ = key;
    // The picture sits above the name's band, so the name is never written over it.
    showKeyIcon(ui("Icon"), "buildings", key);
}

BuildingStatus HomeItem::checkStatus() const {
    return buildingStatus(mdl::current(), key_);
}

void HomeItem::showName() {
    const staticData::BuildingRow* row = staticData::get().building.find(key_);
    if (auto* name = ui<engine::ui::Label>("Name"); name && row && row->name)
        name->setString(lang::get(*row->name));
}

void HomeItem::refresh() {
    showName();
    const BuildingStatus status = checkStatus();
    if (auto* button = ui<engine::ui::Button>("Btn")) button->setBright(status != BuildingStatus::Buildable);
    // A building not built yet shows its name and icon in a softer light, like its dimmed look.
    for (const char* part : {"Name", "Icon"}) {
        // Locked tiles also get 255, which does not show because they are hidden below.
        if (engine::Node* node = ui(part)) node->setOpacity(status == BuildingStatus::Buildable ? 170 : 255);
    }
    setVisible(status != BuildingStatus::Locked);
    refreshBadge(status);
}

void HomeItem::refreshBadge(BuildingStatus status) {
    if (auto* badge = ui<Remind>("Info")) {
        ctr::remind::BadgeOf<Remind> dot(*badge);
        ctr::remind::build(key_, static_cast<int>(status), &dot);
    }
}

void HomeItem::onClick() {
    const BuildingStatus status = checkStatus();
    ctr::screens::DialogHost* host = ctr::screens::host();
    const staticData::BuildingRow* row = staticData::get().building.find(key_);
    if (!host || !row) return;
    if (status == BuildingStatus::Owned) {
        const std::string screen = ownScreen(*row);
        if (!screen.empty()) host->showDialog(screen);
    } else if (status == BuildingStatus::Buildable) {
        // The confirmation has to be open before it can take the key; if screenAs yields null, no
        // key is set.
        if (auto* confirm =
                ctr::screens::screenAs<BuildInformation>(host->showTopDialog(BuildInformation::kScreen)))
            confirm->setKey(key_);
    }
}

}  // namespace views
