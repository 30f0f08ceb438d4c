// Loading and checking the design data: the whole data set is read, parsed,
// linked and validated at the start of every game in a development tree, so it
// must stay far below a frame's worth of waiting.

#include <benchmark/benchmark.h>

#include "app/models/staticData/Loader.h"
#include "app/models/staticData/Route.h"
#include "app/models/staticData/Validate.h"

namespace {

staticData::FileSource shippedFiles() {
    return staticData::folderFiles(std::string(WH_RESOURCE_ROOT) + "/res");
}

void loadAndValidate(benchmark::State& state) {
    const staticData::FileSource files = shippedFiles();
    for (auto _ : state) {
        staticData::LoadResult loaded = staticData::loadAll(files);
        staticData::Findings findings = staticData::checkAll(loaded);
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(loadAndValidate)->Unit(benchmark::kMillisecond);

void loadOnly(benchmark::State& state) {
    const staticData::FileSource files = shippedFiles();
    for (auto _ : state) {
        staticData::LoadResult loaded = staticData::loadAll(files);
        benchmark::DoNotOptimize(loaded.registry.get());
    }
}
BENCHMARK(loadOnly)->Unit(benchmark::kMillisecond);

void validateOnly(benchmark::State& state) {
    const staticData::LoadResult loaded = staticData::loadAll(shippedFiles());
    for (auto _ : state) {
        staticData::Findings findings = staticData::validate(*loaded.registry, *loaded.ui);
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(validateOnly)->Unit(benchmark::kMillisecond);

void routeAcrossTheMap(benchmark::State& state) {
    const staticData::LoadResult loaded = staticData::loadAll(shippedFiles());
    auto open = [](std::string_view) { return true; };
    for (auto _ : state) {
        auto route = staticData::getRoute(*loaded.registry, "home", "dragon", open);
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(routeAcrossTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
