/*
 * Carries out the autopilot's deals by working the barter dialog and the bag panel beside it. A
 * purchase picks a trader, readies the bag at home if need be, travels to the market, puts goods
 * on offer unit by unit, taps the deal button and closes the dialog. A sale takes the same path as
 * a purchase of gold, with the goods sold as its purse. Progress is read from the current save,
 * not from the dialog. A deal that can't be made sets `failure` and answers 0, while a screen that
 * doesn't respond as expected throws `RunFailure`.
 */
#include "wholegame/Market.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "CustomNodes/TableView.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/BagPanel.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagView.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/FightDialog.h"
#include "app/views/Dialog/Trade.h"
#include "app/views/Dialog/VictoryDialog.h"
#include "app/views/Place/SingleItem.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "wholegame/Pilot.h"
#include "wholegame/screens/Hands.h"
#include "wholegame/screens/QuestHands.h"

namespace wholegame {

namespace scr = ctr::screens;

namespace {

// Amounts are doubles, so a whole number may arrive a hair short: 2.9999999999 must still floor to
// 3.
constexpr double kEpsilon = 1e-9;
constexpr double kFrame = 1.0 / 60;
// Frames a closing dialog may take to leave (its close animation, then the confirmation's).
constexpr int kCloseFrames = 180;

// The worth of the goods on offer, taken from the save so that `putOnOffer` sees what a tap really
// did.
double offered() {
    return mdl::getRegisterValue(mdl::current());
}

// The slot (from 1) of the bag's first stack of the item; 0 when none.
int slotOf(const std::string& key) {
    const mdl::ItemBox& bag = mdl::current().box["bag"];
    for (std::size_t pos = 0; pos < bag.things.size(); ++pos) {
        // Slots count from 1 to match `BagItem::pos()`: the stack at index 0 is slot 1.
        if (bag.things[pos].key == key) return static_cast<int>(pos) + 1;
    }
    return 0;
}

// The bag panel's cell showing the slot; null when the panel or the cell is missing.
views::BagItem* bagCell(int slot) {
    auto* host = scr::host();
    auto* panel = host ? dynamic_cast<views::BagView*>(host->findDialog(scr::kBagView)) : nullptr;
    auto* grid = panel ? dynamic_cast<customNodes::TableView*>(panel->ui("Box")) : nullptr;
    if (!grid) return nullptr;
    for (const engine::Node::Ptr& item : grid->items()) {
        auto* cell = dynamic_cast<views::BagItem*>(item.get());
        if (cell && cell->box() == "bag" && cell->pos() == slot) return cell;
    }
    return nullptr;
}

// Scrolls the bag panel's list until the cell shows, as a player's swipe would; false when it never
// does.
bool reveal(const engine::Node& cell) {
    auto* host = scr::host();
    mvc::View* panel = host ? host->findDialog(scr::kBagView) : nullptr;
    auto* list = panel ? dynamic_cast<engine::ui::ScrollView*>(panel->ui("lvBox")) : nullptr;
    return list && swipeTo(*list, cell);
}

}  // namespace

std::vector<Spare> defaultPurse() {
    return {{"gold", 0}, {"meat", 10}, {"wood", 20}, {"iron", 10}, {"fur", 6}};
}

std::vector<Offer> Market::offers() const {
    std::vector<Offer> open;
    if (!pilot_.placeOpen("market")) return open;
    for (const mdl::TradeOffer& offer : pilot_.save().trade) {
        const staticData::TradeRow* row = pilot_.data().trade.find(offer.trade);
        // Rows with a `type` or without a good to give are left out, as are offers whose row isn't
        // found.
        if (!row || row->type || !row->give) continue;
        // Only whole units can be bought: 3.7 left counts as 3. An offer may thus show 0 units,
        // which `buy` passes over.
        open.push_back({offer.trade, *row->give, static_cast<int>(std::floor(offer.max + kEpsilon))});
    }
    return open;
}

// Counts whole units in the bag only, not the bin: 25.5 wood with 20 kept is 5 units. The `max`
// stops a good held below its keep from lowering the worth of the others.
double Market::spareWorth(const std::vector<Spare>& purse) const {
    double worth = 0;
    for (const Spare& spare : purse)
        worth += std::max(0.0, std::floor(pilot_.bag(spare.key) - spare.keep + kEpsilon)) *
                 mdl::getValue(spare.key);
    return worth;
}

// Plays the payment through without touching the bag. For a cost of 12 in goods worth 1 each, a
// stack of 10 with nothing kept is used up, so the answer is true; a stack of 15 covers the cost
// with 3 left, so it is false. The division by `worth` relies on `buy` having dropped goods worth
// nothing.
bool Market::emptiesAStack(double cost, const std::vector<Spare>& purse) const {
    double paid = 0;
    for (const Spare& spare : purse) {
        const double worth = mdl::getValue(spare.key);
        const double units = std::max(0.0, std::floor(pilot_.bag(spare.key) - spare.keep + kEpsilon));
        if (paid >= cost - kEpsilon) break;
        const double used = std::min(units, std::ceil((cost - paid) / worth - kEpsilon));
        if (used > 0 && used >= pilot_.bag(spare.key) - kEpsilon) return true;
        paid += used * worth;
    }
    return false;
}

void Market::prepare(const std::string& item, double cost, const std::vector<Spare>& purse) {
    // The good bought needs a free slot, a stack of its own to join, or a slot that the payment
    // empties.
    const bool room = pilot_.freeSlots() > 0 || pilot_.bag(item) > 0 || emptiesAStack(cost, purse);
    bool inBin = false;
    for (const Spare& spare : purse) inBin = inBin || pilot_.held(spare.key) > pilot_.bag(spare.key);
    // A purse that is too small is no reason to go home when the bin holds none of its goods;
    // `buy` then asks for fewer units.
    if (room && (spareWorth(purse) >= cost - kEpsilon || !inBin)) return;
    if (!pilot_.travel("home")) return;
    if (!room) pilot_.stash();
    // One slot stays free for the good bought.
    for (const Spare& spare : purse) {
        if (spareWorth(purse) >= cost - kEpsilon) break;
        if (pilot_.held(spare.key) > pilot_.bag(spare.key) &&
            (pilot_.bag(spare.key) > 0 || pilot_.freeSlots() > 1))
            pilot_.fetch(spare.key);
    }
}

int Market::buy(const std::string& item, int amount, const std::vector<Spare>& given) {
    failure.clear();
    if (!pilot_.placeOpen("market")) {
        failure = "the market is not open";
        return 0;
    }
    std::optional<Offer> trader;
    for (const Offer& offer : offers()) {
        // The strict comparison keeps the first trader when two have equally many units.
        if (offer.good == item && offer.units >= 1 && (!trader || offer.units > trader->units))
            trader = offer;
    }
    const double price = mdl::getValue(item);
    if (!trader || !(price > 0)) {
        failure = "no trader gives " + item + " today";
        return 0;
    }
    // The good bought is never paid with.
    std::vector<Spare> purse;
    for (const Spare& spare : given) {
        if (spare.key != item && mdl::getValue(spare.key) > 0) purse.push_back(spare);
    }
    int units = std::min(amount, trader->units);
    // Must come before the trip to the market, as it may travel home.
    prepare(item, units * price, purse);
    // Worked out again because `prepare` may not have gathered enough: at a price of 20, a purse
    // worth 50 cuts 3 units to 2.
    units = std::min(units, static_cast<int>(std::floor(spareWorth(purse) / price + kEpsilon)));
    if (units < 1) {
        failure = "the purse is worth less than one " + item;
        return 0;
    }
    if (!pilot_.travel("market")) {
        failure = "cannot travel to the market";
        return 0;
    }
    pilot_.note("barter with " + trader->trade + " for " + std::to_string(units) + " " + item);
    const double before = pilot_.bag(item);
    views::Trade& dialog = open(trader->trade);
    // When the offer falls short, Deal isn't tapped and `close` takes the goods back.
    if (putOnOffer(dialog, purse, units * price)) {
        touchCentre(*dialog.ui("Button_1"));
        Pilot::advance(kFrame);
    }
    // The purse never holds the good bought, so its change in the bag comes from the deal alone.
    const int bought = static_cast<int>(std::lround(pilot_.bag(item) - before));
    close();
    if (bought < 1) failure = "the deal with " + trader->trade + " bought no " + item;
    return bought;
}

int Market::sell(const staticData::RequireList& goods) {
    failure.clear();
    // What the bag lacks of the goods comes out of the storage bin first.
    for (const staticData::Amount& good : goods) {
        // Fetches only when bag and bin together hold enough; otherwise the check below refuses
        // the sale without a trip home.
        if (pilot_.bag(good.key) < good.amount && pilot_.held(good.key) >= good.amount &&
            pilot_.travel("home"))
            pilot_.fetch(good.key);
    }
    std::vector<Spare> purse;
    double worth = 0;
    for (const staticData::Amount& good : goods) {
        if (pilot_.bag(good.key) < good.amount - kEpsilon) {
            failure = "the bag holds less than " + std::to_string(good.amount) + " " + good.key;
            return 0;
        }
        // The keep is set so that just the amount for sale can be offered: with 80 wood in the bag
        // and 50 to sell, 30 is kept.
        purse.push_back({good.key, pilot_.bag(good.key) - good.amount});
        worth += good.amount * mdl::getValue(good.key);
    }
    const double gold = mdl::getValue("gold");
    // Rounds down to gold the goods fully cover; `buy` lowers it further to what the trader has
    // left.
    return buy("gold", static_cast<int>(std::floor(worth / gold + kEpsilon)), purse);
}

// The reference is good only until `close`, which waits for the dialog to be destroyed.
views::Trade& Market::open(const std::string& trade) {
    scr::DialogHost* host = scr::host();
    mvc::View* place = host ? host->findDialog(ctr::player::kCityView) : nullptr;
    if (!place) throw RunFailure(pilot_.hands.report("the market's place screen is not open", "market.png"));
    // The trader's row in the place screen's list: its button opens the barter, as a player's touch.
    auto* row = firstOf<views::SingleItem>(place->node(), [&](views::SingleItem& item) {
        return item.type() == "market" && item.key() == trade;
    });
    engine::Node* button = row ? row->ui("Btn") : nullptr;
    if (!button) throw RunFailure(pilot_.hands.report("the market lists no row of " + trade, "market.png"));
    // A row further down the list must be scrolled into view before its button is tapped.
    if (auto* list = dynamic_cast<engine::ui::ScrollView*>(place->ui("List"))) swipeTo(*list, *button);
    pilot_.hands.tap(*button);
    Pilot::advance(0.25);
    auto* dialog = dynamic_cast<views::Trade*>(host->findDialog(scr::kTrade));
    // The bag panel is needed as much as the dialog, since goods are put on offer by tapping its
    // cells.
    if (!dialog || !host->findDialog(scr::kBagView))
        throw RunFailure(
            pilot_.hands.report("the barter with " + trade + " did not open beside the bag", "market.png"));
    ++opened;
    return *dialog;
}

bool Market::putOnOffer(views::Trade& dialog, const std::vector<Spare>& purse, double cost) {
    for (const Spare& spare : purse) {
        // The last unit may overshoot: a cost of 12 paid in units worth 5 takes three taps and
        // offers 15.
        while (offered() < cost - kEpsilon && pilot_.bag(spare.key) - spare.keep >= 1 - kEpsilon) {
            const double before = offered();
            // Looked up afresh for each unit, because a tap changes the bag and may use up the
            // stack in that slot.
            views::BagItem* cell = bagCell(slotOf(spare.key));
            if (!cell || !cell->ui("Panel_1") || !reveal(*cell->ui("Panel_1")))
                throw RunFailure("the bag panel shows no cell of " + spare.key);
            touchCentre(*cell->ui("Panel_1"));
            // One cell tap counts a frame.
            Pilot::advance(kFrame);
            // A tap without effect would leave the loop's condition unchanged and repeat it
            // forever, so it ends the run.
            if (!(offered() > before))
                throw RunFailure("a tap on the bag's " + spare.key + " put nothing on offer at " +
                                 dialog.getName());
        }
    }
    return offered() >= cost - kEpsilon;
}

void Market::close() {
    auto* host = scr::host();
    mvc::View* found = host ? host->findDialog(scr::kTrade) : nullptr;
    if (!found) return;
    // Weak pointers don't keep the views alive, so their expiry shows that both are really gone.
    // With no bag panel, `panel` counts as expired from the start.
    std::weak_ptr<engine::Node> alive = found->nodePtr();
    std::weak_ptr<engine::Node> panel;
    if (mvc::View* bag = host->findDialog(scr::kBagView)) panel = bag->nodePtr();
    if (auto* dialog = dynamic_cast<views::Trade*>(found); dialog && dialog->ui("btnClose"))
        touchCentre(*dialog->ui("btnClose"));
    for (int frame = 0; frame < kCloseFrames && !(alive.expired() && panel.expired()); ++frame) {
        // A question already closing has been answered and must not be tapped again during its
        // animation.
        if (auto* ask = openDialog<views::ContinueDialog>(scr::kContinueDialog); ask && !ask->isClosing()) {
            // The goods still on offer go back to the bag; leaving some behind is never agreed to.
            if (ask->key() == std::optional<std::string>("dropitem_desc")) {
                pilot_.hands.tapNamed("btnCancel");
                throw RunFailure("the bag has no room for the goods still on offer");
            }
            pilot_.hands.tapNamed("btnOK");
        }
        Pilot::advance(kFrame);
    }
    if (!alive.expired() || !panel.expired()) throw RunFailure("the barter dialog did not close");
}

}  // namespace wholegame
