/*
 * Plays the first hours of a new game through GameDriver and checks what is in place while an
 * action's hours run and what arrives when they end. An action is started by a direct call, and
 * game.advance then lets its wait finish, so the checks between the two see the state halfway.
 * Costs and ingredients are put straight into the bag.
 */
#include <gtest/gtest.h>

#include "app/controllers/player/Build.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/player/Production.h"
#include "app/controllers/player/Time.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::FakeWait;
using game_support::GameDriver;

// Adds up every stack of the key in the bag, as one item may lie in several, and gives 0 when
// there is none. The save must already have a bag, since at throws without one.
double held(const mdl::GameSave& save, const std::string& key) {
    double sum = 0;
    for (const mdl::ItemStack& stack : save.box.at("bag").things) {
        if (stack.key == key) sum += stack.amount;
    }
    return sum;
}

TEST(FirstDishFlow, ANewGameBuildsTheFirePitAndCooksItsFirstDish) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(1);
    mdl::GameSave& save = game.save();
    ASSERT_EQ(save.place.curCity, "home");

    for (const staticData::Amount& cost : staticData::get().building.find("cooker")->require) {
        mdl::addItem(save, "bag", cost.key, cost.amount);
    }
    ctr::player::build("cooker");
    auto* wait = game.dialog<FakeWait>("Dialog.WaitDialog");
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->key, "build");
    EXPECT_DOUBLE_EQ(wait->seconds, ctr::player::waitSeconds(4));
    EXPECT_FALSE(save.building["cooker"].own.value_or(false)) << "built when the overlay has run";
    // Has to outlast the overlay of a 4 hour wait, because the building is owned only once that
    // has finished.
    game.advance(1.1);
    EXPECT_TRUE(save.building["cooker"].own.value_or(false));

    mdl::addItem(save, "bag", "carrot", 1);
    mdl::addItem(save, "bag", "fruit", 1);
    // Counted after the build, so that its own saves stay out of the one write expected below.
    int writes = game.store.writes("SAVE_DATA");
    double hour = save.time.hour;
    ctr::player::cook("carrot", "fruit", 1, "mixJuice");
    save.cook["mixJuice"] = 1;  // the servings dialog marks the dish it confirmed
    // The clock moves as soon as cook is called, while the ingredients and the dish change hands
    // only at the end of the wait.
    EXPECT_NEAR(save.time.hour - hour,
                *ctr::player::chargedHours(save, ctr::player::Workshop::Cook, "mixJuice", 1), 1e-9);
    EXPECT_EQ(held(save, "carrot"), 1) << "the ingredients leave only when the hours are over";
    game.advance(0.3);
    EXPECT_EQ(held(save, "carrot"), 0);
    EXPECT_EQ(held(save, "fruit"), 0);
    EXPECT_EQ(held(save, "mixJuice"), 1);
    game.advance(0.2);
    EXPECT_EQ(game.store.writes("SAVE_DATA"), writes + 1) << "the completion's save request at home";
}

TEST(FirstDishFlow, IngredientsGoneWhenTheHoursEndAreToldAndTheHoursKept) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(1);
    mdl::GameSave& save = game.save();
    save.building["cooker"].own = true;
    mdl::addItem(save, "bag", "carrot", 1);
    mdl::addItem(save, "bag", "fruit", 1);
    const int writes = game.store.writes("SAVE_DATA");
    const double hour = save.time.hour;
    // The list of toasts belongs to the class and not to this game, so earlier ones must go before
    // the count of 1 means anything.
    game_support::FakeToast::shown().clear();
    ctr::player::cook("carrot", "fruit", 1, "mixJuice");
    // The order was accepted with both ingredients in the bag. Taking one now shows that the
    // completion checks them again, and takes neither if one is short.
    mdl::useItem(save, "bag", "carrot", 1);  // gone while the pot was on
    game.advance(0.5);
    EXPECT_EQ(held(save, "mixJuice"), 0);
    EXPECT_EQ(held(save, "fruit"), 1) << "nothing is paid for a dish not made";
    EXPECT_GT(save.time.hour, hour);
    ASSERT_EQ(game_support::FakeToast::shown().size(), 1u);
    EXPECT_EQ(game_support::FakeToast::shown()[0],
              lang::get(*staticData::get().value.message.find("notenough")));
    EXPECT_EQ(game.store.writes("SAVE_DATA"), writes + 1) << "the hours spent are saved";
}

TEST(FirstDishFlow, SleepGainsStandAboveTheMaximumUntilTheOverlayEnds) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(1);
    mdl::GameSave& save = game.save();
    // Starting at 95, eight hours pass 100 only if the hourly gain is above 5 / 8 = 0.625.
    save.player.states["ps"].amount = 95;
    ctr::player::sleep(8, false);
    double gain = staticData::amountOf(*staticData::get().value.sleepView.canGet, "ps");
    EXPECT_GT(save.player.states["ps"].amount, 100) << "uncapped while the hours pass";
    // The full gain of 8 hours is the upper bound, with 1e-9 left for rounding.
    EXPECT_LT(save.player.states["ps"].amount, 95 + gain * 8 + 1e-9);
    game.advance(1.1);
    EXPECT_DOUBLE_EQ(save.player.states["ps"].amount, mdl::stateMax(save.player.states["ps"]));
}

}  // namespace
