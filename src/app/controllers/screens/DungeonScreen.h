#pragma once
// What the dungeon screen ("Place.Dungeon") and the rope dialog agree on with
// the dungeon controller. The controller never calls the screen: it broadcasts
// these events, and the screen calls ctr::dungeon::controller().

#include "app/controllers/dungeon/Room.h"

namespace ctr::screens {

// The rope dialog: a floor chooser from 1 to `deepest` whose OK calls useItemStair.
inline constexpr const char* kJumpDungeonDialog = "Dialog.JumpDungeonDialog";

// A room was uncovered or a slot became free. Payload: a ctr::dungeon::RoomData. With a `desc`
// the screen shows the text and, unless the kind is `empty` (only a text, never in a slot), opens
// slot `idx` with the icon of the kind; with `idx` alone it closes that slot and clears the text.
inline constexpr const char* kOnDungeonItem = "onDungeonItem";
// The floor, room count, deepest floor or exploration changed; no payload.
inline constexpr const char* kOnDungeonData = "onDungeonData";

}  // namespace ctr::screens
