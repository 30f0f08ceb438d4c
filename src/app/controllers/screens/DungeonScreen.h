#pragma once
// What the dungeon screen ("Place.Dungeon") and the rope dialog agree on with
// the dungeon controller. The controller never calls the screen: it broadcasts
// these events, and the screen calls ctr::dungeon::controller().

#include "app/controllers/dungeon/Room.h"
#include "app/util/EventIds.h"

namespace ctr::screens {

// The rope dialog: a floor chooser from 1 to `deepest` whose OK calls useItemStair.
inline constexpr const char* kJumpDungeonDialog = "Dialog.JumpDungeonDialog";

// Its events are ::event::onDungeonItem and ::event::onDungeonData. A room was uncovered or a slot
// became free (onDungeonItem): with a `desc` the screen shows the text and, unless the kind is
// `empty` (only a text, never in a slot), opens slot `idx` with the icon of the kind; with `idx`
// alone it closes that slot and clears the text. The floor, room count, deepest floor or
// exploration changed (onDungeonData).

}  // namespace ctr::screens
