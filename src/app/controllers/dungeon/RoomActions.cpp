// What tapping each kind of room does (the rest of DungeonController is in DungeonController.cpp).

#include <string>
#include <vector>

#include "app/controllers/dungeon/Battle.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/dungeon/Loot.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ctr::dungeon {

namespace {

// Game hours of springing a trap and of the way home.
constexpr double kTrapHours = 0.2;
constexpr double kHomeHours = 2;
// A trap hurts with this chance, by a whole number from the least to the most.
constexpr double kInjuryChance = 0.5;
constexpr int kInjuryLeast = 5;
constexpr int kInjuryMost = 20;

// Opens the confirmation of the key in the top layer; false when it cannot show.
bool ask(const std::string& key, std::function<void(int)> listener) {
    screens::DialogHost* host = screens::host();
    auto* confirm =
        host ? screens::screenAs<screens::ConfirmScreen>(host->showTopDialog(screens::kContinueDialog))
             : nullptr;
    if (!confirm) {
        engine::log::error("dungeon: no confirmation to ask " + key);
        return false;
    }
    confirm->setKey(key).setOKListener(std::move(listener));
    return true;
}

// The trap's injury line in the current language.
std::string injuryLine(int injury) {
    const staticData::DungeonRoomText* texts = staticData::get().value.dungeonRoom.find(kTrap);
    if (!texts || !texts->trap) return {};
    std::string line = lang::get(*texts->trap);
    const std::string amount = std::to_string(injury);
    if (auto at = line.find("%s1"); at != std::string::npos) line.replace(at, 3, amount);
    return line;
}

}  // namespace

void DungeonController::act(int slot) {
    const std::string kind = slots_[slot - 1]->room;
    if (kind == kBattle) {
        getDungeonBattle();
        leave(slot);
    } else if (kind == kSeller) {
        openSeller(slot);
    } else if (kind == kDown) {
        askDown(slot);
    } else if (kind == kReward) {
        openChest(slot, 1);
    } else if (kind == kUseKey) {
        // The key opens every chest: it stays in the bag.
        openChest(slot, 2);
    } else if (kind == kHome) {
        askHome(slot);
    } else if (kind == kTrap) {
        startTrap(slot);
    }
}

void DungeonController::openSeller(int slot) {
    std::vector<std::string> traders;
    for (const auto& row : staticData::get().trade) {
        if (row.row.type == "dungeon") traders.push_back(row.key);
    }
    std::optional<std::string> trader = mdl::getRandom(traders);
    screens::DialogHost* host = screens::host();
    auto* trade = host && trader ? screens::screenAs<screens::BarterScreen>(host->showDialog(screens::kTrade))
                                 : nullptr;
    if (!trade) {
        engine::log::error("dungeon: no trader to show");
        return;
    }
    trade->setKey(*trader);
    leave(slot);
}

void DungeonController::askDown(int slot) {
    // Stairs kept through a rope jump to the last floor would pass the unbeaten final boss:
    // there they lead nowhere and crumble.
    if (mdl::current().dungeon.stairCount >= kBossFloor && !isGameFinished(mdl::current())) {
        leave(slot);
        return;
    }
    ask("down_desc", [weak = weak_from_this(), slot](int answer) {
        auto self = weak.lock();
        if (answer != 1 || !self || !self->holds(slot, kDown)) return;
        self->leave(slot);
        memory::record(mdl::current(), "downStair");
        self->getNewStair();
    });
}

void DungeonController::askHome(int slot) {
    ask("gohome_desc", [weak = weak_from_this(), slot](int answer) {
        auto self = weak.lock();
        if (answer != 1 || !self || !self->holds(slot, kHome)) return;
        self->leave(slot);
        player::addTime(kHomeHours, "dungeon_goHome", [] {
            // A hero who died on the way stays where he fell, with his death screen.
            if (!mdl::current().isDead) player::goHome();
        });
    });
}

void DungeonController::openChest(int slot, double multiplier) {
    mdl::GameSave& save = mdl::current();
    const std::optional<lang::LangText> title = slots_[slot - 1]->action;
    mdl::RequireList loot = getReward(save.dungeon.stairCount);
    if (multiplier != 1) loot = mdl::cloneMul(loot, multiplier);
    giveLoot(save, loot, title);
    memory::record(save, "dungeonReward", {lootText(loot)});
    discoverInc(save, 1);
    leave(slot);
}

void DungeonController::startTrap(int slot) {
    player::addTime(kTrapHours, "dungeon_trap", [weak = weak_from_this(), slot] {
        if (auto self = weak.lock()) self->springTrap(slot);
    });
}

void DungeonController::springTrap(int slot) {
    mdl::GameSave& save = mdl::current();
    if (save.isDead || !holds(slot, kTrap)) return;
    const RoomData room = *slots_[slot - 1];
    discoverInc(save, 1);
    const bool hurt = engine::random().real() < kInjuryChance;
    const int injury = static_cast<int>(engine::random().between(kInjuryLeast, kInjuryMost));
    if (hurt) {
        mdl::playerStateUse(save, {{"hp", static_cast<double>(injury)}});
        if (std::string line = injuryLine(injury); !line.empty()) player::print(line);
        player::checkDeath();
        if (save.isDead) {
            // The room stays and grants nothing; only the states changed.
            ::event::dispatch(::event::onPlayerData);
            return;
        }
    }
    if (room.item) {
        const double amount = trapLootAmount(save.dungeon.stairCount);
        giveLoot(save, {{*room.item, amount}}, room.action);
    }
    leave(slot);
    ::event::dispatch(::event::onDungeonData);
    ::event::dispatch(::event::onItemChange);
    ::event::dispatch(::event::onPlayerData);
}

}  // namespace ctr::dungeon
