#include "app/controllers/player/Barter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace ctr::player {

namespace {

constexpr double kEpsilon = 1e-9;

mdl::TradeOffer* offerOf(mdl::GameSave& save, const std::string& key) {
    for (mdl::TradeOffer& offer : save.trade)
        if (offer.trade == key) return &offer;
    return nullptr;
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

double tradePrice(const staticData::TradeRow& row) {
    return row.give ? mdl::getValue(*row.give) : 0;
}

int unitsOffered(const staticData::TradeRow& row, double stock) {
    const double price = tradePrice(row);
    if (!(price > 0)) return 0;
    const double units = std::floor(mdl::getRegisterValue(mdl::current()) / price + kEpsilon);
    return static_cast<int>(std::max(0.0, std::min(units, std::floor(stock + kEpsilon))));
}

Deal barter(const std::string& tradeKey, double stock) {
    mdl::GameSave& save = mdl::current();
    const staticData::TradeRow* row = staticData::get().trade.find(tradeKey);
    if (mdl::TradeOffer* offer = offerOf(save, tradeKey)) stock = offer->max;
    Deal deal{0, stock};
    if (!row) return deal;
    const double price = tradePrice(*row);
    int units = unitsOffered(*row, stock);
    if (!(price > 0) || units < 1) {
        notice::pushMessageKey("tradenotenough");
        return deal;
    }
    // A good that does not stack needs a slot per unit, and the change must still fit:
    // buy only what the bag can take.
    while (units > 0 && !bagTakesDeal(save, *row->give, units, price)) --units;
    if (units < 1) {
        notice::pushMessageKey("bagfull");
        return deal;
    }
    if (mdl::ItemBox* offer = mdl::findBox(save, "register")) payFrom(offer->things, units * price);
    mdl::addItem(save, "bag", *row->give, units);
    deal.units = units;
    if (mdl::TradeOffer* offer = offerOf(save, tradeKey)) {
        offer->max -= units;
        deal.stock = offer->max;
    } else {
        deal.stock = stock - units;
    }
    if (row->type == "dungeon") achievement::updateProgress(save, "trade");
    if (deal.stock < 1 - kEpsilon) event::dispatch(event::onBuildData);
    event::dispatch(event::onItemChange);
    return deal;
}

bool collectRewardBoxes() {
    mdl::GameSave& save = mdl::current();
    const bool fitted = collect(save, "rewardBox_buy") && collect(save, "rewardBox_send");
    if (!fitted) notice::pushMessageKey("bagfull");
    event::dispatch(event::onItemChange);
    init::autoSave();
    return fitted;
}

}  // namespace ctr::player
