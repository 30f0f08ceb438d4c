#include "app/views/Dialog/ShopDialog.h"

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ItemGetList.h"

namespace views {

namespace {

// Moves the box's stacks into the bag from the first on; false at the first that does not fit.
bool collect(mdl::GameSave& save, const char* boxKey) {
    mdl::ItemBox* box = mdl::findBox(save, boxKey);
    while (box && !box->things.empty()) {
        const mdl::ItemStack first = box->things.front();
        if (!mdl::checkAddItemList(save, "bag", {{first.key, first.amount}})) return false;
        mdl::addItem(save, "bag", first.key, first.amount, first.durable);
        box->things.erase(box->things.begin());
    }
    return true;
}

}  // namespace

void ShopDialog::onCreate() {
    addEvent("onLanguage");
}

void ShopDialog::onEnterView() {
    setTexts();
    if (auto* strip = ui<ItemGetList>("ItemList_buy")) strip->setBox("rewardBox_buy");
    if (auto* strip = ui<ItemGetList>("ItemList_send")) strip->setBox("rewardBox_send");
}

void ShopDialog::setTexts() {
    lang::setText(ui("shop"), uiText("shopbuy"));
    lang::setText(ui("send"), uiText("shopsend"));
    lang::setText(ui("btnGet"), uiText("get"));
}

void ShopDialog::onGet() {
    mdl::GameSave& save = mdl::current();
    const bool fitted = collect(save, "rewardBox_buy") && collect(save, "rewardBox_send");
    if (!fitted) ctr::notice::pushMessageKey("bagfull");
    event::dispatch("onItemChange");
    ctr::init::autoSave();
}

}  // namespace views
