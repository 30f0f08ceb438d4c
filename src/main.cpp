// The desktop game: search roots, display, modules, the application, and the
// cover scene. A start-up that fails prints why and ends with a non-zero code
// rather than leaving an empty window open.

#include <exception>
#include <memory>

#include "app/MyApp.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/init/GameWindow.h"
#include "app/init/Modules.h"
#include "app/init/PlatformServices.h"
#include "app/init/StartProbe.h"
#include "app/util/audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/sdl/SdlApp.h"
#include "engine/storage/FileSystem.h"

int main() {
    engine::FileSystem& files = engine::FileSystem::instance();
    files.clearSearchRoots();
    files.addSearchRoot("src/");
    files.addSearchRoot("res/");

    // The window sets the visible design size by the frame-size rule.
    engine::SdlApp window;
    if (!window.open()) return 1;
    app::installStartProbe(window);

    int code = 1;
    std::unique_ptr<app::MyApp> game;
    try {
        app::loadModules();
        app::startPlatformServices();
        game = std::make_unique<app::MyApp>();
        game->run();
        code = app::runGameWindow(window);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        code = 1;
    }
    ctr::screens::installNet(nullptr);
    ctr::screens::installRanking(nullptr);
    engine::director().reset();
    game.reset();
    audio::shutdown();
    return code;
}
