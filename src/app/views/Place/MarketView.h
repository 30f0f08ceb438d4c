#pragma once
// A market screen with its title and an empty list, kept for a market of its own; the place
// screen lists the market's traders itself.
//
// Layout nodes: `List` (ListView), `Panel_2` holding `Text_13` (the title as laid out).

#include "packages/mvc/ViewBase.h"

namespace views {

class MarketView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<MarketView> RESOURCE_FILENAME{"Place.MarketView"};
    static constexpr const char* kScreen = "Place.MarketView";
};

}  // namespace views
