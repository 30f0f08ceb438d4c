// What each screen of a new game's path costs the processor while the player
// looks at it: the real window loop on SDL's dummy video driver with the
// software renderer, the screen left alone for a few seconds, the process's
// processor time over the wall time (1.0 is one whole core). A still screen
// should stay under 0.01, one that loops (the home's footprints) under 0.10.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "app/MyApp.h"
#include "app/controllers/player/Start.h"
#include "app/init/Modules.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/sdl/SdlApp.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr double kSettleSeconds = 1.0;   // the screen's opening fade and first draws
constexpr double kMeasureSeconds = 3.0;  // then left alone

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One screen: reached by a step on the game thread, then settled and measured.
struct Stop {
    const char* name;
    std::function<void()> reach;
};

void BM_ScreenCpu(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        auto& files = engine::FileSystem::instance();
        files.setResourceRoot(WH_RESOURCE_ROOT);
        files.clearSearchRoots();
        files.addSearchRoot("src/");
        files.addSearchRoot("res/");
        mdl::installStore(engine::KeyValueStore::open(":memory:"));
        engine::SdlApp window;
        if (!window.open()) {
            state.SkipWithError("no window on the dummy driver");
            break;
        }
        app::loadModules();
        auto game = std::make_unique<app::MyApp>();
        game->run();

        const Stop stops[] = {
            {"cover", [] {}},
            {"name_entry", [] { ctr::player::newGame(); }},
            {"profession_ring", [] { ctr::player::inputName(std::string("Ash")); }},
            {"home",
             [] {
                 const auto& professions = staticData::get().profession;
                 if (!professions.empty()) ctr::player::selectProfession(professions.begin()->key);
                 ctr::player::closeAllDialog();
             }},
        };
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            for (const Stop& stop : stops) {
                engine::director().post(stop.reach);
                std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
                const double cpu0 = cpuSeconds();
                const uint64_t frames0 = window.framesDrawn(), steps0 = window.stepsRun(),
                               partial0 = window.partialFrames();
                const auto wall0 = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
                state.counters[std::string("cores_") + stop.name] = (cpuSeconds() - cpu0) / wall;
                state.counters[std::string("draws_per_s_") + stop.name] =
                    static_cast<double>(window.framesDrawn() - frames0) / wall;
                state.counters[std::string("partial_per_s_") + stop.name] =
                    static_cast<double>(window.partialFrames() - partial0) / wall;
                state.counters[std::string("steps_per_s_") + stop.name] =
                    static_cast<double>(window.stepsRun() - steps0) / wall;
            }
            engine::director().post([] { engine::director().requestExit(); });
            done = true;
        });
        window.run();
        watcher.join();
        engine::director().reset();
        game.reset();
        mdl::installStore(nullptr);
    }
}
BENCHMARK(BM_ScreenCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
