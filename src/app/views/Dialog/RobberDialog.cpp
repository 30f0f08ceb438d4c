#include "app/views/Dialog/RobberDialog.h"

#include "app/controllers/player/Robber.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Dialog/DialogSteps.h"
#include "app/views/Home/UiText.h"

namespace views {

void RobberDialog::onEnterView() {
    if (auto* close = ui("btnClose")) close->setVisible(false);
    texts();
    if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
}

void RobberDialog::texts() {
    lang::setText(ui("Text_13"), uiText("robbers"));
    lang::setText(ui("Desc1"), uiText("Desc1"));
    lang::setText(ui("Desc2"), uiText("Desc2"));
    lang::setText(ui("btnOK"), uiText("accept"));
    lang::setText(ui("btnFight"), uiText("fight"));
}

ctr::screens::RobberScreen& RobberDialog::setFight(bool fight) {
    if (auto* face = ui("layFight")) face->setVisible(fight);
    if (auto* face = ui("layRobber")) face->setVisible(!fight);
    if (auto* list = ui<ItemGetList>("ItemList")) {
        list->setGiveEnable(false);
        list->setGetEnable(false);
    }
    return *this;
}

bool RobberDialog::leave() {
    if (leaving_ || isClosing()) return false;
    leaving_ = true;
    util::playClose(*this);
    return true;
}

void RobberDialog::onFight() {
    if (!leave()) return;
    // A strip over the register box empties it when it goes, 0.2 s from now, when the fight may
    // already have put the thief's loot there: the strip lets go of the box now.
    if (auto* list = ui<ItemGetList>("ItemList")) list->setBox(std::string());
    ctr::player::fightRobber();
}

void RobberDialog::onOK() {
    if (!leave()) return;
    ctr::player::dismissRobber();
    if (auto* host = ctr::screens::host()) host->onBagHide();
}

}  // namespace views
