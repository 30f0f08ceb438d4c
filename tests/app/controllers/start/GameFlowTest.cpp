// Whole games through the driver: a new game with its name and profession,
// leaving to the cover and continuing where the hero stood.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/controllers/player/Living.h"
#include "app/controllers/player/Production.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/SaveStore.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;
namespace scr = ctr::screens;

// Follows the dialogs one by one: answering one opens the next, so each fake is looked up only
// after the previous one was answered.
TEST(GameFlow, NewGameAsksNameThenProfessionThenTellsTheStory) {
    GameDriver game;
    EXPECT_FALSE(mdl::isHasSaveData());
    ctr::player::newGame();
    EXPECT_EQ(game.scene().getName(), scr::kMainScene);
    EXPECT_EQ(game.scene().opened, (std::vector<std::string>{"top:Dialog.InputNameDialog"}));
    ASSERT_FALSE(game.scene().views.empty());
    // The home view comes first, and the name dialog lies on top of it.
    EXPECT_EQ(game.scene().views.front(), "Home.HomeView");

    // The nameless game is stored about 0.1 s after the start.
    EXPECT_EQ(game.store.writes("SAVE_DATA"), 0);
    // Time stands still until the driver advances it, which makes the delayed write visible as 0
    // before and 1 after.
    game.advance(0.1);
    EXPECT_EQ(game.store.writes("SAVE_DATA"), 1);
    EXPECT_FALSE(game.save().playerName);

    // The name goes into the save as soon as it is given, and the profession carousel opens in the
    // same step.
    game.dialog<game_support::FakeNameEntry>(scr::kInputNameDialog)->give("Ann");
    EXPECT_EQ(game.save().playerName, "Ann");
    auto* carousel = game.dialog<game_support::FakeProfession>(scr::kSelectProfessionDialog);
    // Stops here if the dialog is missing, as the next line goes through the pointer.
    ASSERT_TRUE(carousel);
    carousel->choose("hunter");
    EXPECT_EQ(game.save().profession, "hunter");
    auto* story = game.dialog<game_support::FakeStory>(scr::kDaiRuDialog);
    ASSERT_TRUE(story);
    game.advance(0.1);
    EXPECT_EQ(game.store.writes("SAVE_DATA"), 2) << "the profession choice writes again";
    // The list keeps every dialog opened so far, so it proves the order and that none was opened
    // twice.
    EXPECT_EQ(game.scene().opened,
              (std::vector<std::string>{"top:Dialog.InputNameDialog", "top:Dialog.SelectProfessionDialog",
                                        "top:Dialog.DaiRuDialog"}));

    // Two taps bring the story to its end, and the 0.3 s give the dialog time to close.
    story->tap();
    story->tap();
    game.advance(0.3);
    EXPECT_EQ(game.scene().findDialog(scr::kDaiRuDialog), nullptr);
    // The funnel saw the new game, the name and the story, in order.
    EXPECT_EQ(game.analytics->sent,
              (std::vector<std::string>{"Tutorail_101", "Tutorail_102", "Tutorail_103"}));
    EXPECT_EQ(game.analytics->accounts, (std::vector<std::string>{"Ann"}));
}

// Leaves from the forest, where the exit writes nothing, so continuing brings back the last save
// made at home.
TEST(GameFlow, ExitToTheCoverAndContinueResumesAtHome) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);
    // Wood and position are changed directly in memory without a save request. They exist in this
    // game alone and are expected to be gone after continuing.
    mdl::addItem(game.save(), "bag", "wood", 3);
    game.save().place.curCity = "forest";
    game.save().place.curPos = "branch";
    ctr::player::exitToCover();
    EXPECT_EQ(game.scene().getName(), scr::kCoverScene);
    EXPECT_FALSE(game.save().playerName) << "the cover holds no game in memory";
    ASSERT_TRUE(mdl::isHasSaveData());

    // Start on the cover goes the way of a player with a stored game, which reads it back and
    // enters the main scene.
    game.pressStart();
    EXPECT_EQ(game.scene().getName(), scr::kMainScene);
    EXPECT_EQ(game.save().playerName, "Ann");
    EXPECT_EQ(game.save().profession, "hunter");
    EXPECT_EQ(game.save().place.curCity, "home");
    EXPECT_EQ(game.save().place.curPos, "home");
    EXPECT_TRUE(game.scene().opened.empty()) << "a living, named hero gets no dialog";
    // The stored save did not hold the wood (no request passed since it was added).
    EXPECT_FALSE(mdl::getItem(game.save(), "bag", "wood"));
    // Continuing reports the loaded game to the server with the hero's name as the argument.
    ASSERT_FALSE(game.net->posts.empty());
    EXPECT_EQ(game.net->posts.back().second, (std::vector<std::string>{"Ann"}));
}

