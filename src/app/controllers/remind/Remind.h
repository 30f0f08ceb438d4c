#pragma once
// The badge controller (`ctr::remind`): where a red dot, a count or a flashing
// mark tells the player that something waits. Badges are never stored: every
// rule reads the running game when its badge asks; only the seen marks are
// written here (a quest's first visit is recorded by the quest controller's
// eventVisited). The recipe marks are in RecipeMarks.h.

#include <string_view>

#include "app/controllers/remind/Badge.h"

namespace ctr::remind {

// Tile status of a home building, as the home screen gives it.
inline constexpr int kTileHidden = -1;    // not available: the tile is hidden
inline constexpr int kTileBuildable = 0;  // not built, its prerequisite stands
inline constexpr int kTileBuilt = 1;

// A home tile's dot: a buildable tile while its cost can be paid from the bag and the storage bin;
// a built one while its slots, facility or recipe screen has something ready; a hidden tile never.
bool build(std::string_view building, int status, Badge* badge);
// A world-map marker's dot: while the place is unvisited or one of its offered quests was never opened.
bool place(std::string_view place, Badge* badge);
// Whether the quest was never opened; shows or hides the badge when one is given.
bool event(std::string_view eventKey, Badge* badge = nullptr);

// The status button's totem dot ("upgradePlace": its science learned and the skills page not seen
// yet) or the journal button's count of open quests ("event"); any other key is only logged.
void show(std::string_view key, Badge& badge);
// Marks the skills page seen ("upgradePlace"), with `onPlayerData` the first time; any other key
// is only logged.
void hide(std::string_view key);

// Completed, unclaimed achievements of a page (-1: every page); sets the badge's count when given.
int successPage(int page, Badge* badge = nullptr);
// The achievement button's count: successPage over every page.
void achievement(Badge& badge);

}  // namespace ctr::remind
