// The update manifest: parsing grows in proportion to the assets it announces
// (a manifest is read on the game thread, and again at every start).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/updater/Manifest.h"

namespace {

// A manifest of count assets with paths like a real resource tree's.
std::string manifestOf(int count) {
    const std::string digest(64, 'a');
    std::string text = R"({"version":"1.0.0","assetBaseUrl":"https://updates.example/pkg",)"
                       R"("manifestUrl":"https://updates.example/project.manifest",)"
                       R"("versionUrl":"https://updates.example/version.manifest","assets":{)";
    for (int i = 0; i < count; ++i) {
        text += (i ? ",\"" : "\"") + std::string("images/place/z") + std::to_string(i) + R"(.png":{"size":)" +
                std::to_string(1000 + i) + R"(,"sha256":")" + digest + "\"}";
    }
    return text + "}}";
}

void BM_ParseManifest(benchmark::State& state) {
    const std::string text = manifestOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto manifest = engine::parseManifest(text);
        benchmark::DoNotOptimize(manifest);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseManifest)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
