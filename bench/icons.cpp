// The icon set's costs: reading and indexing the installed set (the work the
// first drawn icon pays), reading one icon's entry, and an icon drawn by the
// software renderer the first time (rasterised) and again (kept). Peak memory
// after indexing is reported beside it. Needs the set (tools/setup).

#include "engine/ui/Icons.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <optional>

#include "engine/sdl/Offscreen.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/IconDraw.h"

namespace {

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::unique_ptr<engine::ui::IconSet> openSet(benchmark::State& state) {
    engine::FileSystem::instance().setResourceRoot(WH_RESOURCE_ROOT);
    std::string error;
    auto set = engine::ui::IconSet::open(engine::ui::icons::installedSetPath(), &error);
    if (!set) state.SkipWithError(("no icon set: " + error).c_str());
    return set;
}

void BM_IndexTheSet(benchmark::State& state) {
    for (auto _ : state) {
        auto set = openSet(state);
        if (!set) break;
        benchmark::DoNotOptimize(set->size());
    }
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_IndexTheSet)->Unit(benchmark::kMillisecond);

void BM_ReadOneEntry(benchmark::State& state) {
    auto set = openSet(state);
    if (!set) return;
    for (auto _ : state) {
        // A fresh set each round, so the entry is read, not looked up again.
        state.PauseTiming();
        auto fresh = openSet(state);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fresh->find("broadsword"));
    }
}
BENCHMARK(BM_ReadOneEntry)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_DrawIcon(benchmark::State& state) {
    std::shared_ptr<engine::ui::IconSet> set = openSet(state);
    if (!set) return;
    engine::ui::icons::install(set, std::make_shared<engine::ui::IconMap>());
    const engine::ui::IconShape* shape = set->find("broadsword");
    const engine::ui::IconRef ref{"broadsword", {200, 200, 210, 255}};
    const bool kept = state.range(0) != 0;
    std::optional<engine::OffscreenRenderer> renderer;
    renderer.emplace(540, 960);
    for (auto _ : state) {
        if (!kept) {
            // A new renderer has no pictures kept: the icon is rasterised again.
            state.PauseTiming();
            renderer.emplace(540, 960);
            state.ResumeTiming();
        }
        engine::SdlCanvas& canvas = renderer->canvas();
        canvas.begin({540, 960}, 540, 960);
        engine::ui::drawIcon(canvas, engine::Affine::identity(), ref, *shape, {100, 100, 136, 136}, {});
    }
    engine::ui::icons::install(nullptr, nullptr);
}
BENCHMARK(BM_DrawIcon)->Arg(0)->Arg(1)->ArgNames({"kept"})->Unit(benchmark::kMicrosecond);

}  // namespace
