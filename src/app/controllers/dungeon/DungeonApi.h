#pragma once
// The dungeon controller as the rest of the game calls it: travel empties its
// rooms on entering the dungeon, the dungeon screen reads the six room slots
// and searches, acts on rooms and jumps with the rope. The controller installs
// its implementation here; until then there are no rooms.

#include <memory>
#include <string>

#include "app/controllers/dungeon/Room.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/DesignKeys.h"

namespace ctr::dungeon {

// The dungeon controller's calls. Every call runs on the game thread; a refused call does nothing.
class DungeonApi {
public:
    virtual ~DungeonApi() = default;
    // Empties the six room slots of the floor shown.
    virtual void clearRooms() = 0;
    // The six room slots (the screen offers Search while fewer than six hold a room).
    virtual const Slots& rooms() const = 0;
    // "search": passes the search hours and uncovers one room. Refused outside the dungeon,
    // with all six slots held, and for any other choice.
    virtual void doChoice(const std::string& choice) = 0;
    // Acts on the room in the slot (1..6); nothing for a free slot or outside the dungeon.
    virtual void doAction(int slot) = 0;
    // The rope jump from floor 1 to a floor below it reached before (kept within 2..deepest); uses
    // up one rope, leaves the first floor's rooms behind and uncovers one room there. Refused
    // unless `canJump`, and outside the dungeon.
    virtual void useItemStair(int floor) = 0;
};

// The nearest floor a rope leads to: never the first, where it is tied and the player stands.
inline constexpr int kFirstJumpFloor = 2;
// The item a rope jump uses up.
inline constexpr const char* kRope = staticData::itemKey::kDungeonRope;
// Whether the rope jump can take the player anywhere: on the first floor, with a rope in the bag
// and a floor below it reached before.
bool canJump(const mdl::GameSave& save);

// The dungeon controller in place; null until one is installed.
DungeonApi* controller();
// Puts a dungeon controller in place; null removes it.
void install(std::shared_ptr<DungeonApi> dungeon);

}  // namespace ctr::dungeon
