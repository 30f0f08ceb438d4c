#pragma once
// The developer mode's own moves on the running game (`ctr::player`): the panel's spare save slots
// and the bookkeeping of the items the requirement lines named lately, which the panel lists.

namespace ctr::player {

// Loads the spare slot into the running game, brings it up to date and redraws the player and the
// bag (`onPlayerData`, `onItemChange`); false, changing nothing, when the slot is empty or unreadable.
bool loadDebugSlot(int slot);
// Forgets the items the requirement lines named, in developer mode only: each main view the
// player goes to starts the panel's list afresh.
void clearDebugRequire();

}  // namespace ctr::player
