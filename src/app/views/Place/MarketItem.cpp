/*
 * Draws one trader's row from the static tables, using the trade key the row was bound to. The key
 * must be set before the row shows a trader; a language change looks the names up again, and a tap
 * hands the same key to the barter dialog.
 */
#include "app/views/Place/MarketItem.h"

#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"

namespace views {

void MarketItem::onCreate() {
    addEvent(event::onLanguage, &MarketItem::onLanguage);
}

void MarketItem::setKey(const std::string& tradeKey) {
    key_ = tradeKey;
    refresh();
}

void MarketItem::refresh() {
    const staticData::Registry& data = staticData::get();
    const staticData::TradeRow* trader = data.trade.find(key_);
    // An unknown key leaves the labels as they were; a trader without a name shows his key
    // instead.
    if (!trader) return;
    lang::setText(ui("Name"), trader->name ? lang::get(*trader->name) : key_);
    const staticData::ItemRow* goods = trader->give ? data.item.find(*trader->give) : nullptr;
    if (goods && goods->name) lang::setText(ui("Get"), lang::get(*goods->name));
}

void MarketItem::onTrade() {
    auto* host = ctr::screens::host();
    auto* barter =
        host ? ctr::screens::screenAs<ctr::screens::BarterScreen>(host->showDialog("Dialog.Trade")) : nullptr;
    if (barter) barter->setKey(key_);
}

}  // namespace views
