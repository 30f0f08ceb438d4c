#pragma once
// Shared by the game-save tests: the small fixture data set under
// tests/fixtures/models (so rule tests do not move when the shipped content
// does), and a test base that puts it in place with in-memory services, an
// in-memory store and a seeded random engine, and starts a new game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/Loader.h"

namespace mdl::test {

// The fixture data, loaded once.
const staticData::LoadResult& fixtureData();
// A copy of the fixture registry for a test to change before installing it.
std::shared_ptr<staticData::Registry> editableRegistry();

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a changed registry (and starts the game afresh on it).
    void useRegistry(std::shared_ptr<const staticData::Registry> registry);

    double state(const std::string& key) const { return game.player.states.at(key).amount; }
    void setState(const std::string& key, double amount) { game.player.states[key].amount = amount; }
    // The amount of the first stack of an item in a box (0 when there is none).
    double held(const std::string& box, const std::string& key) const;
    // Puts stacks into a box directly, bypassing the rules under test.
    void put(const std::string& box, const std::string& key, double amount,
             std::optional<double> durable = {});

    std::shared_ptr<MemoryServices> services;
    GameSave game;
};

}  // namespace mdl::test
