/*
 * Switches one dialog between the offer to build the tank and the standing tank, asking
 * tank::built() each time instead of keeping a flag. Entry adds the cells and runs languagePass,
 * which writes the texts and ends in refresh; a data event runs refresh alone. Stacks offered from
 * the bag are accepted in onCheckGive and moved in onGiveItem.
 */
#include "app/views/Toilet/ToiletItem.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Build.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Toilet/TankPanels.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// The tank's level record while it can still be built.
const staticData::UpgradeLevel* nextLevel() {
    // Null both when the chain gives no levels and when no next level is left; callers treat the
    // two alike, as nothing to build.
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(mdl::current(), tank::kChain);
    return levels && levels->next ? levels->nextRecord : nullptr;
}

}  // namespace

void ToiletItem::onCreate() {
    addEvent(event::onBuildData, &ToiletItem::onBuildData);
    addEvent(event::onLanguage, &ToiletItem::onLanguage);
    addEvent(event::onCheckGive, &ToiletItem::onCheckGive);
    addEvent(event::onGiveItem, &ToiletItem::onGiveItem);
}

void ToiletItem::onEnterView() {
    tank::addCells(*this);
    languagePass();
}

void ToiletItem::languagePass() {
    lang::setText(ui("Text_13"), itemName(tank::kTank));
    lang::setText(ui("btnOK"), uiText("lvup"));
    lang::setText(ui("describe"), uiText("manure"));
    writeLevelPanel(*this, tank::kChain);
    refresh();
}

void ToiletItem::refresh() {
    if (auto* ok = ui<engine::ui::Button>("btnOK")) {
        if (const staticData::UpgradeLevel* next = nextLevel()) {
            // This is the same test as in onUpgrade, so the button's look agrees with what a tap
            // would do at this moment.
            showActionable(ok, mdl::checkRequireAll(mdl::current(), next->require) > 0);
        } else {
            ok->setEnabled(false);
        }
    }
    const bool standing = tank::built();
    if (auto* build = ui("Panel_update")) build->setVisible(!standing);
    if (auto* tankPanel = ui("Panel_MarshGas")) tankPanel->setVisible(standing);
    // Asked for at each refresh while the tank stands, so the bag panel comes up when the dialog
    // opens on a standing tank as well as after the upgrade that builds it.
    if (standing)
        if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
}

void ToiletItem::onUpgrade() {
    const staticData::UpgradeLevel* next = nextLevel();
    if (!next) return;
    // The cost is checked again at the tap, because the button's look dates from the last refresh.
    if (mdl::checkRequireAll(mdl::current(), next->require) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    ctr::player::buildingUpdate(tank::kChain);
    // The level panel is written in languagePass, so refresh alone would leave it showing the
    // state before the upgrade.
    languagePass();
}

void ToiletItem::onClose() {
    // Mirrors refresh, which brings up the bag panel only for a standing tank.
    if (!tank::built()) return;
    if (auto* host = ctr::screens::host()) host->onBagHide();
}

void ToiletItem::onCheckGive(engine::EventCustom& event, const GiveAnswer& answer) {
    // Propagation stops here so that listeners further on do not answer the same offer.
    event.stopPropagation();
    if (answer) answer(true, std::nullopt);
}

void ToiletItem::onGiveItem(int pos) {
    if (!tank::built()) return;
    ctr::player::moveItem("bag", tank::kTank, pos);
}

}  // namespace views
