/*
 * Runs a barter over the "register" box, which holds the offer while the dialog is open. setKey
 * binds the trade row, and refresh then redraws the title and info line after item changes, deals
 * and language changes. A deal passes the stock to the barter rules and keeps what they return.
 * Closing by the player goes through leave(), which sets leaving_; onExitView returns the offer
 * itself only when that flag is not set.
 */
#include "app/views/Dialog/Trade.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Barter.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ItemGetList.h"
#include "engine/base/Log.h"

namespace views {

namespace {

// Stock is a double, so a rounding error must not cost a unit: 2.9999999999 still floors to 3.
constexpr double kEpsilon = 1e-9;

const mdl::TradeOffer* offerOf(const std::string& key) {
    for (const mdl::TradeOffer& offer : static_cast<const mdl::GameSave&>(mdl::current()).trade)
        if (offer.trade == key) return &offer;
    return nullptr;
}

std::string format(const std::optional<lang::LangText>& text, std::vector<staticData::FormatArg> args) {
    return text ? staticData::formatText(lang::get(*text), args) : std::string();
}

// Sends what the bag could not take home to the storage bin, as far as the bin has room.
void sendHome() {
    const mdl::ItemBox* offer = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
    if (!offer) return;
    bool moved = false;
    // Positions count from 1. After a move pos stays, because the next stack has taken that place;
    // only a stack that does not fit is stepped over. With three stacks of which the second does
    // not fit, pos runs 1, 1, 2 and one stack remains.
    for (int pos = 1; pos <= static_cast<int>(offer->things.size());) {
        if (ctr::player::moveItem("register", "bigBox", pos, std::nullopt, true)) {
            moved = true;
        } else {
            ++pos;
        }
    }
    if (!offer->things.empty())
        engine::log::warn("trade: " + std::to_string(offer->things.size()) +
                          " offered stacks fit neither the bag nor the storage bin");
    if (moved) event::dispatch(event::onItemChange);
}

}  // namespace

void Trade::onCreate() {
    addEvent(event::onItemChange, &Trade::onItemChange);
    addEvent(event::onLanguage, &Trade::onLanguage);
    // The box is shared with other dialogs, so leftovers must go before this offer starts.
    ctr::player::clearRegister();
}

void Trade::onEnterView() {
    if (auto* strip = ui<ItemGetList>("ItemGet")) strip->setGiveNum(1);
    setTitles();
    if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
}

void Trade::onExitView() {
    // Closed from outside (all dialogs closed, the scene gone): nobody can be asked, so the offer
    // goes back to the bag, and what the bag cannot take to the storage bin, before the strip
    // empties the box.
    if (!leaving_ && ctr::player::collectRegister()) sendHome();
}

void Trade::setTitles() {
    lang::setText(ui("Button_1"), uiText("deal"));
    lang::setText(ui("btnGet"), uiText("get"));
}

void Trade::onLanguage() {
    setTitles();
    refresh();
}

ctr::screens::BarterScreen& Trade::setKey(const std::string& tradeKey) {
    key_ = tradeKey;
    // An unknown key leaves row_ null; refresh and onTradeDone then do nothing and unitsOffered
    // gives 0.
    row_ = staticData::get().trade.find(tradeKey);
    stock_ = row_ && row_->max ? *row_->max : 0;
    refresh();
    return *this;
}

int Trade::unitsOffered() const {
    return row_ ? ctr::player::unitsOffered(*row_, stock_) : 0;
}

void Trade::refresh() {
    if (!row_) return;
    // An offer in the save overrides the row's starting stock, on each refresh.
    if (const mdl::TradeOffer* offer = offerOf(key_)) stock_ = offer->max;
    lang::setText(ui("Text_13"), row_->name ? lang::get(*row_->name) : key_);
    const std::string good = itemName(row_->give.value_or(""));
    const double worth = mdl::getRegisterValue(mdl::current());
    const double p = ctr::player::tradePrice(*row_);
    const auto& texts = staticData::get().value.tradeInfo;
    const int whole = static_cast<int>(std::floor(stock_ + kEpsilon));
    std::string line;
    // With a price of 10 and 3 whole units in stock, a worth of 7 is not enough, a worth that buys
    // 2 units shows "enough", and one that buys all 3 shows "more" with the stock as its number.
    // No worth, or no price above zero, falls to the empty text.
    if (p > 0 && worth > 0 && worth < p) {
        line = format(texts.notEnough, {});
    } else if (p > 0 && worth >= p && unitsOffered() < whole) {
        line = format(texts.enough, {static_cast<double>(unitsOffered()), good});
    } else if (p > 0 && worth >= p) {
        line = format(texts.more, {static_cast<double>(whole), good});
    } else {
        line = format(texts.empty, {good});
    }
    if (auto* info = ui<customNodes::RichText>("txtInfo")) info->setString(line);
}

void Trade::onTradeDone() {
    if (!row_ || leaving_) return;
    const ctr::player::Deal deal = ctr::player::barter(key_, stock_);
    // Kept even when no unit was sold.
    stock_ = deal.stock;
    if (deal.units < 1) return;
    refresh();
    // Only whole units are sold, so a rest such as 0.4 ends the trade.
    if (stock_ < 1 - kEpsilon) leaveReturningOffer();
}

void Trade::leaveReturningOffer() {
    // True means that some goods stayed in the box.
    if (!ctr::player::collectRegister()) {
        leave();
        return;
    }
    // Goods the bag cannot take are left behind only when the player says so.
    ask("dropitem_desc", [this] { leave(); });
}

void Trade::ask(const char* key, std::function<void()> onYes) {
    auto* host = ctr::screens::host();
    auto* confirm = host ? ctr::screens::screenAs<ctr::screens::ConfirmScreen>(
                               host->showTopDialog(ctr::screens::kContinueDialog))
                         : nullptr;
    // With no confirmation to show, nothing is done and the dialog stays open.
    if (!confirm) return;
    // The weak pointer lets the dialog go while the question is open. onYes uses the dialog, so it
    // runs only when the lock succeeds, and `held` keeps the node alive during the call.
    std::weak_ptr<engine::Node> alive = nodePtr();
    confirm->setKey(key).setOKListener([alive, onYes = std::move(onYes)](int ok) {
        if (auto held = alive.lock(); held && ok == 1) onYes();
    });
}

void Trade::leave() {
    if (leaving_) return;
    // Set before the close starts, as onExitView would otherwise collect goods the player agreed
    // to leave behind.
    leaving_ = true;
    if (auto* host = ctr::screens::host()) host->onBagHide();
    util::playClose(*this);
}

bool Trade::onClose() {
    if (leaving_) return true;
    const mdl::ItemBox* offer = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
    if (offer && !offer->things.empty()) {
        // A yes here can lead to a second question, when the bag cannot take the whole offer back.
        ask("trade_desc", [this] { leaveReturningOffer(); });
        return true;
    }
    ctr::player::collectRegister();
    leave();
    return true;
}

void Trade::onTradeGetAll() {
    if (ctr::player::collectRegister()) ctr::notice::pushMessageKey("bagfull");
}

}  // namespace views
