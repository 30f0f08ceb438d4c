/*
 * Runs the player's moves in the dungeon on room slots held here and floor counters held in the
 * save. The public moves check their conditions first and change nothing when refused. Searches
 * and rope jumps meet in getNewRoom, which draws a room, places it in a free slot and may act on
 * it at once. Slots count from 1 for callers and events, from 0 in the array.
 */
#include "app/controllers/dungeon/DungeonController.h"

#include <algorithm>

#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/dungeon/RoomDraw.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ctr::dungeon {

namespace {

// The dungeon's calls come from its screen; anywhere else they would move floors at home.
bool inDungeon(const mdl::GameSave& save) {
    return save.place.curPos == "dungeon";
}

}  // namespace

// Shared ownership matters: without it weak_from_this in doChoice would give an expired pointer
// and a search would uncover nothing.
std::shared_ptr<DungeonController> DungeonController::create() {
    return std::shared_ptr<DungeonController>(new DungeonController());
}

// Sends no event, unlike leave and getNewStair.
void DungeonController::clearRooms() {
    for (auto& slot : slots_) slot.reset();
}

void DungeonController::doChoice(const std::string& choice) {
    if (choice != "search") {
        engine::log::error("dungeon: unknown choice " + choice);
        return;
    }
    if (!inDungeon(mdl::current()) || heldCount() >= kSlotCount) return;
    // The callback holds a weak pointer, so a controller removed in the meantime is neither kept
    // alive nor used; the events go out even then.
    player::addTime(kStepTime, "dungeon", [weak = weak_from_this()] {
        auto self = weak.lock();
        // A hero who died on the way uncovers nothing.
        if (self && !mdl::current().isDead) self->getNewRoom();
        ::event::dispatch(::event::onItemChange);
        ::event::dispatch(::event::onDungeonData);
        ::event::dispatch(::event::onPlayerData);
    });
}

void DungeonController::doAction(int slot) {
    // The range test must precede the array access, which uses slot - 1.
    if (!inDungeon(mdl::current()) || slot < 1 || slot > kSlotCount || !slots_[slot - 1]) return;
    act(slot);
}

void DungeonController::useItemStair(int floor) {
    mdl::GameSave& save = mdl::current();
    if (!inDungeon(save)) return;
    if (!canJump(save)) {
        engine::log::error("dungeon: the rope is tied on the first floor only, to a floor below it");
        return;
    }
    // Only floors below this one reached before, whatever the chooser sent.
    const int target = std::clamp(floor, kFirstJumpFloor, save.dungeon.deepest);
    mdl::useItem(save, "bag", kRope, 1);
    ::event::dispatch(::event::onItemChange);
    save.dungeon.stairCount = target;
    // Zeroed before getNewRoom adds 1, so the room met on arrival counts as the new floor's first.
    save.dungeon.roomCount = 0;
    // The rooms of the first floor stay behind: stairs found there must not lead on from the new one.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (slots_[slot - 1]) leave(slot);
    // The new floor is shown first: a battle met on arrival opens over it, not over the old one.
    ::event::dispatch(::event::onDungeonData);
    getNewRoom();
    ::event::dispatch(::event::onDungeonData);
}

void DungeonController::getNewRoom() {
    mdl::GameSave& save = mdl::current();
    save.dungeon.roomCount += 1;
    RoomData room = makeRoom(drawRoomKind(save, slots_));

    // The predicate is true for held slots; a result below 1 ends the call with the room count
    // already raised.
    const int slot = mdl::getRandomPos([this](int at) { return slots_[at - 1].has_value(); }, kSlotCount);
    if (slot < 1) return;
    room.idx = slot;
    // An empty room is announced with its slot number but not stored, so the slot stays free.
    if (room.room != kEmpty) slots_[slot - 1] = room;
    ::event::dispatch(::event::onDungeonItem, room);
    // The chance is drawn for battle rooms only; other kinds use up no random number here.
    if (room.room != kBattle || engine::random().real() >= kBattleNowChance) return;

    const staticData::DungeonRoomText* texts = staticData::get().value.dungeonRoom.find(kBattle);
    if (texts && texts->desc2) player::print(lang::get(*texts->desc2));
    act(slot);
}

void DungeonController::getNewStair() {
    mdl::DungeonProgress& dungeon = mdl::current().dungeon;
    dungeon.stairCount += 1;
    // Taken after the step down: from floor 7 with deepest 7 both become 8, from floor 3 deepest
    // stays 7.
    dungeon.deepest = std::max(dungeon.deepest, dungeon.stairCount);
    dungeon.roomCount = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        slots_[slot - 1].reset();
        ::event::dispatch(::event::onDungeonItem, freedSlot(slot));
    }
    ::event::dispatch(::event::onDungeonData);
}

void DungeonController::leave(int slot) {
    slots_[slot - 1].reset();
    ::event::dispatch(::event::onDungeonItem, freedSlot(slot));
}

bool DungeonController::holds(int slot, std::string_view kind) const {
    return slot >= 1 && slot <= kSlotCount && slots_[slot - 1] && slots_[slot - 1]->room == kind;
}

int DungeonController::heldCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); }));
}

}  // namespace ctr::dungeon
