#pragma once
// The home's building work (`ctr::player`): raising a building, taking an
// upgrade chain one level further, and research at the mural (or granted by a
// gift pack). Each tests and pays its cost, passes its hours behind the wait
// overlay and completes afterwards; a refused call changes nothing.

#include <optional>
#include <string>

namespace ctr::player {

// Raises a building (a BUILDING key) not owned yet: its cost (tools wear) and hours, then
// it is owned; once every building is, the build tile hides.
void build(const std::string& key);
// Takes an upgrade chain (a BUILDING_UPDATE name) to its next level; nothing at the last level.
void buildingUpdate(const std::string& chain);
// Learns a science key. Not forced: a SCIENCE row not yet learned, paid and timed. Forced (a gift
// pack): at once, for free. `bagSlots` is the number of bag slots a bag bonus brings; a bag bonus
// without one (or with one that is not a whole number above 0) adds no slots.
void science(const std::string& key, bool forced = false, std::optional<double> bagSlots = std::nullopt);

}  // namespace ctr::player
