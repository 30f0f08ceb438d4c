// Opening a bag of 1000 item cells: building each cell from its layout, against
// handing out cells the view pool collected after the bag was last closed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/util/smart.h"
#include "app/util/util.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/ViewBase.h"

namespace {

constexpr int kCells = 1000;

class BagItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<BagItem> RESOURCE_FILENAME{"Views.ItemCell"};
    static void describe(mvc::Methods<BagItem> m) { m.add(WH_CALLBACK(onClick)); }

private:
    void onClick() {}
};

class SceneView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<SceneView> RESOURCE_FILENAME{"Views.Scene"};
};

// An application with the cell and a running scene holding an empty bag.
struct Stage {
    Stage() {
        engine::log::setLevel(engine::log::Level::Error);
        engine::director().reset();
        auto& fs = engine::FileSystem::instance();
        fs.setResourceRoot(std::string(WH_RESOURCE_ROOT) + "/tests/fixtures");
        fs.clearSearchRoots();
        fs.addSearchRoot("layout/");
        mvc::ViewRegistry screens;
        screens.add<BagItem>("app.views.Bag.BagItem").add<SceneView>("app.scenes.Scene");
        app = std::make_unique<mvc::AppBase>(std::move(screens));
        util::setApp(app.get());
        smart::setup();
        app->enterScene("Scene");
        bag = engine::Node::create();
        app->getScene()->node().addChild(bag);
    }
    ~Stage() {
        bag.reset();
        smart::setup();
        engine::director().reset();
        util::setApp(nullptr);
    }

    std::unique_ptr<mvc::AppBase> app;
    engine::Node::Ptr bag;
};

void BM_BuildCells(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) stage.bag->addChild(stage.app->createView("Bag.BagItem")->nodePtr());
        stage.bag->removeAllChildren();
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_BuildCells)->Unit(benchmark::kMillisecond);

void BM_PooledCells(benchmark::State& state) {
    Stage stage;
    smart::Pool& pool = smart::getPool("Bag.BagItem");
    // The first opening builds the cells; closing the bag frees them at the next pass.
    for (int i = 0; i < kCells; ++i) stage.bag->addChild(pool.createView()->nodePtr());
    stage.bag->removeAllChildren();
    pool.GC();
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) stage.bag->addChild(pool.createView()->nodePtr());
        stage.bag->removeAllChildren();
        pool.GC();
    }
    state.counters["built"] = static_cast<double>(pool.usedCount() + pool.freeCount());
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_PooledCells)->Unit(benchmark::kMillisecond);

}  // namespace
