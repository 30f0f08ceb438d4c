#include "app/views/Dialog/Trade.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/achievement/Progress.h"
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

constexpr double kEpsilon = 1e-9;

mdl::TradeOffer* offerOf(const std::string& key) {
    for (mdl::TradeOffer& offer : mdl::current().trade)
        if (offer.trade == key) return &offer;
    return nullptr;
}

std::string format(const std::optional<lang::LangText>& text, std::vector<staticData::FormatArg> args) {
    return text ? staticData::formatText(lang::get(*text), args) : std::string();
}

// Takes units out of the offered stacks until their worth reaches the cost, cheapest units first,
// so what is taken beyond the cost is less than one unit's worth. Worthless goods stay.
void payFrom(std::vector<mdl::ItemStack>& offer, double cost) {
    std::vector<size_t> order(offer.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return mdl::getValue(offer[a].key) < mdl::getValue(offer[b].key);
    });
    double paid = 0;
    for (size_t index : order) {
        if (paid >= cost - kEpsilon) break;
        mdl::ItemStack& stack = offer[index];
        const double worth = mdl::getValue(stack.key);
        if (!(worth > 0)) continue;
        const double units = std::min(stack.amount, std::ceil((cost - paid) / worth - kEpsilon));
        stack.amount -= units;
        paid += units * worth;
    }
    std::erase_if(offer, [](const mdl::ItemStack& s) { return s.amount <= kEpsilon; });
}

// Whether the bag takes `units` of the good together with what a deal of that size leaves on
// offer, so that the change can always go back to the bag.
bool bagTakesDeal(const mdl::GameSave& save, const std::string& good, int units, double price) {
    const mdl::ItemBox* offer = mdl::findBox(save, "register");
    std::vector<mdl::ItemStack> rest = offer ? offer->things : std::vector<mdl::ItemStack>{};
    payFrom(rest, units * price);
    // One entry per key: the room test counts each entry of a new stacking item as a slot.
    staticData::RequireList needed{{good, static_cast<double>(units)}};
    for (const mdl::ItemStack& stack : rest) {
        auto same = std::find_if(needed.begin(), needed.end(),
                                 [&](const staticData::Amount& entry) { return entry.key == stack.key; });
        if (same != needed.end()) {
            same->amount += stack.amount;
        } else {
            needed.push_back({stack.key, stack.amount});
        }
    }
    return mdl::checkAddItemList(save, "bag", needed);
}

// Sends what the bag could not take home to the storage bin, as far as the bin has room.
void sendHome() {
    const mdl::ItemBox* offer = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
    if (!offer) return;
    bool moved = false;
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
    if (moved) event::dispatch("onItemChange");
}

}  // namespace

void Trade::onCreate() {
    addEvent("onItemChange");
    addEvent("onLanguage");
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

void Trade::onLanguage(engine::EventCustom&, const std::any&) {
    setTitles();
    refresh();
}

ctr::screens::BarterScreen& Trade::setKey(const std::string& tradeKey) {
    key_ = tradeKey;
    row_ = staticData::get().trade.find(tradeKey);
    stock_ = row_ && row_->max ? *row_->max : 0;
    refresh();
    return *this;
}

double Trade::price() const {
    return row_ && row_->give ? mdl::getValue(*row_->give) : 0;
}

int Trade::unitsOffered() const {
    const double p = price();
    if (!(p > 0)) return 0;
    const double units = std::floor(mdl::getRegisterValue(mdl::current()) / p + kEpsilon);
    return static_cast<int>(std::min(units, std::floor(stock_ + kEpsilon)));
}

void Trade::refresh() {
    if (!row_) return;
    if (const mdl::TradeOffer* offer = offerOf(key_)) stock_ = offer->max;
    lang::setText(ui("Text_13"), row_->name ? lang::get(*row_->name) : key_);
    const std::string good = itemName(row_->give.value_or(""));
    const double worth = mdl::getRegisterValue(mdl::current());
    const double p = price();
    const auto& texts = staticData::get().value.tradeInfo;
    const int whole = static_cast<int>(std::floor(stock_ + kEpsilon));
    std::string line;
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
    const double p = price();
    int units = unitsOffered();
    if (!(p > 0) || units < 1) {
        ctr::notice::pushMessageKey("tradenotenough");
        return;
    }
    const std::string good = *row_->give;
    mdl::GameSave& save = mdl::current();
    // A good that does not stack needs a slot per unit, and the change must still fit:
    // buy only what the bag can take.
    while (units > 0 && !bagTakesDeal(save, good, units, p)) --units;
    if (units < 1) {
        ctr::notice::pushMessageKey("bagfull");
        return;
    }
    if (mdl::ItemBox* offer = mdl::findBox(save, "register")) payFrom(offer->things, units * p);
    mdl::addItem(save, "bag", good, units);
    if (mdl::TradeOffer* offer = offerOf(key_)) {
        offer->max -= units;
        stock_ = offer->max;
    } else {
        stock_ -= units;
    }
    if (row_->type == "dungeon") achievement::updateProgress(save, "trade");
    if (stock_ < 1 - kEpsilon) {
        event::dispatch("onBuildData");
        leaveReturningOffer();
    }
    event::dispatch("onItemChange");
}

void Trade::leaveReturningOffer() {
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
    if (!confirm) return;
    std::weak_ptr<engine::Node> alive = nodePtr();
    confirm->setKey(key).setOKListener([alive, onYes = std::move(onYes)](int ok) {
        if (auto held = alive.lock(); held && ok == 1) onYes();
    });
}

void Trade::leave() {
    if (leaving_) return;
    leaving_ = true;
    if (auto* host = ctr::screens::host()) host->onBagHide();
    util::playClose(*this);
}

bool Trade::onClose() {
    if (leaving_) return true;
    const mdl::ItemBox* offer = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
    if (offer && !offer->things.empty()) {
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
