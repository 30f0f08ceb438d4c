// Dying of thirst in one's sleep through the game driver, and each way back from
// the death screen.

#include <gtest/gtest.h>

#include <string>

#include "app/controllers/player/Living.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/SaveStore.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;
namespace scr = ctr::screens;

int diaryCount(const mdl::GameSave& save, const std::string& key) {
    int n = 0;
    for (const mdl::MemoryEntry& entry : save.memory) n += entry.key == key;
    return n;
}

// A hero whose thirst runs out during eight hours of sleep, away from home.
void dieInSleep(GameDriver& game) {
    game.save().player.states["moist"].amount = 2;
    ctr::player::sleep(8, false);
    EXPECT_EQ(game.dialog<game_support::FakeDeath>(scr::kDeathDialog), nullptr)
        << "not before the overlay ends";
    game.advance(1);
}

struct Revival {
    const char* name;
    bool load;   // the load button (half states, bag emptied, home)
    int answer;  // the full revival's confirmation: 1 at home, 0 where he lies
    bool home;
    double moist;
    bool bagKept;
};

class ThirstDeathFlow : public ::testing::TestWithParam<Revival> {};

TEST_P(ThirstDeathFlow, TheDeathScreenShowsOnceAndEachRevivalBringsHimBack) {
    const Revival revival = GetParam();
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);
    mdl::addItem(game.save(), "bag", "wood", 3);
    game.save().place.curCity = "forest";

    dieInSleep(game);
    auto* death = game.dialog<game_support::FakeDeath>(scr::kDeathDialog);
    ASSERT_TRUE(death);
    EXPECT_EQ(death->reason, "thirsty");
    EXPECT_EQ(diaryCount(game.save(), "sleep"), 1) << "the sleep still completes";
    EXPECT_EQ(diaryCount(game.save(), "dead"), 1);

    // Further hours while dead show no second screen.
    ctr::player::addTime(1, "shit", [] {});
    game.advance(0.5);
    ctr::player::addTime(2);
    int screens = 0;
    for (const std::string& opened : game.scene().opened) screens += opened.ends_with(scr::kDeathDialog);
    EXPECT_EQ(screens, 1);
    game.advance(0.2);
    mdl::GameSave stored;
    ASSERT_TRUE(mdl::load(stored));
    EXPECT_TRUE(stored.isDead) << "death saves away from home";

    if (revival.load) {
        death->pressLoad();
    } else {
        death->pressRevive();
    }
    auto* ask = game.dialog<game_support::FakeConfirm>(scr::kContinueDialog);
    ASSERT_TRUE(ask);
    ASSERT_TRUE(ask->answer(revival.answer));
    game.advance(0.3);

    const mdl::GameSave& save = game.save();
    EXPECT_FALSE(save.isDead);
    EXPECT_EQ(save.place.curCity, revival.home ? "home" : "forest");
    EXPECT_DOUBLE_EQ(save.player.states.at("moist").amount, revival.moist);
    EXPECT_EQ(mdl::getItem(save, "bag", "wood").has_value(), revival.bagKept);
    EXPECT_EQ(game.scene().findDialog(scr::kDeathDialog), nullptr);
    ASSERT_TRUE(mdl::load(stored));
    EXPECT_FALSE(stored.isDead) << "the revival saves wherever he stands";

    // A later death is a new death with its own screen.
    dieInSleep(game);
    screens = 0;
    for (const std::string& opened : game.scene().opened) screens += opened.ends_with(scr::kDeathDialog);
    EXPECT_EQ(screens, 2);
}

INSTANTIATE_TEST_SUITE_P(Revivals, ThirstDeathFlow,
                         ::testing::Values(Revival{"LoadHalfAtHome", true, 1, true, 50, false},
                                           Revival{"FullAtHome", false, 1, true, 100, true},
                                           Revival{"FullStanding", false, 0, false, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
