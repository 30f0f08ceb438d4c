// Loading and building a layout of 300 nodes (a screen of ten rows of mixed
// widgets, with callbacks and a timeline over a sixth of them), from JSON text
// to a placed tree.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace {

constexpr int kRows = 10;
constexpr int kCellsPerRow = 29;  // 1 root + 10 rows + 290 cells = 301 nodes

// The kind follows i % 3, so a row of 29 cells gets 10 images, 10 texts and 9 buttons. Cells are
// 32 wide at a step of 35, so they never overlap, and the last one (i = 28) spans 980 to 1012,
// inside the 1080 design width.
std::string cell(int row, int i) {
    const std::string name = "\"name\": \"cell" + std::to_string(row) + "_" + std::to_string(i) + "\"";
    const std::string place = "\"position\": [" + std::to_string(i * 35) + ", 10], \"size\": [32, 32]";
    switch (i % 3) {
        case 0:
            return "{\"kind\": \"Image\", " + name + ", " + place + ", \"texture\": \"images/item" +
                   std::to_string(i) + ".png\", \"scale9\": true, \"capInsets\": [4, 4, 8, 8]}";
        case 1:
            return "{\"kind\": \"Text\", " + name + ", " + place +
                   ", \"text\": \"Item 12\", \"fontSize\": 24, \"color\": [230, 220, 200], "
                   "\"outline\": {\"color\": [0, 0, 0], \"width\": 2}}";
        default:
            return "{\"kind\": \"Button\", " + name + ", " + place +
                   ", \"normalTexture\": \"images/btn.png\", \"title\": \"OK\", \"userData\": [\"row\"], "
                   "\"callback\": {\"name\": \"onClick\", \"kind\": \"click\"}}";
    }
}

std::string layoutText() {
    std::string rows, tracks;
    for (int r = 0; r < kRows; ++r) {
        std::string cells;
        for (int i = 0; i < kCellsPerRow; ++i) cells += (i ? ", " : "") + cell(r, i);
        // Rows are 8 percent high at steps of 9 percent, so the tenth starts at 81 and ends at 89,
        // still within the root.
        rows += std::string(r ? ", " : "") + "{\"kind\": \"Panel\", \"name\": \"row" + std::to_string(r) +
                "\", \"percentSize\": [100, 8], \"percentPosition\": [0, " + std::to_string(r * 9) +
                "], \"backgroundColor\": [40, 30, 20], \"children\": [" + cells + "]}";
        // Steps of 6 give cells 0, 6, 12, 18 and 24: five tracks a row, 50 in all. Each index is
        // also a multiple of 3, so only images are animated.
        for (int i = 0; i < kCellsPerRow; i += 6) {
            // The path must repeat the names given to the row and in cell(), such as
            // "row2/cell2_12". The comma depends on tracks being empty, not on i, because i
            // restarts at 0 in every row while tracks keeps growing.
            tracks += std::string(tracks.empty() ? "" : ", ") + "{\"node\": \"row" + std::to_string(r) +
                      "/cell" + std::to_string(r) + "_" + std::to_string(i) +
                      "\", \"property\": \"opacity\", \"keys\": [{\"frame\": 0, \"value\": 0, \"ease\": "
                      "\"sineOut\"}, {\"frame\": 12, \"value\": 255}]}";
        }
    }
    return "{\"layout\": 1, \"root\": {\"name\": \"View\", \"size\": [1080, 1920], \"children\": [" + rows +
           "]}, \"timeline\": {\"duration\": 24, \"ranges\": [{\"name\": \"show\", \"first\": 0, \"last\": "
           "12}], "
           "\"tracks\": [" +
           tracks + "]}}";
}

}  // namespace

static void BM_LoadLayout300Nodes(benchmark::State& state) {
    director().reset();
    log::setLevel(log::Level::Error);
    const std::string text = layoutText();
    layout::LoadContext context;
    // Every callback name resolves to a handler that does nothing, so the 90 buttons' onClick
    // entries have something to bind to.
    context.callbacks = [](const std::string&, Node*, const std::string&) {
        return [](Node*, std::optional<int>) {};
    };
    // The text is built before the loop and stays untimed, while each round's tree is released at
    // the end of its iteration and so counts towards the time.
    for (auto _ : state) {
        auto ui = layout::loadFromText(text, "Bench.Layout300", "Bench/Layout300.json", context);
        if (!ui) {
            state.SkipWithError("the generated layout did not load");
            break;
        }
        benchmark::DoNotOptimize(ui->root.get());
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KiB of JSON");
    director().reset();
}
BENCHMARK(BM_LoadLayout300Nodes)->Unit(benchmark::kMicrosecond);

// The JSON parse alone, to tell the parser's share of the load from the building.
static void BM_ParseLayout300Json(benchmark::State& state) {
    // The same text as in the full load, so the two times can be compared directly.
    const std::string text = layoutText();
    for (auto _ : state) {
        auto doc = json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseLayout300Json)->Unit(benchmark::kMicrosecond);
