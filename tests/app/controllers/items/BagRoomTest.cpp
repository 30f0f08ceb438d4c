// The bag never holds more stacks than its size, whichever way a stack comes in: each way is tried
// at a full bag and at a bag with one slot free, with more to give than that slot holds.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Barter.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/player/Production.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Production.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;

struct Way {
    const char* name;
    // Readies what the way takes (materials, a full box, a worn item) before the bag is filled.
    std::function<void(mdl::GameSave&)> ready;
    // Brings the stacks in, as the player's tap would.
    std::function<void(mdl::GameSave&)> act;
};

// Three stacks that do not stack with each other or with what the bag holds.
void threeTools(mdl::GameSave& save, const char* box) {
    for (const char* key : {"hoe", "shovel", "pickaxe"}) mdl::addItem(save, box, key, 1, 0);
}

int bagPosOf(const mdl::GameSave& save, const std::string& key) {
    const auto at = mdl::getItem(save, "bag", key);
    return at ? at->pos : 0;
}

const Way kWays[] = {
    {"take all of the gathered", [](mdl::GameSave& s) { threeTools(s, "register"); },
     [](mdl::GameSave&) { ctr::player::collectRegister(); }},
    {"dungeon loot", [](mdl::GameSave& s) { threeTools(s, "dungeon_register"); },
     [](mdl::GameSave&) { ctr::player::DungeonRegister(); }},
    {"reward boxes", [](mdl::GameSave& s) { threeTools(s, "rewardBox_send"); },
     [](mdl::GameSave&) { ctr::player::collectRewardBoxes(); }},
    {"produce three",
     [](mdl::GameSave& s) {
         mdl::addItemGet(s, "bag", {{"wood", 99}, {"stone", 99}});
     },
     [](mdl::GameSave&) { ctr::player::make("hoe", 3); }},
    {"cook",
     [](mdl::GameSave& s) {
         mdl::addItemGet(s, "bag", {{"carrot", 5}, {"fruit", 5}});
     },
     [](mdl::GameSave&) { ctr::player::cook("carrot", "fruit", 2, "mixJuice"); }},
    {"quest reward after the fight", [](mdl::GameSave&) {},
     [](mdl::GameSave&) { ctr::quest::complete("graveEvent"); }},
    {"barter", [](mdl::GameSave& s) { mdl::addItem(s, "register", "gold", 500); },
     [](mdl::GameSave&) { ctr::player::barter("healer", 10); }},
    {"unequip",
     [](mdl::GameSave& s) {
         mdl::addItem(s, "bag", "meleeHat", 1, 0);
         ctr::player::wearEquipment("meleeHat");
     },
     [](mdl::GameSave&) { ctr::player::takeDownEquipment("meleeHat"); }},
    {"well water",
     [](mdl::GameSave& s) {
         s.box["well"].things = {mdl::ItemStack{"water", 8, mdl::nextSeq(s), {}}};
     },
     [](mdl::GameSave&) { ctr::player::takeWellWater(); }},
    {"toilet", [](mdl::GameSave& s) { s.box["shit"].cd = 0; }, [](mdl::GameSave&) { ctr::player::shit(); }},
    {"farm yield",
     [](mdl::GameSave& s) {
         s.building["farm"].list->emplace(
             1, mdl::ProductSlot{"wheatCrop", {}, "crop", 48, 90, true, "wheat", 12});
     },
     [](mdl::GameSave&) { ctr::player::getProductItem("farm", 1); }},
    {"a reward bundle", [](mdl::GameSave& s) { mdl::addItem(s, "bag", "fenPack", 2); },
     [](mdl::GameSave& s) { ctr::player::useBagItem(bagPosOf(s, "fenPack")); }},
    {"an advert's reward", [](mdl::GameSave& s) { mdl::addItem(s, "bag", "AdReward", 2); },
     [](mdl::GameSave& s) { ctr::player::useBagItem(bagPosOf(s, "AdReward")); }},
    {"the developer panel", [](mdl::GameSave&) { ctr::player::setDebugMode(true); },
     [](mdl::GameSave&) { ctr::player::addBagItem("hoe", 3); }},
};

TEST(BagRoomTest, NoWayIntoTheBagHoldsMoreStacksThanItsSize) {
    for (const Way& way : kWays) {
        for (int freeSlots : {0, 1}) {
            SCOPED_TRACE(std::string(way.name) + ", free slots " + std::to_string(freeSlots));
            auto game = std::make_unique<GameDriver>();
            game->startNewGame("Ann", "hunter");
            game->advance(1);
            mdl::GameSave& save = game->save();
            way.ready(save);
            mdl::ItemBox& bag = save.box["bag"];
            for (int i = 0; static_cast<int>(bag.things.size()) < bag.size - freeSlots; ++i)
                mdl::addItem(save, "bag", "stone" + std::to_string(i), 1);
            way.act(save);
            game->advance(30);  // the hours of a timed way, a bundle's pauses
            EXPECT_LE(save.box["bag"].things.size(), static_cast<std::size_t>(save.box["bag"].size));
            ctr::player::setDebugMode(false);
        }
    }
}

}  // namespace
