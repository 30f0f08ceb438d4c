/*
 * Shows the well's depth, yield and water, and sets up its row of buttons from the save.
 * languagePass writes the captions and ends in refresh, which data and item events reach directly.
 * The buttons follow the state: the one for water is dimmed when nothing can be taken, the one for
 * the shower changes its caption, and the one for deepening drops out once kDeepest is learned.
 */
#include "app/views/Well/WellBoxView.h"

#include <utility>

#include "app/controllers/player/Build.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "app/views/Well/WellItem.h"

namespace views {

namespace {

constexpr const char* kDigChain = "wellUpdate";
constexpr const char* kDeepest = staticData::itemKey::kWellDig6;

// The well's stack of water; null while the well holds none.
const mdl::ItemStack* wellWater() {
    // Only the first stack of the box is taken as the water. The pointer leads into the box's own
    // list, so use it at once and do not keep it across a change of the save.
    const mdl::ItemBox* well = mdl::findBox(std::as_const(mdl::current()), "well");
    return well && !well->things.empty() ? &well->things.front() : nullptr;
}

}  // namespace

void WellBoxView::onCreate() {
    addEvent(event::onBuildData, &WellBoxView::onBuildData);
    addEvent(event::onItemChange, &WellBoxView::onItemChange);
}

void WellBoxView::languagePass() {
    lang::setText(ui("txtWellLevel"), uiText("deep"));
    lang::setText(ui("txtWellProduction"), uiText("yield"));
    lang::setText(ui("curwater"), uiText("water"));
    lang::setText(ui("Text_13"), buildingName("well"));
    refresh();
}

void WellBoxView::refresh() {
    const mdl::GameSave& save = mdl::current();
    const int level = mdl::getScienceLevel(save, "wellBonus");
    lang::setText(ui("level"), std::to_string(level));
    const auto& value = staticData::get().value;
    const auto& perLevel = value.wellGetPerLevel;
    // Winter is tested first, so its text takes the place of the yield at any level. In other
    // seasons levels count from 1 and the table from 0: level 1 reads perLevel[0], level 3 reads
    // perLevel[2], and the bounds keep the index inside the table.
    if (save.time.season == "winter") {
        lang::setText(ui("production"), value.wellInWinter ? lang::get(*value.wellInWinter) : std::string());
    } else if (level >= 1 && level <= static_cast<int>(perLevel.size())) {
        lang::setText(ui("production"), mdl::numberText(perLevel[level - 1]));
    }
    const mdl::ItemStack* water = wellWater();
    lang::setText(ui("waternum"), water ? mdl::numberText(water->amount) : std::string("--"));
    auto* row = ui<ListButton>("btnList");
    if (!row) return;
    // Dimmed while there is no water or the bag has no room for it; a tap still says which.
    const bool hasWater = water && water->amount != 0 && mdl::checkAddItem(save, "bag", "water");
    // The callbacks capture nothing and work on the host they are handed. The cast relies on that
    // host being the view given to row->refresh below, so keep passing a WellBoxView there.
    row->addButton(
        uiText("getwater"), [](mvc::View& host) { static_cast<WellBoxView&>(host).onGetWater(); }, hasWater,
        hasWater ? 0 : 1);
    // Only the caption depends on the shower being built; the tap opens the same dialog in both
    // cases.
    const bool showerBuilt = mdl::checkScience(save, WellItem::kShowerPlace);
    row->addButton(showerBuilt ? itemName(WellItem::kShowerPlace) : uiText("extend"),
                   [](mvc::View& host) { static_cast<WellBoxView&>(host).onUpdate(); });
    if (!mdl::checkScience(save, kDeepest))
        row->addButton(uiText("lvup"), [](mvc::View& host) { static_cast<WellBoxView&>(host).onUpgrade(); });
    row->refresh(*this);
}

void WellBoxView::onGetWater() {
    // The view is redrawn only when takeWellWater reports success.
    if (ctr::player::takeWellWater()) refresh();
}

void WellBoxView::onUpdate() {
    if (auto* host = ctr::screens::host()) host->showDialog(WellItem::kScreen);
}

void WellBoxView::onUpgrade() {
    auto* host = ctr::screens::host();
    if (!host) return;
    // Nothing is built here: the upgrade runs from the dialog's OK listener. That listener uses
    // only the constant kDigChain, so it does not depend on this view still being there.
    if (auto* confirm = ctr::screens::screenAs<UpdateDialog>(host->showDialog(UpdateDialog::kScreen)))
        confirm->setKey(kDigChain).setOKListener([] { ctr::player::buildingUpdate(kDigChain); });
}

}  // namespace views
