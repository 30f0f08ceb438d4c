#pragma once
// Starting a game: the values a new game gives every field of the save, and
// the completion of a save that was just created or loaded (places new to the
// design data, the sequence counter, the achievement claims, the profession).

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"

namespace mdl {

// A new game's save built from the design data alone (no outside service is touched);
// `playerid` is left absent.
GameSave newGameState(const staticData::Registry& data);
// The state of one place at the start of a game, from its PLACE row.
PlaceState initPlace(const staticData::PlaceRow& row);

// Starts a new game in `save`: the new-game values, the device's ranking id kept, the lasting
// achievement maps prepared, then initupdate. Also lets the next save overwrite a stored game
// that could not be read. False, leaving the save untouched, before the design data is loaded.
bool init(GameSave& save);
// Completes a save just created or loaded: a state for every place it lacks (not visited), the
// sequence counter at 0 when it has none, the achievement progress of old saves taken over, and
// the profession "beginner" when it has none.
void initupdate(GameSave& save);

}  // namespace mdl
