/*
 * Gives each test a fresh world over fixture data that is parsed once per process. SetUp puts the
 * UI data, in-memory services and store, and the random seed in place before useRegistry, which
 * installs the registry and starts the game from it. These are process-wide, so TearDown
 * uninstalls the data, services and store, and a registry or store changed by one test does not
 * reach the next.
 */
#include "ModelFixture.h"

#include <cstdlib>

#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Random.h"

namespace mdl::test {

const staticData::LoadResult& fixtureData() {
    static const staticData::LoadResult loaded = [] {
        const char* root = std::getenv("WH_TEST_FIXTURES");
        std::string folder = std::string(root ? root : WH_RESOURCE_ROOT "/tests/fixtures") + "/models";
        return staticData::loadAll(staticData::folderFiles(folder));
    }();
    return loaded;
}

std::shared_ptr<staticData::Registry> editableRegistry() {
    return std::make_shared<staticData::Registry>(*fixtureData().registry);
}

void ModelTest::SetUp() {
    staticData::installUi(fixtureData().ui);
    services = std::make_shared<MemoryServices>();
    installServices(services);
    installStore(engine::KeyValueStore::open(":memory:"));
    engine::random().seed(7);
    useRegistry(fixtureData().registry);
}

void ModelTest::TearDown() {
    staticData::install(nullptr);
    staticData::installUi(nullptr);
    installServices(nullptr);
    installStore(nullptr);
}

void ModelTest::useRegistry(std::shared_ptr<const staticData::Registry> registry) {
    staticData::install(std::move(registry));
    // init carries over the playerid of the game it is given, so a blank one goes in.
    game = GameSave{};
    ASSERT_TRUE(init(game));
}

double ModelTest::held(const std::string& box, const std::string& key) const {
    // at throws for an unknown box, where put would create it.
    for (const ItemStack& stack : game.box.at(box).things) {
        if (stack.key == key) return stack.amount;
    }
    return 0;
}

void ModelTest::put(const std::string& box, const std::string& key, double amount,
                    std::optional<double> durable) {
    game.box[box].things.push_back(ItemStack{key, amount, std::nullopt, durable});
}

}  // namespace mdl::test
