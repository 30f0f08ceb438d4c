/*
 * Swaps a stored slot into the running save, or clears the requirement record when debug is on.
 */
#include "app/controllers/player/Developer.h"

#include "app/controllers/init/SaveCycle.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/SaveStore.h"
#include "app/util/event.h"

namespace ctr::player {

bool loadDebugSlot(int slot) {
    if (!mdl::isHasSaveData(slot) || !mdl::load(mdl::current(), slot)) return false;
    // Runs before the events, so their listeners already read the updated save.
    mdl::initupdate(mdl::current());
    event::dispatch(event::onPlayerData);
    event::dispatch(event::onItemChange);
    return true;
}

void clearDebugRequire() {
    if (init::isDebug()) mdl::debugClear(mdl::current());
}

}  // namespace ctr::player
