// One frame of the main scene of a running game with its message log full:
// the director steps the scene (gauges, badges, marquee, home), then the
// software renderer draws it: at the desktop window's first size (540x960)
// and at the full design size (1080x1920). The whole picture is what a new
// screen costs; the window's frame draws only what changed over the picture it
// keeps, and its busiest is a frame in which a new line arrives in the log.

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
#include "engine/core/Dirty.h"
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

// The game's main scene, entered and settled with a full log, and a software renderer of
// the benchmark's size; not ready (the benchmark says why) when either is missing.
struct MainSceneRun {
    std::unique_ptr<app::MyApp> game;
    std::shared_ptr<scenes::MainScene> scene;
    engine::OffscreenRenderer renderer;

    bool ready() const { return scene && renderer.ok(); }

    explicit MainSceneRun(benchmark::State& state)
        : renderer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))) {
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
        game = std::make_unique<app::MyApp>();
        scene = std::dynamic_pointer_cast<scenes::MainScene>(game->enterScene("MainScene"));
        if (!scene) {
            state.SkipWithError("no main scene");
            return;
        }
        for (int n = 1; n <= scenes::MessageLog::kConsoleCount + 5; ++n) ctr::player::print(logLine(n));
        d.stepFrames(30);  // the scroll to the newest line has ended
        if (!renderer.ok()) state.SkipWithError("no software renderer");
    }
    ~MainSceneRun() {
        if (game) ctr::init::exit();
        engine::director().reset();
        scene.reset();
        game.reset();
        mdl::installStore(nullptr);
    }
    MainSceneRun(const MainSceneRun&) = delete;
    MainSceneRun& operator=(const MainSceneRun&) = delete;
};

void BM_MainSceneFrameWithFullLog(benchmark::State& state) {
    MainSceneRun run(state);
    if (!run.ready()) return;
    auto& d = engine::director();
    auto& renderer = run.renderer;
    engine::Node& root = *d.runningScene();
    renderer.render(root, kDesign);  // warm the text cache
    for (auto _ : state) {
        d.step(engine::kFrameSeconds);
        renderer.render(root, kDesign);
    }
    state.counters["lines"] = *run.scene->messageLog().lines();
}
BENCHMARK(BM_MainSceneFrameWithFullLog)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The window's frame as it draws it, over the picture kept from the frame before, when a
// line arrives in the full log every frame: the oldest goes, the rest scroll up.
void BM_MainSceneWindowFrameNewLine(benchmark::State& state) {
    MainSceneRun run(state);
    if (!run.ready()) return;
    auto& d = engine::director();
    auto& renderer = run.renderer;
    renderer.renderChanges(engine::consumeDamage());
    int n = 1000;
    for (auto _ : state) {
        ctr::player::print(logLine(++n));
        d.step(engine::kFrameSeconds);
        renderer.renderChanges(engine::consumeDamage());
    }
    state.counters["partial"] =
        benchmark::Counter(renderer.partialFrames(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainSceneWindowFrameNewLine)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

}  // namespace
