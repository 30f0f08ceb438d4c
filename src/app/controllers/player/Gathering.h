#pragma once
// Work in the field (`ctr::player`): gathering one unit at a spot of the
// current place and scavenging it for found goods. What they find goes into
// the register box, from which the place screens hand it to the bag; in the
// evening and at night an ambush may follow, unless a torch keeps it away.
// Neither requests a save.

#include <optional>
#include <string>

#include "app/models/staticData/Amounts.h"

namespace staticData {
struct PlaceRow;
struct Spot;
}  // namespace staticData

namespace ctr::player {

// What one gathering at the spot costs now (after the 'collectDec' reduction): the cost the
// gathering dialog shows and tests and the rules charge.
staticData::RequireList resourceCost(const staticData::Spot& spot);
// The hours one gathering at the spot takes now (worn items with `collectSpeed` shorten it).
double resourceHours(const staticData::Spot& spot);
// The first tool a cost asks for that the bag lacks (an ITEM row of type "tool"), if any.
std::optional<std::string> missingTool(const staticData::RequireList& cost);
// What one scavenging of the place costs: its own cost, else the default; never reduced.
staticData::RequireList scavengeCost(const staticData::PlaceRow& place);

// Gathers one unit of a spot (a resource key of the current place): its cost after the
// 'collectDec' reduction is tested and paid from the bag (tools wear, states drop), one unit
// leaves the spot's pool, and its goods reach the register box after the hours.
void resource(const std::string& key);
// Scavenges the current place: floor(T / 10) + 3 weighted draws over what it still holds
// (T in total), each unit drawn at most once, so no find comes more often than the place holds
// it; the cost is paid and the finds arrive after the hours.
void collect();

}  // namespace ctr::player