TEST(GameFlow, FromANewGameToTheFirstCookedDish) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    // Exactly one of each ingredient, so paying for the dish empties both entries and `getItem`
    // finds nothing.
    mdl::addItem(game.save(), "bag", "flower", 1);
    mdl::addItem(game.save(), "bag", "fruit", 1);
    const double hourBefore = game.save().time.hour;
    // Starting a game has written already, so the later check compares against this number instead
    // of 0.
    const int writes = game.store.writes("SAVE_DATA");

    ctr::player::cook("flower", "fruit", 1, "jam");
    auto* wait = game.dialog<game_support::FakeWait>(scr::kWaitDialog);
    ASSERT_TRUE(wait) << "the hours pass behind the wait overlay";
    EXPECT_EQ(wait->key, "cook");
    // The clock moves on when cooking starts, while the exchange of items is held back until the
    // overlay is done.
    EXPECT_GT(game.save().time.hour, hourBefore);
    EXPECT_FALSE(mdl::getItem(game.save(), "bag", "jam")) << "the dish comes after the wait";

    // The overlay tells how long it runs. The extra 0.05 s carries the clock just past its end but
    // stays below the 0.1 s save delay.
    game.advance(wait->seconds + 0.05);
    EXPECT_TRUE(mdl::getItem(game.save(), "bag", "jam"));
    EXPECT_FALSE(mdl::getItem(game.save(), "bag", "flower")) << "the ingredients are paid after the hours";
    EXPECT_FALSE(mdl::getItem(game.save(), "bag", "fruit"));
    // Completes the save delay that began when the wait ended, so the one requested write has now
    // happened.
    game.advance(0.1);
    EXPECT_EQ(game.store.writes("SAVE_DATA"), writes + 1) << "cooking at home requests one save";
    EXPECT_EQ(game.scene().findDialog(scr::kWaitDialog), nullptr);
}

// A hero about to die of thirst in his sleep; `revive` answers the death screen.
void dieOfThirstInSleepAndRevive(const std::function<void(GameDriver&, game_support::FakeDeath&)>& revive,
                                 double expectedMoist, bool bagKept) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    mdl::addItem(game.save(), "bag", "wood", 2);
    // With 1 left, eight hours of sleep use up the moisture, so the hero dies during the wait and
    // not at once.
    game.save().player.states["moist"].amount = 1;
    ctr::player::sleep(8, false);
    auto* wait = game.dialog<game_support::FakeWait>(scr::kWaitDialog);
    ASSERT_TRUE(wait);
    // The death screen is held back while the wait overlay runs, so the clock has to pass its end
    // first.
    game.advance(wait->seconds + 0.05);
    auto* death = game.dialog<game_support::FakeDeath>(scr::kDeathDialog);
    ASSERT_TRUE(death) << "the death screen opens once the hours are over";
    EXPECT_EQ(death->reason, "thirsty");
    EXPECT_TRUE(game.save().isDead);
    // Several hours are slept, and the death must still open its screen a single time.
    EXPECT_EQ(std::count(game.scene().opened.begin(), game.scene().opened.end(), "top:Dialog.DeathDialog"),
              1);

    revive(game, *death);
    // Long enough for the dialogs to close and for the 0.1 s save delay to run out.
    game.advance(0.5);
    EXPECT_FALSE(game.save().isDead);
    // 50 after the half revival and 100 after a full one; the starting value 1 plays no part.
    EXPECT_EQ(game.save().player.states["moist"].amount, expectedMoist);
    EXPECT_EQ(mdl::getItem(game.save(), "bag", "wood").has_value(), bagKept);
    EXPECT_EQ(game.scene().findDialog(scr::kDeathDialog), nullptr) << "a revival closes every dialog";
    EXPECT_EQ(game.save().place.curCity, "home");
    // Looks into the stored text rather than the game in memory, since a revival that was never
    // written would be lost on the next start.
    EXPECT_NE(game.store.get("SAVE_DATA").find("\"isDead\":false"), std::string::npos)
        << "the revival is saved";
}

TEST(GameFlow, DeathByThirstDuringSleepAndEachRevival) {
    // Both buttons of the death screen lead to the same confirm dialog. The button and the answer
    // together pick the revival.
    auto answer = [](GameDriver& game, int value) {
        auto* ask = game.dialog<game_support::FakeConfirm>(scr::kContinueDialog);
        ASSERT_TRUE(ask);
        ask->answer(value);
    };
    {
        SCOPED_TRACE("load: half states, bag emptied");
        dieOfThirstInSleepAndRevive(
            [&](GameDriver& game, game_support::FakeDeath& death) {
                // Load with answer 1 gives the cheaper revival: states at 50, and the wood in the
                // bag is gone.
                death.pressLoad();
                answer(game, 1);
            },
            50, false);
    }
    {
        SCOPED_TRACE("full revival at home");
        dieOfThirstInSleepAndRevive(
            [&](GameDriver& game, game_support::FakeDeath& death) {
                // Answer 1 after the revive button takes the hero home with full states and his
                // bag.
                death.pressRevive();
                answer(game, 1);
            },
            100, true);
    }
    {
        SCOPED_TRACE("full revival where he fell (at home here)");
        dieOfThirstInSleepAndRevive(
            [&](GameDriver& game, game_support::FakeDeath& death) {
                // Answer 0 revives him on the spot. He slept at home, so the city is the same as
                // in the case before.
                death.pressRevive();
                answer(game, 0);
            },
            100, true);
    }
}

}  // namespace
