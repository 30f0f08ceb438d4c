// Cost of saving and loading a 100 KB value (about a full game save) in a file-backed store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace {

// Each benchmark opens its own store before the timed loop, so the timing covers only the set or
// get calls and the two cases share no data. A store that cannot be opened or written ends the run
// with an error instead of a figure.
constexpr size_t kValueBytes = 100 * 1024;

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wh-bench-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, so pattern has to be a modifiable
        // string and is copied only after success.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        store_ = engine::KeyValueStore::open((folder_ / "store.db").string());
    }
    ~TempStore() {
        // The store goes first, so it is gone before its folder is deleted; ec takes a removal
        // error that would otherwise throw from a destructor.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    engine::KeyValueStore* get() { return store_.get(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

void BM_KvWrite100KB(benchmark::State& state) {
    TempStore store;
    if (!store.get()) return state.SkipWithError("cannot open the store");
    std::string values[2] = {std::string(kValueBytes, 'a'), std::string(kValueBytes, 'b')};
    size_t n = 0;
    for (auto _ : state) {
        // n & 1 picks 0, 1, 0, 1, so each write replaces the stored value with a different one.
        if (!store.get()->set("SAVE_DATA", values[n++ & 1])) return state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kValueBytes));
}
BENCHMARK(BM_KvWrite100KB)->Unit(benchmark::kMillisecond);

void BM_KvRead100KB(benchmark::State& state) {
    TempStore store;
    if (!store.get() || !store.get()->set("SAVE_DATA", std::string(kValueBytes, 'a'))) {
        return state.SkipWithError("cannot prepare the store");
    }
    for (auto _ : state) {
        std::string value = store.get()->get("SAVE_DATA");
        // Keeps the compiler from discarding a value nothing else uses.
        benchmark::DoNotOptimize(value.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kValueBytes));
}
BENCHMARK(BM_KvRead100KB)->Unit(benchmark::kMicrosecond);

}  // namespace
