#pragma once
// The thief at home (`ctr::player`): what the robber dialog's two ways out do
// to the game. The dialog only asks; these clear the pending thief and, for
// the forced fight, start his fight, so that no screen writes the save.

namespace ctr::player {

// The forced fight's Fight: the thief stops waiting, the register box is emptied (so the report
// list's sweep on removal cannot take the loot the fight will put there) and his fight starts.
// False, with nothing started, when no thief waits (a stale dialog): one thief, one fight.
bool fightRobber();
// The report's Accept (or any other way out): no thief waits any more.
void dismissRobber();

}  // namespace ctr::player
