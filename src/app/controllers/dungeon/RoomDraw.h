#pragma once
// Drawing what a search uncovers on the current floor: the room's kind by the
// search chances and the weights of the other kinds, less on a well explored
// floor, and its record with the texts of its kind.

#include <string>

#include "app/controllers/dungeon/Room.h"
#include "app/models/gameData/GameSave.h"

namespace ctr::dungeon {

// The kind of a new room. Draws, in order: a real for a battle; without one a real for a chest;
// without one weighted draws over empty 3, home 1, seller 1, down 2, useKey 2, trap 2 until a kind
// is allowed; then always a real that turns the kind into `empty` with chance e / 45, except stairs
// and a way home on a floor explored to the full degree (e >= 45), which stay. Refused: stairs
// down on floor 100 before the game is finished; a key chest without a `dungeonKey` in the bag
// (except on floor 100 before the end); stairs or a way home while a slot holds one already.
std::string drawRoomKind(const mdl::GameSave& save, const Slots& slots);

// The record of a room of the kind, with the texts of its DUNGEON_ROOM record. A trap draws its
// item by the record's weights (one real) and names it in its text, in every language.
RoomData makeRoom(const std::string& kind);

}  // namespace ctr::dungeon
