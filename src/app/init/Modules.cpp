#include "app/init/Modules.h"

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
}

}  // namespace app
