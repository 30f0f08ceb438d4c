/*
 * Ends each requested fight through finish, at once when an outcome is scripted, otherwise when
 * the test calls it.
 */
#include "support/game/FakeFightApi.h"

#include <utility>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"

namespace game_support {

void FakeFightApi::tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix,
                           OnWin onWin) {
    fights.push_back({std::move(monster), std::move(prefix)});
    pending_ = std::move(onWin);
    waiting_ = true;
    if (outcomes.empty()) return;
    const bool won = outcomes.front();
    outcomes.pop_front();
    finish(won);
}

bool FakeFightApi::finish(bool won) {
    if (!waiting_) return false;
    waiting_ = false;
    // Moved out and cleared before it runs, so a callback that asks for another fight does not
    // have its new one wiped.
    OnWin done = std::move(pending_);
    pending_ = nullptr;
    if (won) {
        mdl::GameSave& save = mdl::current();
        // Emptied first, so the register holds this win's loot alone.
        if (mdl::ItemBox* box = mdl::findBox(save, "register")) box->things.clear();
        mdl::addItemGet(save, "register", winLoot);
    }
    if (done) done(won);
    return true;
}

}  // namespace game_support
