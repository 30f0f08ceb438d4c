/*
 * Plays a descent through the pilot's hands until the hero reaches a wanted floor, spends the
 * action budget or has a reason to go home. One entry point wraps the walking loop and turns a
 * thrown RunFailure into a stop reason and a death flag. Each pass of the loop checks place,
 * floor, food, water and health, in that order, before it acts on one uncovered room or searches
 * for another. The reason for an early end is left in `stop`, which is cleared on arrival.
 */
#include "wholegame/DungeonRun.h"

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Views.h"
#include "wholegame/Pilot.h"
#include "wholegame/Upkeep.h"

namespace wholegame {

namespace {

// Below this share of health no battle is started; below the lower one the hero leaves.
constexpr double kFightHealth = 0.6;
constexpr double kLeaveHealth = 0.35;

}  // namespace

bool DungeonRun::inDungeon() const {
    return pilot_.save().place.curPos == "dungeon";
}

bool DungeonRun::enter() {
    if (inDungeon()) return true;
    // The mouth's confirmation is accepted by the pilot, which enters the first floor.
    pilot_.travel("dunguen");
    if (!inDungeon()) stop = "the dungeon did not open from its mouth";
    return inDungeon();
}

// Uses the first cure held in list order, at most eight in a row, until health reaches 80%. The
// answer has a lower bar: with a maximum of 100 it heals towards 80 but already answers true at
// 60.
bool DungeonRun::heal() {
    for (int bite = 0; bite < 8 && pilot_.state("hp") < 0.8 * pilot_.stateMax("hp"); ++bite) {
        bool ate = false;
        for (const char* cure : {"hpPotion", "healPotion", "herb", "bile"}) {
            if (pilot_.bag(cure) > 0) {
                ate = pilot_.use(cure);
                break;
            }
        }
        // Nothing held, or the use failed: another round would pick the same cure again.
        if (!ate) break;
    }
    return pilot_.state("hp") >= kFightHealth * pilot_.stateMax("hp");
}

// True means a room of the kind was uncovered, even when acting on it was refused. Slots count
// from 1, the rooms array from 0.
bool DungeonRun::actOn(const std::string& kind) {
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    for (int slot = 1; dungeon && slot <= ctr::dungeon::kSlotCount; ++slot) {
        const auto& room = dungeon->rooms()[slot - 1];
        if (!room || room->room != kind) continue;
        pilot_.note("dungeon floor " + std::to_string(pilot_.save().dungeon.stairCount) + ": " + kind);
        if (!pilot_.dungeonHands.act(slot)) pilot_.note("  refused: " + pilot_.dungeonHands.why);
        pilot_.settle();
        pilot_.dungeonHands.leave();
        return true;
    }
    return false;
}

// The answer is the deepest floor in the save, so it holds after a failure too.
int DungeonRun::descend(int floor, int actionBudget) {
    try {
        walk(floor, actionBudget);
    } catch (const RunFailure& failure) {
        stop = failure.what();
        died = pilot_.save().isDead;
    }
    return pilot_.save().dungeon.deepest;
}

void DungeonRun::walk(int floor, int actionBudget) {
    if (!enter()) return;
    entered = true;
    ctr::dungeon::DungeonApi* dungeon = ctr::dungeon::controller();
    for (int action = 0; action < actionBudget; ++action) {
        if (!inDungeon()) {
            stop = "the hero left the dungeon";
            break;
        }
        if (pilot_.save().dungeon.stairCount >= floor) {
            stop.clear();
            break;
        }
        // Thirst and hunger are seen to from the bag (the upkeep's errands need the world).
        upkeep_.snack();
        if (pilot_.state("full") < 0.3 * pilot_.stateMax("full") ||
            pilot_.state("moist") < 0.3 * pilot_.stateMax("moist")) {
            stop = "food or water ran out on floor " + std::to_string(pilot_.save().dungeon.stairCount);
            // An uncovered home room is preferred; the scroll is used only when there is none.
            if (!actOn(std::string(ctr::dungeon::kHome)) && pilot_.bag("scroll") > 0) pilot_.use("scroll");
            break;
        }
        const bool healthy = heal();
        if (pilot_.state("hp") < kLeaveHealth * pilot_.stateMax("hp")) {
            stop = "health ran low on floor " + std::to_string(pilot_.save().dungeon.stairCount);
            if (!actOn(std::string(ctr::dungeon::kHome)) && pilot_.bag("scroll") > 0) pilot_.use("scroll");
            break;
        }
        // Stairs come before chests and fights, so a floor is left as soon as its way down is
        // uncovered.
        if (actOn(std::string(ctr::dungeon::kDown))) continue;
        if (actOn(std::string(ctr::dungeon::kReward))) {
            ++chests;
            continue;
        }
        if (pilot_.bag("dungeonKey") > 0 && actOn(std::string(ctr::dungeon::kUseKey))) {
            ++chests;
            continue;
        }
        if (actOn(std::string(ctr::dungeon::kTrap))) {
            ++chests;
            continue;
        }
        // Between 35% and 60% health the hero stays but starts no battle, so battle rooms may keep
        // their slots filled.
        if (healthy && actOn(std::string(ctr::dungeon::kBattle))) {
            ++battles;
            continue;
        }
        int free = 0;
        for (const auto& slot : dungeon->rooms()) free += slot ? 0 : 1;
        if (free == 0) {
            stop = "every slot holds a room the hero leaves alone on floor " +
                   std::to_string(pilot_.save().dungeon.stairCount);
            break;
        }
        pilot_.note("dungeon floor " + std::to_string(pilot_.save().dungeon.stairCount) + ": search");
        if (!pilot_.dungeonHands.search()) pilot_.note("  refused: " + pilot_.dungeonHands.why);
        pilot_.settle();
    }
    // The last action allowed may itself have reached the floor, so the floor is checked again
    // here.
    if (stop.empty() && pilot_.save().dungeon.stairCount < floor) stop = "the action budget ran out";
}

}  // namespace wholegame
