// A full day of ordinary actions through the controllers, with no screen: the
// completions follow their hours at once, as they do between frames in the game.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Gathering.h"
#include "app/controllers/player/Items.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The shipped tables and a new game on them, made once.
struct World {
    World() {
        engine::log::setLevel(engine::log::Level::Error);
        loaded = staticData::loadAll(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
        staticData::installUi(loaded.ui);
        staticData::install(loaded.registry);
        mdl::installStore(engine::KeyValueStore::open(":memory:"));
        mdr::install(nullptr);
        mdr::init();
        mdt::install(nullptr);
        mdl::init(start);
        start.place.curCity = "forest";
    }
    staticData::LoadResult loaded;
    mdl::GameSave start;
};

// Keeps the hero fed, watered and rested, so the day is all work.
void refresh(mdl::GameSave& game) {
    for (auto& [key, state] : game.player.states)
        if (key != "temp") state.amount = state.max.value_or(100);
}

}  // namespace

static void BM_FullDayOfGathering(benchmark::State& state) {
    static World world;
    int actions = 0;
    for (auto _ : state) {
        auto game = std::make_shared<mdl::GameSave>(world.start);
        mdl::install(game);
        engine::random().seed(11);
        const double end = game->time.day + 1.0;
        while (game->time.day + game->time.hour / 24.0 < end) {
            refresh(*game);
            for (const char* spot : {"tree", "herbCluster", "barkTree", "berryBush"}) ctr::player::resource(spot);
            ctr::player::collectRegister();
            actions += 5;
        }
        ctr::notice::reset();
    }
    state.counters["actions/day"] = benchmark::Counter(actions, benchmark::Counter::kAvgIterations);
    mdl::install(nullptr);
}
BENCHMARK(BM_FullDayOfGathering)->Unit(benchmark::kMillisecond);
