#pragma once
// Shared by the dungeon tests: a new game through the game driver, the real
// dungeon controller, the scripted fight stand-in, the hero standing on the
// dungeon's first floor, and helpers that script the draws of a search so a
// test gets exactly the room it needs in the slot it needs.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/dungeon/Room.h"
#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Views.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "support/game/EventRecorder.h"
#include "support/game/FakeFightApi.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedRandom.h"

namespace dungeon_stage {

using game_support::ScriptedRandom;

// The place of a kind among the weighted draw's entries (empty 3, home 1, seller 1, down 2,
// useKey 2, trap 2): r = ceil(u x 11) must fall in (low, high].
struct KindRange {
    int low;
    int high;
};

inline KindRange rangeOf(std::string_view kind) {
    if (kind == ctr::dungeon::kEmpty) return {0, 3};
    if (kind == ctr::dungeon::kHome) return {3, 4};
    if (kind == ctr::dungeon::kSeller) return {4, 5};
    if (kind == ctr::dungeon::kDown) return {5, 7};
    if (kind == ctr::dungeon::kUseKey) return {7, 9};
    return {9, 11};  // trap
}

// Adds the weighted draw landing on the kind.
inline void weightedDraw(ScriptedRandom& script, std::string_view kind) {
    const KindRange range = rangeOf(kind);
    script.real(
        [range](double u) {
            const double r = std::ceil(u * 11);
            return r > range.low && r <= range.high;
        },
        std::string(kind));
}

// The draws of drawRoomKind giving the kind on an unexplored floor with no equipment factor.
inline void kindDraws(ScriptedRandom& script, std::string_view kind) {
    if (kind == ctr::dungeon::kBattle) {
        script.realBelow(0.5);
    } else {
        script.realAtLeast(0.5);
        if (kind == ctr::dungeon::kReward) {
            script.realBelow(0.4);
        } else {
            script.realAtLeast(0.4);
            weightedDraw(script, kind);
        }
    }
    script.realAtLeast(0);  // the exploration penalty, which 0 never meets
}

class DungeonStage : public ::testing::Test {
protected:
    // A new game standing on the first floor with the stage's controllers in place.
    void SetUp() override {
        game.startNewGame("Ann", "hunter");
        game.advance(0.5);
        while (lang::current() != "en") lang::next();
        game.save().equip.clear();
        ctr::fight::install(fight);
        ctr::dungeon::install(dungeon);
        ctr::player::goToDunguen();
        events.clear();
    }

    // Puts back the design tables and takes the stage's controllers away.
    void TearDown() override {
        if (original_) staticData::install(original_);
        ctr::dungeon::install(nullptr);
        ctr::fight::install(nullptr);
    }

    // Uncovers a room of the kind by a scripted search draw whose slot number is k; answers the slot
    // it went into (0 when it was dropped). A battle placed this way waits in its slot.
    int uncover(std::string_view kind, int k = 1) {
        ScriptedRandom script;
        kindDraws(script, kind);
        if (kind == ctr::dungeon::kTrap) script.real([](double) { return true; }, "trap item");
        script.between(1, 6, k);
        const bool hasRoom = freeSlots() > 0;
        if (kind == ctr::dungeon::kBattle && hasRoom) script.realAtLeast(0.5);
        const ctr::dungeon::Slots before = dungeon->rooms();
        EXPECT_TRUE(script.arm());
        dungeon->getNewRoom();
        EXPECT_EQ(script.verify(), std::nullopt) << "uncovering " << kind;
        for (int slot = 1; slot <= ctr::dungeon::kSlotCount; ++slot) {
            if (!before[slot - 1] && dungeon->rooms()[slot - 1]) return slot;
        }
        return 0;
    }

    // A copy of the design tables, changed by the function, in place until the test ends.
    template <class Change>
    void editData(Change change) {
        if (!original_) original_ = staticData::shared();
        auto copy = std::make_shared<staticData::Registry>(staticData::get());
        change(*copy);
        staticData::install(copy);
    }

    // The room in a slot (1..6), or nothing.
    const std::optional<ctr::dungeon::RoomData>& room(int slot) const { return dungeon->rooms()[slot - 1]; }
    // How many of the six slots hold no room.
    int freeSlots() const {
        int free = 0;
        for (const auto& slot : dungeon->rooms()) free += slot ? 0 : 1;
        return free;
    }
    // The save's dungeon record: floor, room count, deepest floor, exploration.
    mdl::DungeonProgress& progress() const { return game.save().dungeon; }
    // Game hours since day 1, hour 0.
    double clock() const { return (game.save().time.day - 1) * 24 + game.save().time.hour; }

public:
    // Public for the tables of cases that drive the stage from outside its methods.
    game_support::GameDriver game;
    std::shared_ptr<game_support::FakeFightApi> fight = std::make_shared<game_support::FakeFightApi>();
    std::shared_ptr<ctr::dungeon::DungeonController> dungeon = ctr::dungeon::DungeonController::create();
    game_support::EventRecorder events{{::event::onDungeonItem.name, ::event::onDungeonData.name,
                                        ::event::onItemChange.name, ::event::onPlayerData.name}};

private:
    std::shared_ptr<const staticData::Registry> original_;
};

}  // namespace dungeon_stage
