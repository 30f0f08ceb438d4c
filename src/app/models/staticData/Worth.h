#pragma once
// Barter worth of goods, from the design data alone.

#include <string_view>

#include "app/models/staticData/Registry.h"

namespace staticData {

// The worth of one unit of an item: its ITEM `value`; else, with an `effect`,
// the sum of its gains (not temperature; stamina counts half); else the worth
// of the materials of its workshop recipe; else 0. An item met again while its
// own worth is being worked out counts 0, so a recipe cycle cannot recurse.
double itemWorth(const Registry& data, std::string_view key);

// The units a trader gives for goods worth `offered` when one unit is worth
// `unitWorth`, at most `left`. A unit without worth buys nothing (no division
// by zero); sums of fractional worths are not cut one unit short by rounding.
int barterUnits(double offered, double unitWorth, int left);

}  // namespace staticData
