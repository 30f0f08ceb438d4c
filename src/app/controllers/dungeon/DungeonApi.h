#pragma once
// What travel asks of the dungeon controller: to forget the rooms it shows, so
// that entering the dungeon starts at its first floor with no room open. The
// controller installs its implementation here; until then there are no rooms.

#include <memory>

namespace ctr::dungeon {

// The dungeon controller as travel calls it. Every call runs on the game thread.
class DungeonApi {
public:
    virtual ~DungeonApi() = default;
    // Empties the six room slots of the floor shown.
    virtual void clearRooms() = 0;
};

// The dungeon controller in place; null until one is installed.
DungeonApi* controller();
// Puts a dungeon controller in place; null removes it.
void install(std::shared_ptr<DungeonApi> dungeon);

}  // namespace ctr::dungeon
