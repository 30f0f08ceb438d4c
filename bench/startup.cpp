// A cold start in one process: the search roots, the font measurer, the
// modules in their order, the application entering the cover, every design
// table loaded and validated, and the cover's first frame drawn by the software
// renderer. Runs once, since modules set up once per process; the process's
// peak memory at that point is reported beside it, and again after a game runs.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#include "app/MyApp.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/init/Modules.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/Validate.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/sdl/FontTextMetrics.h"
#include "engine/sdl/Offscreen.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr engine::Size kDesign{1080, 1920};

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_StartToCoverDrawn(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    // This machine has no sound card: probing for one would be measured instead of the game.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        auto& files = engine::FileSystem::instance();
        files.setResourceRoot(WH_RESOURCE_ROOT);
        files.clearSearchRoots();
        files.addSearchRoot("src/");
        files.addSearchRoot("res/");
        mdl::installStore(engine::KeyValueStore::open(":memory:"));
        engine::OffscreenRenderer renderer(static_cast<int>(kDesign.width), static_cast<int>(kDesign.height));
        engine::installFontTextMetrics();
        engine::director().setVisibleSize(kDesign);
        app::loadModules();
        auto game = std::make_unique<app::MyApp>();
        game->run();
        // What a game start reads and checks before its first hour.
        staticData::LoadResult loaded = staticData::loadAll(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
        staticData::Findings findings = staticData::checkAll(loaded);
        engine::Node* cover = engine::director().runningScene();
        if (!cover || !renderer.ok() || !findings.empty()) {
            state.SkipWithError("no cover, no renderer, or the design tables have findings");
            break;
        }
        renderer.render(*cover, kDesign);
        state.PauseTiming();
        state.counters["peak_MiB_at_cover"] = peakMiB();
        // A game running in the main scene, for the peak of a played session.
        ctr::init::newGame();
        game->enterScene("MainScene");
        engine::director().stepFrames(120);
        if (engine::Node* scene = engine::director().runningScene()) renderer.render(*scene, kDesign);
        state.counters["peak_MiB_in_game"] = peakMiB();
        ctr::init::exit();
        engine::director().reset();
        game.reset();
        mdl::installStore(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToCoverDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
