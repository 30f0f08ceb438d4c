#pragma once
// What one game can reach of the design data: a fixed point from the new-game
// preset over places, spots, stocks, monsters, traders, buildings, sciences,
// recipes, events and bundles. Used by the reachability test to show that
// every building, science and place can be had in one game.

#include <set>
#include <string>
#include <string_view>

#include "app/models/staticData/Registry.h"

namespace staticData::test {

using KeySet = std::set<std::string, std::less<>>;

// Everything the fixed point reached.
struct Reach {
    KeySet items;          // items that can come into the bag
    KeySet sciences;       // learned keys: SCIENCE rows and upgrade levels
    KeySet buildings;      // owned buildings
    KeySet places;         // available places
    KeySet visited;        // available places with a route from home
    KeySet opened;         // events whose person can be talked to
    KeySet events;         // completed events
    KeySet monsters;       // monsters that can be fought for their loot
    std::string camp;      // the tribe camp joined, empty when none
    bool dungeon = false;  // the dungeon entry is open
};

// The fixed point for a game whose player joins the tribe camp `camp` ("ice" or "fire").
// Conservative: night encounters, advert rewards, achievement gifts and the thief at home
// are not counted as sources, and the events of the other camp are never taken.
Reach reachAll(const Registry& data, std::string_view camp);

}  // namespace staticData::test
