#pragma once
// The autopilot at the market: it barters through the game's real barter
// dialog, opened as the market's place screen opens it (the scene's dialog
// host, then the trader's row), and taps its nodes as a player does: a cell of
// the real bag panel once a unit to put goods on offer, Deal, then Close (what
// is still on offer goes back to the bag). The day's traders are the save's
// offers.

#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "packages/mvc/ViewRegistry.h"

namespace views {
// The real barter dialog the market drives.
class Trade;
}  // namespace views

namespace wholegame {

// The hands the market's errands use.
class Pilot;

// One trader of the day: the TRADE row, the good it gives and the whole units it still gives today.
struct Offer {
    std::string trade;
    std::string good;
    int units = 0;
};

// A good a deal may be paid with, and how much of it the autopilot keeps (only the bag's units
// beyond that are offered).
struct Spare {
    std::string key;
    double keep = 0;
};

// Gold first, then the bulk stacks beyond a working store (meat, wood, iron, fur).
std::vector<Spare> defaultPurse();

// The market's deals for the autopilot: the day's traders, buying and selling through the dialog.
class Market {
public:
    // Barters for the pilot's game.
    explicit Market(Pilot& pilot) : pilot_(pilot) {}

    // The traders the market offers now; empty while the market is closed.
    std::vector<Offer> offers() const;
    // Buys up to `amount` units of the item from the trader of the day with most of it, paid from the
    // purse in its order (a deal may take up to one unit's worth beyond the price, as the dialog
    // does); answers the units bought (0 with `failure` set when none were).
    int buy(const std::string& item, int amount, const std::vector<Spare>& purse = defaultPurse());
    // Sells the goods (key and amount) to the gold trader of the day with most gold, as much as his
    // gold pays for; answers the gold got (0 with `failure` set when nothing was sold).
    int sell(const staticData::RequireList& goods);

    // Why the last buy or sell got nothing.
    std::string failure;

    // How many barter dialogs the errands opened.
    int opened = 0;

private:
    // The worth of the bag's units of the purse beyond what it keeps.
    double spareWorth(const std::vector<Spare>& purse) const;
    // Whether paying the cost from the bag's purse, in its order, offers some stack whole (its slot
    // is free for the good bought).
    bool emptiesAStack(double cost, const std::vector<Spare>& purse) const;
    // At home when needed: room in the bag for the item, and the purse's stacks from the storage bin
    // until they are worth the cost.
    void prepare(const std::string& item, double cost, const std::vector<Spare>& purse);
    // Opens the trader's dialog through the scene's dialog host; throws when it is not the real one.
    views::Trade& open(const std::string& trade);
    // Taps bag cells of the purse, a unit a frame, until the offer is worth `cost`; false when the
    // purse runs out first.
    bool putOnOffer(views::Trade& dialog, const std::vector<Spare>& purse, double cost);
    // Taps Close and answers its question (the offer goes back to the bag), until the dialog is gone.
    void close();

    Pilot& pilot_;
};

}  // namespace wholegame
