#pragma once
// What one game can reach of the design data: a fixed point from the new-game
// preset over places, spots, stocks, monsters, traders, buildings, sciences,
// recipes, events and bundles. The validator reports goods no game can have
// from it, and the data tests show with it that one game reaches the world.

#include <set>
#include <string>
#include <string_view>

#include "app/models/staticData/Registry.h"

namespace staticData {

using ReachSet = std::set<std::string, std::less<>>;

// Everything the fixed point reached.
struct Reach {
    ReachSet items;        // items that can come into the bag
    ReachSet sciences;     // learned keys: SCIENCE rows and upgrade levels
    ReachSet buildings;    // owned buildings
    ReachSet places;       // available places
    ReachSet visited;      // available places with a route from home
    ReachSet opened;       // events whose person can be talked to
    ReachSet events;       // completed events
    ReachSet monsters;     // monsters that can be fought for their loot
    std::string camp;      // the tribe camp joined, empty when none
    bool dungeon = false;  // the dungeon entry is open
};

// The fixed point for a game whose player joins the tribe camp `camp` ("ice" or "fire").
// Conservative: night encounters, advert rewards, achievement gifts and the thief at home
// are not counted as sources, and the events of the other camp are never taken.
Reach reachAll(const Registry& data, std::string_view camp);

}  // namespace staticData
