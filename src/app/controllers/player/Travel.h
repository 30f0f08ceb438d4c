#pragma once
// Journeys over the world map (`ctr::player`): hop by hop along the fastest
// route, each hop half a second of real time and its link's hours of game time,
// with ambushes in the evening and at night that a torch keeps off, and the
// arrival at home, at the dungeon's entrance or at a place.

#include <optional>
#include <string>

namespace ctr::player {

// Travels to the place of that key as a flow started at once. Nothing happens while another
// journey runs or when the place cannot be reached. A journey to the current place runs only
// its arrival.
void gotoCity(const std::string& key);

// The hours a journey from where the player stands to the place takes now (the route's link
// hours times the travel factor): what the travel dialogs show and the rules charge. Nothing
// when no route through open places joins the two, as gotoCity then refuses.
std::optional<double> travelHours(const std::string& key);

// The factor on every link's hours by the travel science: MAPUP_PER_LEVEL of its level.
double travelFactor();

// Whether a journey runs now.
bool isTravelling();
// Forgets any journey under way (a game is started or continued): its guard is released and
// a journey cut off by a scene change can never go on.
void resetTravel();

}  // namespace ctr::player
