/*
 * Spends hours through addTime and checks what they set off: the wait overlay, the death check,
 * cool-downs, growth, robbers and the ambience. The hours reach the clock inside the call, while
 * with a wait key and a completion the death check and then the completion come only when the
 * overlay ends. The tests therefore call run to let that time pass before they look at the result.
 * The stage records the screens, deaths and posts, and tests that loop over cases clear those
 * records where they count them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controllers/player/Robber.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/SaveStore.h"
#include "support/game/RulesStage.h"

namespace {

using ctr::player::addTime;
using rules_stage::RulesStage;

class TimeTest : public RulesStage {};

TEST_F(TimeTest, OverlayShowsForAQuarterOfTheClampedHoursThenCompletes) {
    struct Case {
        double hours;
        double seconds;
    };
    // The overlay lasts hours / 4 seconds with the hours held between 1 and 4. So 0.3 counts as 1
    // and gives 0.25, 2 gives 0.5, and 9 counts as 4 and gives 1. The clock still moves by the
    // unclamped hours.
    for (const Case c : {Case{0.3, 0.25}, Case{2, 0.5}, Case{4, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.hours);
        screens() = {};
        const double before = clock();
        bool done = false;
        addTime(c.hours, "cook", [&] { done = true; });
        // The hours are spent at once; only the completion waits for the overlay.
        EXPECT_NEAR(clock() - before, c.hours, 1e-9);
        ASSERT_EQ(screens().waits.size(), 1u);
        EXPECT_EQ(screens().waits[0].first, "cook");
        EXPECT_DOUBLE_EQ(screens().waits[0].second, c.seconds);
        // The run stops two sixtieths of a second short of the end, then goes three further, so
        // the completion is pinned to within a few frames of the overlay's length.
        run(c.seconds - 2.0 / 60);
        EXPECT_FALSE(done);
        run(3.0 / 60);
        EXPECT_TRUE(done);
    }
}

TEST_F(TimeTest, WithoutKeyOrCompletionTheHoursPassWithNoOverlay) {
    bool done = false;
    // Each of the three calls lacks the key, the completion or both, and so opens no overlay. The
    // clock starts at 6 and gains 3 * 3 = 9 hours.
    addTime(3, std::nullopt, [&] { done = true; });
    addTime(3, "cook", {});
    addTime(3);
    run(2);
    EXPECT_TRUE(screens().waits.empty());
    EXPECT_FALSE(done);  // a completion without a wait key is not run
    EXPECT_NEAR(clock(), 6 + 9, 1e-9);
}

TEST_F(TimeTest, DeathCheckRunsBeforeTheCompletionWhichStillRuns) {
    setState("moist", 0);
    std::vector<std::string> seen;
    // The completion notes what it finds when it runs: the death mark already set and one death
    // screen already shown. With the opposite order it would note "alive" and "0".
    addTime(1, "sleep", [&] {
        seen.push_back(game().isDead ? "dead" : "alive");
        seen.push_back(std::to_string(screens().deaths.size()));
    });
    // Until the overlay ends nobody knows.
    EXPECT_FALSE(game().isDead);
    EXPECT_TRUE(screens().deaths.empty());
    run(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"dead", "1"}));
    EXPECT_EQ(screens().deaths, std::vector<std::string>{"thirsty"});
}

TEST_F(TimeTest, WithoutOverlayDeathIsCheckedAtOnce) {
    setState("full", 0);
    // No run follows this call, so the death has to be found before addTime returns.
    addTime(3);
    EXPECT_TRUE(game().isDead);
    EXPECT_EQ(screens().deaths, std::vector<std::string>{"hunger"});
}

TEST_F(TimeTest, CoolDownsCountDownOnlyWhileRunning) {
    struct Case {
        double cd;
        double after;
    };
    // A running cool-down loses the full hour and may end below zero, as 0.5 becomes -0.5. Values
    // of 0 and -2 are not running and stay as they are, so they do not sink further with each
    // hour.
    for (const Case c : {Case{48, 47}, Case{0.5, -0.5}, Case{0, 0}, Case{-2, -2}}) {
        SCOPED_TRACE(c.cd);
        game().box["shit"].cd = c.cd;
        game().box["shower"].cd = c.cd;
        addTime(1);
        EXPECT_DOUBLE_EQ(*game().box["shit"].cd, c.after);
        EXPECT_DOUBLE_EQ(*game().box["shower"].cd, c.after);
    }
}

TEST_F(TimeTest, CropsRestInWinterWhileBrewsFerment) {
    for (const char* building : {"farm", "alco"}) {
        game().building[building].own = true;
        game().building[building].size = 1;
    }
    ASSERT_TRUE(mdl::addCrop(game(), "wheatCrop"));
    ASSERT_TRUE(mdl::addAlco(game(), "fruitAlco"));
    auto grown = [](const char* building) { return *mdl::getProductItem(game(), building, 1)->time; };

    addTime(2);  // autumn
    EXPECT_DOUBLE_EQ(grown("farm"), 2);
    EXPECT_DOUBLE_EQ(grown("alco"), 2);

    // Only the day is set by hand; the season is checked after the hours, once addTime has brought
    // it up to date. The brew goes from 2 to 4 while the crop stays at 2.
    game().time.day = 40;  // winter
    addTime(2);
    ASSERT_EQ(game().time.season, "winter");
    EXPECT_DOUBLE_EQ(grown("farm"), 2);
    EXPECT_DOUBLE_EQ(grown("alco"), 4);
}

TEST_F(TimeTest, OneRobberDialogAndOneFightPerThief) {
    game().robber.waiting = true;
    addTime(1);
    addTime(0.3);  // a repair item used in the bag panel beside the open dialog
    EXPECT_EQ(screens().robbers, (std::vector<bool>{true})) << "no second dialog over the first";

    mdl::addItem(game(), "register", "wood", 2);
    // The fight clears the waiting mark, and that is why the second call returns false and the
    // fight count stays at one.
    EXPECT_TRUE(ctr::player::fightRobber());
    EXPECT_FALSE(game().robber.waiting);
    EXPECT_TRUE(game().box["register"].things.empty()) << "emptied before the fight's loot comes";
    EXPECT_FALSE(ctr::player::fightRobber()) << "a stale Fight starts no second fight";
    EXPECT_EQ(fight->robberFights, 1);

    // Once the dialog is gone, the next thief has his own.
    ctr::screens::host()->closeDialog(ctr::screens::kRobberDialog);
    game().robber.waiting = true;
    addTime(1);
    EXPECT_EQ(screens().robbers.size(), 2u);
    ctr::player::dismissRobber();
    EXPECT_FALSE(game().robber.waiting);

    // The last dialog is closed first, so an open dialog cannot be the reason why no new one
    // comes; only the city differs from the case before.
    ctr::screens::host()->closeDialog(ctr::screens::kRobberDialog);
    game().robber.waiting = true;
    game().place.curCity = "river";
    addTime(1);
    EXPECT_EQ(screens().robbers.size(), 2u) << "only at home";
}

TEST_F(TimeTest, OneDeathScreenPerDeathThenNoticeDiaryAndSave) {
    setState("moist", 0);
    addTime(1, "sleep", [] {});
    // One hour of sleep has a 0.25 second overlay, so 0.3 seconds is enough to reach the death
    // check. Three checks find him dead, but only the first shows a screen and writes to the
    // diary.
    run(0.3);
    addTime(1, "sleep", [] {});
    run(0.3);
    addTime(2);
    EXPECT_EQ(screens().deaths.size(), 1u);
    EXPECT_EQ(wrote("dead"), 1);

    run(0.2);  // the notice goes one frame later, the save 0.1 s later
    ASSERT_EQ(net->posted.size(), 1u);
    EXPECT_EQ(net->posted[0].first, 6);
    ASSERT_EQ(net->posted[0].second.size(), 2u);
    // The notice carries the player's name and the cause as text in the current language, not the
    // key "thirsty".
    EXPECT_EQ(net->posted[0].second[0], "Ann");
    EXPECT_EQ(net->posted[0].second[1], lang::get(*staticData::get().value.deathReason.find("thirsty")));
    mdl::GameSave stored;
    ASSERT_TRUE(mdl::load(stored));
    EXPECT_TRUE(stored.isDead);
}

TEST_F(TimeTest, TheDiaryEntryCanBeLeftOut) {
    setState("hp", 0);
    // The argument leaves out only the diary entry; the cause is still returned and the screen
    // still shown.
    EXPECT_EQ(ctr::player::checkDeath(true), "health");
    EXPECT_EQ(wrote("dead"), 0);
    EXPECT_EQ(screens().deaths.size(), 1u);
}

TEST_F(TimeTest, ACheckWithoutCauseClearsTheDeathMark) {
    game().isDead = true;
    // The gauges are sound and only the mark is set, so the check derives the mark anew from the
    // gauges instead of keeping the old one.
    EXPECT_EQ(ctr::player::checkDeath(), std::nullopt);
    EXPECT_FALSE(game().isDead);
    EXPECT_TRUE(screens().deaths.empty());
}

// Each way back from the death screen, and the next death shows its screen again.
TEST_F(TimeTest, RevivalsFullAndHalfAtHomeAndStanding) {
    struct Case {
        bool standing;
        bool full;
        double states;
        bool bagKept;
    };
    for (const Case c :
         {Case{false, false, 50, false}, Case{false, true, 100, true}, Case{true, true, 100, true}}) {
        SCOPED_TRACE(testing::Message() << "standing " << c.standing << " full " << c.full);
        // Clearing the records and the death mark lets each row count its screens from zero: one
        // for the first death, two after the later one.
        screens() = {};
        game().isDead = false;
        game().place.curCity = "river";
        game().place.curPos = "branch";
        mdl::addItem(game(), "bag", "torch");
        setState("moist", 0);
        addTime(1);
        ASSERT_TRUE(game().isDead);

        ctr::player::resurrect(c.standing, c.full);
        EXPECT_FALSE(game().isDead);
        EXPECT_EQ(game().place.curCity, c.standing ? "river" : "home");
        for (const char* key : {"full", "moist", "san"}) {
            EXPECT_DOUBLE_EQ(game().player.states[key].amount, c.states) << key;
        }
        EXPECT_EQ(mdl::getItem(game(), "bag", "torch").has_value(), c.bagKept);

        addTime(1);
        EXPECT_EQ(screens().deaths.size(), 1u);  // alive again: no screen
        setState("full", 0);
        addTime(1);
        EXPECT_EQ(screens().deaths.size(), 2u);  // a new death shows a new screen
    }
}

TEST_F(TimeTest, AmbiencePlaysOnTheMapByDayPartOutsideFights) {
    game().place.curPos = "branch";
    setHour(21);
    ctr::player::checkPlaceSound();
    EXPECT_TRUE(ctr::player::isPlayNightSound());
    EXPECT_FALSE(ctr::player::isPlayDaySound());

    setHour(10);
    ctr::player::checkPlaceSound();
    EXPECT_FALSE(ctr::player::isPlayNightSound());
    EXPECT_TRUE(ctr::player::isPlayDaySound());

    // The fight flag is lifted again before the next step, so that there the position alone keeps
    // the day sound from playing.
    fight->fighting = true;
    ctr::player::checkPlaceSound();
    EXPECT_FALSE(ctr::player::isPlayDaySound());
    fight->fighting = false;

    game().place.curPos = "home";
    ctr::player::checkPlaceSound();
    EXPECT_FALSE(ctr::player::isPlayDaySound());
}

TEST_F(TimeTest, AmbienceWaitsForTheSoundToBeSwitchedOn) {
    game().place.curPos = "branch";
    setHour(22);
    mdr::data().settings.sound = false;
    ctr::player::checkPlaceSound();
    EXPECT_FALSE(ctr::player::isPlayNightSound());
    // Turning the setting on is followed by a new check, which is what starts the night sound.
    mdr::data().settings.sound = true;
    ctr::player::checkPlaceSound();
    EXPECT_TRUE(ctr::player::isPlayNightSound());
}

TEST_F(TimeTest, BadHoursCountAsNone) {
    const double before = clock();
    bool done = false;
    // Negative hours leave the clock alone but still open the shortest overlay, 0.25 seconds, so a
    // caller waiting for its completion is not left hanging.
    addTime(-1, "cook", [&] { done = true; });
    run(0.3);
    EXPECT_DOUBLE_EQ(clock(), before);
    EXPECT_TRUE(done);
}

}  // namespace
