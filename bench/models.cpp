// The game save's hot paths: starting a game, writing and reading a late-game
// save (every autosave and every continue), and the clock step that every
// action runs, up to a whole simulated season and more.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Random.h"

namespace {

// The stand-in services without the growing list of printed lines.
class QuietServices : public mdl::MemoryServices {
public:
    void print(const std::string&) override {}
};

// Puts the shipped design data and quiet services in place, once.
void setUp() {
    static const bool ready = [] {
        auto loaded = staticData::loadAll(staticData::folderFiles(std::string(WH_RESOURCE_ROOT) + "/res"));
        staticData::install(loaded.registry);
        staticData::installUi(loaded.ui);
        mdl::installServices(std::make_shared<QuietServices>());
        engine::random().seed(11);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

// A game some 300 days in: everything learned and built, full boxes and slots, every place
// visited, a long diary, the dungeon explored to floor 100.
mdl::GameSave lateGame() {
    setUp();
    const staticData::Registry& data = staticData::get();
    mdl::GameSave game;
    mdl::init(game);
    game.time = mdl::GameTime{300, 9.5, mdl::seasonOf(300)};
    for (const auto& entry : data.science) mdl::learnScience(game, entry.key);
    for (const auto& chain : data.buildingUpdate) {
        for (const auto& level : chain.row) mdl::learnScience(game, level.key);
    }
    for (auto& [key, building] : game.building) building.own = true;
    int n = 0;
    for (const auto& entry : data.item) {
        if (!entry.row.type || entry.row.type->starts_with("shop")) continue;
        const char* box = n < 30 ? "bag" : n < 126 ? "bigBox" : nullptr;
        if (!box) break;
        mdl::addItem(game, box, entry.key, 7, entry.row.durable ? std::optional<double>(2) : std::nullopt);
        ++n;
    }
    game.box.at("bag").size = 40;
    game.box.at("bigBox").size = 96;
    for (const char* building : {"farm", "alco", "trap"}) game.building.at(building).size = 8;
    for (int slot = 0; slot < 8; ++slot) {
        if (!data.crop.empty()) mdl::addCrop(game, data.crop.entries()[slot % data.crop.size()].key);
        if (!data.alco.empty()) mdl::addAlco(game, data.alco.entries()[slot % data.alco.size()].key);
        if (!data.trap.empty()) mdl::addTrap(game, data.trap.entries()[slot % data.trap.size()].key);
    }
    for (auto& [key, place] : game.place.places) {
        place.visited = true;
        place.created = true;
    }
    for (int floor = 1; floor <= 100; ++floor) game.dungeon.stairData[floor] = 45;
    game.dungeon.deepest = 100;
    for (const auto& entry : data.event) {
        mdl::EventProgress& progress = game.event.value[entry.key];
        progress.visited = true;
        progress.order = ++n;
        if (n % 2) game.event.things.insert(entry.key);
    }
    for (const auto& recipe : data.cook) game.cook[recipe.name] = 1;
    const lang::LangText name{"名字", "Name", "名字"};
    for (int entry = 0; entry < 250; ++entry) {
        game.memory.push_back(mdl::MemoryEntry{
            "make", mdl::GameTime{290 + entry / 25, 8, "summer"}, {name, std::string("loot 3"), 2.0}});
    }
    for (const auto& entry : data.item) {
        if (entry.row.equipType && !game.equip.contains(*entry.row.equipType)) {
            game.equip[entry.key] = entry.key;
        }
    }
    game.playerName = "Ug";
    return game;
}

void newGame(benchmark::State& state) {
    setUp();
    mdl::GameSave game;
    for (auto _ : state) {
        mdl::init(game);
        benchmark::DoNotOptimize(game.box.size());
    }
}
BENCHMARK(newGame)->Unit(benchmark::kMicrosecond);

void saveLateGame(benchmark::State& state) {
    const mdl::GameSave game = lateGame();
    mdl::installStore(engine::KeyValueStore::open(":memory:"));
    for (auto _ : state) benchmark::DoNotOptimize(mdl::save(game));
    state.counters["bytes"] = static_cast<double>(mdl::store()->get("SAVE_DATA").size());
}
BENCHMARK(saveLateGame)->Unit(benchmark::kMicrosecond);

// The same write through a store on disk, with its flush.
void saveLateGameToDisk(benchmark::State& state) {
    const mdl::GameSave game = lateGame();
    const auto folder = std::filesystem::temp_directory_path() / "wh-bench-models";
    std::filesystem::create_directories(folder);
    mdl::installStore(engine::KeyValueStore::open((folder / "store.db").string()));
    for (auto _ : state) benchmark::DoNotOptimize(mdl::save(game));
    mdl::installStore(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(saveLateGameToDisk)->Unit(benchmark::kMicrosecond);

void loadLateGame(benchmark::State& state) {
    const mdl::GameSave game = lateGame();
    mdl::installStore(engine::KeyValueStore::open(":memory:"));
    mdl::save(game);
    mdl::GameSave loaded;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mdl::load(loaded).ok);
        mdl::initupdate(loaded);
    }
}
BENCHMARK(loadLateGame)->Unit(benchmark::kMicrosecond);

// One hour after another on a running late game: every 24th call passes a midnight.
void addOneHour(benchmark::State& state) {
    mdl::GameSave game = lateGame();
    for (auto _ : state) {
        mdl::addTime(game, 1);
        benchmark::DoNotOptimize(game.time.hour);
    }
}
BENCHMARK(addOneHour)->Unit(benchmark::kMicrosecond);

void addOneDay(benchmark::State& state) {
    mdl::GameSave game = lateGame();
    for (auto _ : state) {
        mdl::addTime(game, 24);
        benchmark::DoNotOptimize(game.time.day);
    }
}
BENCHMARK(addOneDay)->Unit(benchmark::kMicrosecond);

// 120 days of play from the same late-game state, day by day.
void simulate120Days(benchmark::State& state) {
    const mdl::GameSave start = lateGame();
    for (auto _ : state) {
        state.PauseTiming();
        mdl::GameSave game = start;
        state.ResumeTiming();
        for (int day = 0; day < 120; ++day) mdl::addTime(game, 24);
        benchmark::DoNotOptimize(game.time.day);
    }
}
BENCHMARK(simulate120Days)->Unit(benchmark::kMillisecond);

}  // namespace
