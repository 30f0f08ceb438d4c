#pragma once
// The barter dialog ("Dialog.Trade", lower layer) over the register box, opened
// by the market rows and the dungeon's seller.

#include <string>

namespace ctr::screens {

// The screen name of the barter dialog.
inline constexpr const char* kTrade = "Dialog.Trade";

class BarterScreen {
public:
    virtual ~BarterScreen() = default;
    // The TRADE row offered; the units come from the day's offer or the row.
    virtual BarterScreen& setKey(const std::string& tradeKey) = 0;
};

}  // namespace ctr::screens
