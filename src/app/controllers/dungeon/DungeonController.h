#pragma once
// The dungeon controller (`ctr::dungeon`): exploring the dungeon floor by floor.
// A search costs 2 game hours and uncovers one room into one of six slots; the
// player then acts on the rooms: fights, chests, key chests, traders, stairs
// down, a way home and traps. Floor 100 holds the final boss. The slots are run
// time state only: a loaded game starts at home and entering the dungeon empties them.

#include <memory>
#include <string>
#include <string_view>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/dungeon/Room.h"

namespace ctr::dungeon {

class DungeonController final : public DungeonApi, public std::enable_shared_from_this<DungeonController> {
public:
    // A controller with every slot free. Its delayed steps (after a wait or a confirmation) hold it
    // weakly, so one that is replaced meanwhile does nothing more.
    static std::shared_ptr<DungeonController> create();

    // The calls of DungeonApi, as documented there.
    void clearRooms() override;
    const Slots& rooms() const override { return slots_; }
    void doChoice(const std::string& choice) override;
    void doAction(int slot) override;
    void useItemStair(int floor) override;

    // Uncovers one room on the current floor (room count + 1) and places it in a free slot drawn by
    // mdl::getRandomPos (one whole-number draw from 1 to 6); with none free the room is dropped
    // unseen. An `empty` room only shows its text. A placed battle attacks at once with chance 0.5
    // (one more real), printing its `desc2` line.
    void getNewRoom();
    // One floor down: floor + 1, deepest floor kept up, room count 0, every slot freed (one
    // `onDungeonItem` per slot) and `onDungeonData`. No room is drawn and no time passes.
    void getNewStair();

private:
    DungeonController() = default;

    // Acts on the room held in the slot (1..6), which must hold one.
    void act(int slot);
    void openSeller(int slot);
    void askDown(int slot);
    void askHome(int slot);
    void openChest(int slot, double multiplier);
    void startTrap(int slot);
    void springTrap(int slot);
    // Frees the slot and tells the screen.
    void leave(int slot);
    // Whether the slot (1..6) holds a room of the kind.
    bool holds(int slot, std::string_view kind) const;
    int heldCount() const;

    Slots slots_;
};

}  // namespace ctr::dungeon
