#pragma once
// A new game on the tutorial's stand-in screens: the main scene tells the
// tutorial what it shows, and the test adds the controls the steps name.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/controllers/guide/Guide.h"
#include "app/controllers/quest/Talk.h"
#include "app/models/gameData/Current.h"
#include "support/game/GameDriver.h"
#include "support/game/GuideFakes.h"

namespace guide_test {

using game_support::addNamed;
using game_support::FakeGuideHand;

class GuideStage : public ::testing::Test {
protected:
    void SetUp() override {
        ctr::guide::reset();
        game.startNewGame("Ann", "hunter");
        ASSERT_NE(scene().mainView(), nullptr);
    }
    void TearDown() override {
        ctr::quest::resetTalks();
        ctr::guide::reset();
    }

    game_support::GuideMainScene& scene() const {
        auto* main = dynamic_cast<game_support::GuideMainScene*>(&game.scene());
        if (!main) throw std::logic_error("the guide's main scene does not run");
        return *main;
    }
    // Every hand in the running scene, closing ones included.
    std::vector<FakeGuideHand*> hands() const {
        std::vector<FakeGuideHand*> found;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* hand = dynamic_cast<FakeGuideHand*>(&node)) found.push_back(hand);
            for (const auto& child : node.children()) walk(*child);
        };
        walk(game.scene());
        return found;
    }
    // The one hand left once closing hands have gone; null when none is shown.
    FakeGuideHand* settledHand() {
        game.advance(1);
        auto shown = hands();
        EXPECT_LE(shown.size(), 1u);
        return shown.empty() ? nullptr : shown.front();
    }
    int stage() const { return game.save().guideNo.value_or(1); }

    game_support::GameDriver game{game_support::registerGuideFakes};
};

}  // namespace guide_test
