/*
 * Plays the toilet and the farm in a fully started game with a full bag, checking both the toast
 * the player sees and the state that is left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/controllers/player/Living.h"
#include "app/controllers/player/Production.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Production.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::FakeToast;
using game_support::GameDriver;

class FullBagFlow : public ::testing::Test {
protected:
    void SetUp() override {
        game.startNewGame("Ann", "hunter");
        game.advance(1);
        // Toasts from the start of the game are dropped, so the tests can compare the whole list.
        FakeToast::shown().clear();
        mdl::ItemBox& bag = game.save().box["bag"];
        for (int i = 0; static_cast<int>(bag.things.size()) < bag.size; ++i) {
            // Numbered keys keep the stacks from merging, so each add takes a slot and the loop
            // ends.
            mdl::addItem(game.save(), "bag", "stone" + std::to_string(i), 1);
        }
    }
    static std::string bagfull() { return lang::get(*staticData::get().value.message.find("bagfull")); }

    GameDriver game;
};

TEST_F(FullBagFlow, TheToiletToastsAndSpendsItsHour) {
    ctr::player::shit();
    game.advance(0.5);
    EXPECT_EQ(FakeToast::shown(), std::vector<std::string>{bagfull()});
    EXPECT_DOUBLE_EQ(*game.save().box["shit"].cd, 47);
}

TEST_F(FullBagFlow, AReadyCropStaysInItsSlotAndToasts) {
    game.save().building["farm"].list->emplace(
        1, mdl::ProductSlot{"wheatCrop", {}, "crop", 48, 90, true, "wheat", 12});
    ctr::player::getProductItem("farm", 1);
    game.advance(0.1);
    EXPECT_EQ(FakeToast::shown(), std::vector<std::string>{bagfull()});
    // The slot must outlive the refused harvest, or the crop would be lost.
    EXPECT_NE(mdl::getProductItem(game.save(), "farm", 1), nullptr);
}

}  // namespace
