// Dispatch of one custom event to 1000 node-bound listeners on stage.
#include <benchmark/benchmark.h>

#include "engine/core/Director.h"

using namespace engine;

static void BM_DispatchTo1000Listeners(benchmark::State& state) {
    director().reset();
    auto scene = Node::create();
    director().replaceScene(scene);
    int calls = 0;
    for (int i = 0; i < 1000; ++i) {
        auto n = Node::create();
        scene->addChild(n, i % 7);
        // The handler holds calls by reference, so it must not run after this function returns.
        // The scene's child list keeps each node alive once the loop's own pointer n goes out of
        // scope.
        director().events().addNodeListener(
            "tick", [&](EventCustom&) { ++calls; }, n.get());
    }
    for (auto _ : state) director().events().dispatch("tick");
    benchmark::DoNotOptimize(calls);
    director().reset();
}
BENCHMARK(BM_DispatchTo1000Listeners);
