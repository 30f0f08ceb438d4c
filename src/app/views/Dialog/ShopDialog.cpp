/*
 * Shows the two reward boxes in two strips and passes the collect button on to the player rules.
 * Moving the goods is left to those rules; nothing here touches the stacks.
 */
#include "app/views/Dialog/ShopDialog.h"

#include "app/controllers/player/Barter.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ItemGetList.h"

namespace views {

void ShopDialog::onCreate() {
    addEvent(event::onLanguage, &ShopDialog::onLanguage);
}

void ShopDialog::onEnterView() {
    setTexts();
    // Each strip is tied to its box by name, once on entering.
    if (auto* strip = ui<ItemGetList>("ItemList_buy")) strip->setBox("rewardBox_buy");
    if (auto* strip = ui<ItemGetList>("ItemList_send")) strip->setBox("rewardBox_send");
}

void ShopDialog::setTexts() {
    lang::setText(ui("shop"), uiText("shopbuy"));
    lang::setText(ui("send"), uiText("shopsend"));
    lang::setText(ui("btnGet"), uiText("get"));
}

void ShopDialog::onGet() {
    ctr::player::collectRewardBoxes();
}

}  // namespace views
