#pragma once
// Shared by the home and field work tests: the shipped design data (editable per
// test), a fresh new game as the running game, in-memory stores, a seeded random
// engine and a recorder of the change events. No scene runs, so a timed action's
// completion follows its hours at once.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/storage/KeyValueStore.h"

namespace rules_test {

// The shipped design data, loaded once.
inline const staticData::LoadResult& shippedData() {
    static const staticData::LoadResult loaded =
        staticData::loadAll(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
    return loaded;
}

// The test base: a fresh new game on the shipped tables for every test.
class WorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        staticData::installUi(shippedData().ui);
        mdl::installServices(nullptr);
        mdl::installStore(engine::KeyValueStore::open(":memory:"));
        mdr::install(nullptr);
        mdr::init();
        mdt::install(nullptr);
        ctr::notice::reset();
        engine::random().seed(7);
        for (const char* name :
             {::event::onItemChange.name, ::event::onBuildData.name, ::event::onPlayerData.name}) {
            listeners_.push_back(engine::director().events().addFixedListener(
                name, [this, name](engine::EventCustom&) { ++events[name]; }));
        }
        useRegistry(std::make_shared<staticData::Registry>(*shippedData().registry));
    }

    void TearDown() override {
        for (const auto& listener : listeners_) ::event::remove(listener);
        ctr::notice::reset();
        mdl::install(nullptr);
        mdt::install(nullptr);
        staticData::install(nullptr);
        staticData::installUi(nullptr);
        mdl::installServices(nullptr);
        mdl::installStore(nullptr);
    }

    // A copy of the shipped tables for a test to change, then useRegistry().
    static std::shared_ptr<staticData::Registry> editable() {
        return std::make_shared<staticData::Registry>(*shippedData().registry);
    }
    // Installs the tables and starts a fresh new game on them.
    void useRegistry(std::shared_ptr<const staticData::Registry> registry) {
        staticData::install(std::move(registry));
        auto fresh = std::make_shared<mdl::GameSave>();
        ASSERT_TRUE(mdl::init(*fresh));
        mdl::install(fresh);
        events.clear();
    }

    static mdl::GameSave& game() { return mdl::current(); }
    // Game hours since day 1, hour 0: how far the clock moved.
    static double clock() { return (game().time.day - 1) * 24 + game().time.hour; }
    // The amount a box holds of an item over all its stacks.
    static double held(const std::string& box, const std::string& key) {
        double sum = 0;
        for (const mdl::ItemStack& stack : game().box[box].things) {
            if (stack.key == key) sum += stack.amount;
        }
        return sum;
    }
    static double state(const std::string& key) { return game().player.states.at(key).amount; }
    // Puts the item amounts of a cost into the bag, `times` over (state keys are skipped).
    static void give(const staticData::RequireList& cost, double times = 1) {
        for (const staticData::Amount& entry : cost) {
            if (staticData::get().isStateKey(entry.key)) continue;
            mdl::addItem(game(), "bag", entry.key, entry.amount * times);
        }
    }
    // The keys of the diary entries written so far, oldest first.
    static std::vector<std::string> diaryKeys() {
        std::vector<std::string> keys;
        for (const mdl::MemoryEntry& entry : game().memory) keys.push_back(entry.key);
        return keys;
    }
    static bool wrote(const std::string& key) {
        for (const mdl::MemoryEntry& entry : game().memory) {
            if (entry.key == key) return true;
        }
        return false;
    }

    std::map<std::string, int> events;  // change events dispatched, by name

private:
    std::vector<::event::Listener> listeners_;
};

}  // namespace rules_test
