#pragma once
// One trader's row for a market list: his name, the goods he hands out and a button that opens
// the barter with him.
//
// Layout nodes: `Image_1` (backdrop), `Name`, `Get`, `Btn` ("onTrade"; its title stays as laid
// out), `Panel_1` (hidden separator). Events: `onLanguage`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class MarketItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<MarketItem> RESOURCE_FILENAME{"Place.MarketItem"};
    static constexpr const char* kScreen = "Place.MarketItem";
    static void describe(mvc::Methods<MarketItem> m) { m.add(WH_CALLBACK(onTrade)); }

    // Binds the row to a TRADE key and draws it.
    void setKey(const std::string& tradeKey);

protected:
    void onCreate() override;

private:
    // Opens the barter dialog with this trader.
    void onTrade();
    void onLanguage() { refresh(); }
    // The trader's name and, when the goods have an ITEM row, their name.
    void refresh();

    std::string key_;
};

}  // namespace views
