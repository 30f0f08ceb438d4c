/*
 * Shows the washroom's relieve button with its cool-down and leads to the tank dialog. Entry fills
 * the holders and then runs languagePass, which writes the fixed texts and ends in refresh; a data
 * event or a successful use runs refresh alone. The cool-down is read anew by both refresh and
 * onShit, so no field of the view has to be kept in step with it.
 */
#include "app/views/Toilet/ToiletView.h"

#include "CustomNodes/TableView.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Toilet/FacilityRow.h"
#include "app/views/Toilet/TankPanels.h"
#include "app/views/Toilet/ToiletItem.h"
#include "engine/ui/Button.h"
#include "packages/mvc/AppBase.h"

namespace views {

void ToiletView::onCreate() {
    addEvent(event::onBuildData, &ToiletView::onBuildData);
    addEvent(event::onLanguage, &ToiletView::onLanguage);
}

void ToiletView::onEnterView() {
    if (auto* holder = ui("lyContentShit"))
        holder->addChild(getApp().createView(ShitItem::kScreen)->nodePtr());
    if (auto* grid = dynamic_cast<customNodes::TableView*>(ui("TVBox2")))
        grid->addItem(tank::boxCell("shit", 1));
    tank::addCells(*this);
    languagePass();
}

void ToiletView::languagePass() {
    lang::setText(ui("Text_13"), buildingName("toilet"));
    lang::setText(ui("btnOK"), uiText("extend"));
    lang::setText(ui("lvBtn"), uiText("lvup"));
    lang::setText(ui("describe"), uiText("manure"));
    if (auto* panel = ui("Panel_update")) panel->setVisible(true);
    writeLevelPanel(*this, tank::kChain);
    // Has to come after the captions: once the tank stands, refresh replaces the "extend" text of
    // btnOK with the tank's name, which an earlier call would lose again.
    refresh();
}

void ToiletView::refresh() {
    const auto& names = staticData::get().value.toiletView;
    auto* relieve = ui<engine::ui::Button>("btnShit");
    if (relieve) lang::setText(relieve, names.btnShit ? lang::get(*names.btnShit) : std::string("shit"));
    // One reading serves both the button's look and the text, so the two agree. Exactly 0 counts
    // as ready, here and in onShit.
    const double left = cooldownLeft("shit");
    showActionable(relieve, left <= 0);
    lang::setText(ui("cooldown"), cooldownText(left));
    if (tank::built()) lang::setText(ui("btnOK"), itemName(tank::kTank));
}

void ToiletView::onShit() {
    // The cool-down is tested before the bag, so while it runs the player gets `notshit` even if
    // the bag is full too.
    if (cooldownLeft("shit") > 0) {
        ctr::notice::pushMessageKey("notshit");
        return;
    }
    // Room is checked before the action, so a full bag ends here without shit() being called.
    if (!mdl::checkAddItem(mdl::current(), "bag", "shit")) {
        ctr::notice::pushMessageKey("bagfull");
        return;
    }
    ctr::player::shit();
    refresh();
}

void ToiletView::onUpgrade() {
    if (auto* host = ctr::screens::host()) host->showDialog(ToiletItem::kScreen);
}

}  // namespace views
