#pragma once
// The autopilot in the dungeon: enters it from its mouth, searches each floor
// for rooms, opens chests and traps, fights the battles while healthy and takes
// the stairs down, through the dungeon controller as its screen calls it. It
// climbs out by a home room or the return scroll when health runs low.

#include <string>

namespace wholegame {

class Pilot;
class Upkeep;

class DungeonRun {
public:
    // Descends with the pilot's hero, fed from the bag by the upkeep.
    DungeonRun(Pilot& pilot, Upkeep& upkeep) : pilot_(pilot), upkeep_(upkeep) {}

    // Goes down until the floor is reached, the hero must leave, or the action budget is spent;
    // answers the deepest floor reached. `stop` says why it ended below the floor.
    int descend(int floor, int actionBudget);
    std::string stop;
    // Battles fought, chests and traps opened on the way, for the run's report.
    int battles = 0;
    int chests = 0;
    // Whether the hero stood in the dungeon, and whether he died there.
    bool entered = false;
    bool died = false;

private:
    // Travels to the mouth and accepts its confirmation; true once on the first floor.
    bool enter();
    // The descent itself (a death ends it with RunFailure).
    void walk(int floor, int actionBudget);
    // Acts on the room of the first slot holding one of the kind; false when none does.
    bool actOn(const std::string& kind);
    // Heals from the bag; true when health is fine afterwards.
    bool heal();
    // Whether the hero stands in the dungeon.
    bool inDungeon() const;

    Pilot& pilot_;
    Upkeep& upkeep_;
};

}  // namespace wholegame
