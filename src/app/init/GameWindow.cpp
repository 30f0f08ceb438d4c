#include "app/init/GameWindow.h"

#include "app/controllers/init/SaveCycle.h"
#include "app/scenes/BackKeyRule.h"
#include "engine/sdl/SdlApp.h"

namespace app {

int runGameWindow(engine::SdlApp& window) {
    window.setCloseQuery(scenes::closeWindowNow);
    const int code = window.run();
    // The window closed or the player quit: what was done at home since the last save stays.
    ctr::init::saveBeforeLeaving();
    return code;
}

}  // namespace app
