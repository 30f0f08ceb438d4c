#pragma once
// The game being played: the one save the controllers and screens work on.
// The rules take the save they change as an argument; this seam is where the
// game keeps its own, and tests may put theirs in its place.

#include <memory>

#include "app/models/gameData/GameSave.h"

namespace mdl {

// The running game's save (empty, as at program start, until a game is started or loaded).
GameSave& current();
// Puts a save in place of the running one; null puts an empty one.
void install(std::shared_ptr<GameSave> save);

}  // namespace mdl
