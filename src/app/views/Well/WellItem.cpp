/*
 * Runs a dialog with two states, an offer to build and then the action it unlocks. languagePass
 * writes the texts, resets the panels to the offer and calls refresh, which returns early until
 * the science is learned and otherwise swaps the panels. The button handlers test their conditions
 * again at the click, push a message key on refusal, and call refresh after an attempt so that the
 * panels follow the player data.
 */
#include "app/views/Well/WellItem.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Build.h"
#include "app/controllers/player/Living.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Toilet/FacilityRow.h"
#include "engine/ui/Button.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

constexpr const char* kChain = "showerUpdate";

// Shared by refresh and onShower, so the button's look and the click's outcome rest on the same
// test.
bool waterAtHand() {
    return mdl::checkRequireAll(mdl::current(), staticData::showerInfo().require) > 0;
}

void titleShower(mvc::View& view) {
    const auto& names = staticData::get().value.toiletView;
    lang::setText(view.ui("btnShower"),
                  names.btnShower ? lang::get(*names.btnShower) : std::string("shower"));
}

}  // namespace

void WellItem::onCreate() {
    addEvent(event::onBuildData, &WellItem::onBuildData);
    addEvent(event::onLanguage, &WellItem::onLanguage);
}

void WellItem::onEnterView() {
    if (auto* holder = ui("lyContentShower"))
        holder->addChild(getApp().createView(ShowerItem::kScreen)->nodePtr());
    languagePass();
}

void WellItem::languagePass() {
    lang::setText(ui("btnOK"), uiText("lvup"));
    titleShower(*this);
    lang::setText(ui("Text_13"), itemName(kShowerPlace));
    // refresh only switches from the offer to the shower, so the offer has to be restored here
    // first.
    if (auto* build = ui("Panel_update")) build->setVisible(true);
    if (auto* shower = ui("Panel_shower")) shower->setVisible(false);
    writeLevelPanel(*this, kChain);
    refresh();
}

void WellItem::refresh() {
    if (!mdl::checkScience(mdl::current(), kShowerPlace)) return;
    if (auto* build = ui("Panel_update")) build->setVisible(false);
    if (auto* shower = ui("Panel_shower")) shower->setVisible(true);
    titleShower(*this);
    const double left = cooldownLeft("shower");
    lang::setText(ui("cooldown_1"), cooldownText(left));
    showActionable(ui<engine::ui::Button>("btnShower"), left <= 0 && waterAtHand());
}

void WellItem::onUpdate() {
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(mdl::current(), kChain);
    // With no further level there is nothing to build, and the click ends without a message.
    if (!levels || !levels->next || !levels->nextRecord) return;
    if (mdl::checkRequireAll(mdl::current(), levels->nextRecord->require) > 0) {
        ctr::player::buildingUpdate(kChain);
    } else {
        ctr::notice::pushMessageKey("notenough");
    }
    refresh();
}

void WellItem::onShower() {
    // The cool-down is tested first: when water is short as well, the player sees `notshower`, not
    // `notenough`.
    if (cooldownLeft("shower") > 0) {
        ctr::notice::pushMessageKey("notshower");
    } else if (waterAtHand()) {
        ctr::player::shower();
    } else {
        ctr::notice::pushMessageKey("notenough");
    }
    refresh();
}

}  // namespace views
