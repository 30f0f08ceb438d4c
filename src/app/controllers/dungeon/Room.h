#pragma once
// One uncovered dungeon room and the six slots rooms wait in until the player
// taps them. The dungeon screen gets each room with `onDungeonItem` and keeps
// the slot numbers the controller gives.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/util/LangText.h"

namespace ctr::dungeon {

// Room slots of a floor.
inline constexpr int kSlotCount = 6;

// Room kinds; their texts are the DUNGEON_ROOM records of the same key.
inline constexpr std::string_view kBattle = "battle";
inline constexpr std::string_view kReward = "reward";
inline constexpr std::string_view kEmpty = "empty";
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kSeller = "seller";
inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kUseKey = "useKey";
inline constexpr std::string_view kTrap = "trap";

// An uncovered room; a record holding only `idx` (no kind, no text) tells that the slot became free.
struct RoomData {
    std::string room;                      // the kind, one of the constants above
    std::optional<lang::LangText> desc;    // shown when the room is uncovered; a slot opens only with one
    std::optional<lang::LangText> action;  // title of the loot dialog of a chest, key chest or trap
    int idx = 0;                           // slot number 1..6
    std::optional<std::string> item;       // a trap's loot, the item its text names

    bool operator==(const RoomData&) const = default;
};

// The record telling the screen that the slot became free.
inline RoomData freedSlot(int slot) {
    RoomData freed;
    freed.idx = slot;
    return freed;
}

// The six slots; slot n is entry n - 1, nothing for a free slot.
using Slots = std::array<std::optional<RoomData>, kSlotCount>;

}  // namespace ctr::dungeon
