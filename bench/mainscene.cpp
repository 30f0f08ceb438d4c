// One frame of the main scene of a running game with its message log full:
// the director steps the scene (gauges, badges, marquee, home), then the
// software renderer draws it: at the desktop window's first size (540x960)
// and at the full design size (1080x1920).

#include "app/scenes/MainScene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/MyApp.h"
#include "app/controllers/ModelServices.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Start.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/tempData/TempData.h"
#include "app/util/async.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/sdl/Offscreen.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr engine::Size kDesign{1080, 1920};

// A wrapped diary-like line with a coloured run, as the rules print them.
std::string logLine(int n) {
    return "<font color='#FFFFFF'>Day " + std::to_string(n) +
           ": you gathered wood at the forest edge and came home before dark, </font>"
           "<font color='#33FF0A'>+3 wood</font>";
}

void BM_MainSceneFrameWithFullLog(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    auto& files = engine::FileSystem::instance();
    files.setResourceRoot(WH_RESOURCE_ROOT);
    files.clearSearchRoots();
    files.addSearchRoot("res/");
    auto& d = engine::director();
    d.reset();
    d.setVisibleSize(kDesign);
    async::setup();
    lang::setup();
    mdr::setup();
    ctr::bindModelServices();
    mdl::installStore(engine::KeyValueStore::open(":memory:"));
    mdr::install(nullptr);
    mdt::install(nullptr);
    ctr::init::installFiles(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
    if (!ctr::init::newGame()) {
        state.SkipWithError("the design tables did not load");
        return;
    }
    auto game = std::make_unique<app::MyApp>();
    auto scene = std::dynamic_pointer_cast<scenes::MainScene>(game->enterScene("MainScene"));
    engine::OffscreenRenderer renderer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!scene || !renderer.ok()) {
        state.SkipWithError("no main scene or no software renderer");
        return;
    }
    for (int n = 1; n <= scenes::MessageLog::kConsoleCount + 5; ++n) ctr::player::print(logLine(n));
    d.stepFrames(30);  // the scroll to the newest line has ended
    engine::Node& root = *d.runningScene();
    renderer.render(root, kDesign);  // warm the text cache
    for (auto _ : state) {
        d.step(engine::kFrameSeconds);
        renderer.render(root, kDesign);
    }
    state.counters["lines"] = *scene->messageLog().lines();
    ctr::init::exit();
    d.reset();
    scene.reset();
    game.reset();
    mdl::installStore(nullptr);
}
BENCHMARK(BM_MainSceneFrameWithFullLog)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
