#pragma once
// Barter with a trader and the reward boxes' collection (`ctr::player`): the
// rules behind the trade and reward dialogs, which only show the offer and ask.
// A deal takes only the goods it pays for (units of lowest worth first, so the
// change is less than one unit) and is made only when the bag takes both the
// goods bought and that change. Refusals answer with a toast and change nothing.

#include <string>

namespace staticData {
struct TradeRow;
}

namespace ctr::player {

// The worth of one unit of a trader's good (0: it cannot be bought).
double tradePrice(const staticData::TradeRow& row);
// Units the goods in the register box buy now from a trader with `stock` left: whole, capped by
// the stock.
int unitsOffered(const staticData::TradeRow& row, double stock);

// A deal's outcome: the units bought (0 when refused) and the trader's stock after it.
struct Deal {
    int units = 0;
    double stock = 0;
};
// Buys from trader `tradeKey` (with `stock` left when the day's offer has no entry for him) what
// the register box is worth, as far as the bag takes it with its change: pays from the register
// box, adds the good to the bag, lowers the day's offer and counts a dungeon deal. Toasts
// `tradenotenough` or `bagfull` and changes nothing when no unit can be bought; dispatches
// `onItemChange` after a deal, and `onBuildData` when it leaves no whole unit.
Deal barter(const std::string& tradeKey, double stock);

// Moves the reward boxes' stacks into the bag, bought before sent, first to last, stopping at the
// first that does not fit (toast `bagfull`); then `onItemChange` and a save request. False when
// something stayed behind.
bool collectRewardBoxes();

}  // namespace ctr::player
