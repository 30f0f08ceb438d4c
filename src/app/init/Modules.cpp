#include "app/init/Modules.h"

#include "app/controllers/ModelServices.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/async.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/util/smart.h"

namespace app {

void loadModules() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // util comes first and needs no set-up: the application registers itself with it.
    event::setup();
    async::setup();
    audio::setup();
    lang::setup();
    sdkManager::setup();
    smart::setup();
    // The controllers (init, notice, player, fight, dungeon, memory, event, remind,
    // quest, effect, statistics, guide) keep only run-time values that start empty:
    // they need no load-time set-up and are reached by name at call time.
    // The design registry starts empty until a game loads its tables.
    mdr::setup();
    // The game save's rules answer through the settings save and the controllers.
    ctr::bindModelServices();
    // The run-time state starts fresh; the network client comes with the platform services.
}

}  // namespace app
