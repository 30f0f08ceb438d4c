// The home actions played by touches on the real screens, from a stored game
// continued on the cover: each one's effect on the game, and what a refused one
// leaves behind.

#include <gtest/gtest.h>

#include <iostream>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "wholegame/screens/HomeHands.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

class HomeHandsRun : public wholegame::ScreenRun {};

TEST_F(HomeHandsRun, Explore) {
    continueOnTheCover([](mdl::GameSave& save) {
        mdl::addItem(save, "bag", "wood", 20);
        mdl::addItem(save, "bag", "bark", 4);
        for (auto& [k, b] : save.building) std::cout << k << " own=" << b.own.value_or(false) << "\n";
    });
    if (HasFatalFailure()) return;
    std::cout << hands.screensOpen() << "\n";
    wholegame::HomeHands home(hands);
    bool ok = home.build("sleepPlace");
    std::cout << ok << " " << home.why << " " << hands.where() << "\n";
    ok = home.sleep(3, false);
    std::cout << ok << " " << home.why << " " << hands.where() << "\n";
}

}  // namespace
