/*
 * Settles the waiting thief through one flag in the save, which both ways out clear.
 */
#include "app/controllers/player/Robber.h"

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Items.h"
#include "app/models/gameData/Current.h"

namespace ctr::player {

bool fightRobber() {
    mdl::GameSave& save = mdl::current();
    if (!save.robber.waiting) return false;
    // Cleared before the fight starts, so a repeated call stops above.
    save.robber.waiting = false;
    clearRegister();
    if (auto* fight = fight::controller()) fight->tofightRobber();
    return true;
}

void dismissRobber() {
    mdl::current().robber.waiting = false;
}

}  // namespace ctr::player
