/*
 * Follows journeys that gotoCity starts, hop by hop, and the views that record where the player
 * is. A journey holds a guard while it runs: a second one is refused until arrival, death, a scene
 * change or a reset releases it. A hop waits half a second, then moves the hero and spends the
 * link's hours, after which an ambush may halt the journey until the fight, and the loot of a win,
 * are over. Tests must therefore run the stage between steps, and finish a pending fight by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/util/EventIds.h"
#include "support/game/RulesStage.h"

namespace {

using ctr::player::gotoCity;
using rules_stage::RulesStage;

class TravelTest : public RulesStage {
protected:
    // The `onGoto` events since the last clear.
    std::vector<std::string> gotos() const {
        std::vector<std::string> hops;
        // The event record holds other names as well, so only the one sent at the start of each
        // hop is picked out.
        for (const std::string& name : events) {
            if (name == ::event::onGoto.name) hops.push_back(name);
        }
        return hops;
    }
    // Every night hop meets an ambush, the clock at one in the morning.
    void certainAmbushAtNight() {
        auto data = editable();
        staticData::DayPart night = *data->value.time.find("night");
        // A rate of 1 makes the ambush independent of the draw. The changed row replaces the old
        // one under the same key and counts only once the data is installed.
        night.rateInMap = 1;
        data->value.time.add("night", night);
        staticData::install(data);
        setHour(1);
    }
    // The fraction of single-hop journeys from home to the river, set off at the hour, that
    // met an ambush; every fight ends in a flight.
    double ambushShare(double hour, int journeys) {
        int fights = 0;
        for (int n = 0; n < journeys; ++n) {
            game().place.curCity = "home";
            setHour(hour);
            gotoCity("river");
            run(0.5);
            if (fight->pending) {
                ++fights;
                // Each fight is finished as a flight, because a win would open the loot and keep
                // the guard held into the next round.
                fight->finish(false);
            }
            // Hundreds of hops would otherwise drain the gauges and end the sample with a death.
            for (const char* key : {"full", "moist", "hp", "ps", "san"}) setState(key, 100);
        }
        // The cast keeps the division from being done in integers: 120 fights in 400 journeys give
        // 0.3, not 0.
        return static_cast<double>(fights) / journeys;
    }
};

TEST_F(TravelTest, HopsOneLinkAtATimeWithHalfASecondEach) {
    gotoCity("town");  // home - river (1 h) - town (0.5 h)
    EXPECT_TRUE(ctr::player::isTravelling());
    EXPECT_EQ(events, std::vector<std::string>{::event::onGoto.name});
    EXPECT_EQ(game().place.curCity, "home");
    EXPECT_DOUBLE_EQ(clock(), 6);

    run(0.5);
    EXPECT_EQ(game().place.curCity, "river");
    // The hero reaches the river after half a second and the clock gains that link's full hour at
    // once, 6 to 7. The second hop then adds its 0.5 only after another half second.
    EXPECT_NEAR(clock(), 7, 1e-9);
    run(0.4);
    EXPECT_NEAR(clock(), 7, 1e-9);
    run(0.1);
    EXPECT_NEAR(clock(), 7.5, 1e-9);
    EXPECT_EQ(game().place.curCity, "town");
    EXPECT_TRUE(game().place.places["town"].visited);
    // The river was only passed through, so the place screen opens once, for the journey's goal.
    EXPECT_EQ(screens().count("Place.CityView"), 1);
    EXPECT_FALSE(ctr::player::isTravelling());
    EXPECT_TRUE(fight->fights.empty());  // by day no ambush
}

TEST_F(TravelTest, TheTravelScienceShortensEveryHop) {
    struct Case {
        const char* learned;
        double factor;
    };
    for (const Case c :
         {Case{nullptr, 1}, Case{"mapup_1", 0.77}, Case{"mapup_2", 0.625}, Case{"mapup_3", 0.5}}) {
        SCOPED_TRACE(c.factor);
        // Nothing is unlearned between the rows, so the later ones have the lower levels too and
        // the highest one decides the factor; the factors are not multiplied together.
        if (c.learned) mdl::learnScience(game(), c.learned);
        EXPECT_DOUBLE_EQ(ctr::player::travelFactor(), c.factor);
    }
    game().box["scienceTable"].learned.clear();
    mdl::learnScience(game(), "mapup_1");
    game().place.curCity = "home";
    gotoCity("town");
    run(0.5);
    // The one-hour link costs 1 * 0.77 hours and the half-hour link 0.5 * 0.77 = 0.385, which puts
    // the clock at 6.77 and then 7.155.
    EXPECT_NEAR(clock(), 6.77, 1e-9);
    run(0.5);
    EXPECT_NEAR(clock(), 6.77 + 0.385, 1e-9);
}

TEST_F(TravelTest, AmbushChancesFollowTheDayPart) {
    EXPECT_DOUBLE_EQ(ambushShare(10, 100), 0);
    // With 400 journeys a share of 0.3 has a standard deviation of about 0.023, so the tolerance
    // of 0.07 is three of them. By day the share must be exactly zero, and fewer journeys are
    // enough.
    EXPECT_NEAR(ambushShare(20.5, 400), 0.3, 0.07);
    EXPECT_NEAR(ambushShare(0.5, 400), 0.8, 0.07);
    ASSERT_FALSE(fight->fights.empty());
    EXPECT_EQ(fight->fights.back(), "wolf");
}

TEST_F(TravelTest, ATorchKeepsAmbushesOffAtNightAndBurnsByTheHour) {
    mdl::addItem(game(), "bag", "durabletorch");
    setHour(1);
    gotoCity("town");
    run(1);
    EXPECT_TRUE(fight->fights.empty());
    // Both hops burn the torch for their own hours, 1 + 0.5, and the value counts up from zero.
    EXPECT_DOUBLE_EQ(*mdl::getItem(game(), "bag", "durabletorch")->stack->durable, 1.5);

    // By day the torch stays cold.
    setHour(10);
    gotoCity("home");
    run(1.5);
    EXPECT_DOUBLE_EQ(*mdl::getItem(game(), "bag", "durabletorch")->stack->durable, 1.5);
}

TEST_F(TravelTest, ATorchBurntOutOnOneHopLeavesTheNextOpen) {
    certainAmbushAtNight();
    // A torch breaks at 12 hours burnt. Starting at 11.5, it runs out during the one-hour hop but
    // still covers that whole hop; the half-hour hop after it is made in the dark.
    mdl::addItem(game(), "bag", "torch", 1, 11.5);  // half an hour of light left
    gotoCity("town");
    run(0.5);
    EXPECT_FALSE(mdl::getItem(game(), "bag", "torch"));  // it kept off the first ambush and broke
    EXPECT_TRUE(fight->fights.empty());
    run(0.5);
    EXPECT_EQ(fight->fights.size(), 1u);
}

TEST_F(TravelTest, AWonAmbushOpensTheLootAndTheJourneyWaitsForIt) {
    certainAmbushAtNight();
    gotoCity("town");
    run(0.5);
    ASSERT_TRUE(fight->pending);
    EXPECT_TRUE(fight->prefixGiven);  // an empty prefix set
    EXPECT_EQ(game().place.curCity, "river");
    fight->nightMonster = std::nullopt;  // no further ambushes
    fight->finish(true);
    EXPECT_EQ(screens().count("Dialog.VictoryDialog"), 1);
    run(2);
    EXPECT_EQ(game().place.curCity, "river");  // waiting for the loot
    ASSERT_TRUE(screens().lootLeave);
    // Calling the stored callback stands for the player leaving the loot dialog; until then the
    // journey stayed at the river for two seconds, far longer than a hop takes.
    screens().lootLeave();
    run(0.4);
    EXPECT_EQ(gotos().size(), 1u);  // 0.5 s after the loot, then the next hop
    run(0.2);
    // The 0.4 and 0.2 seconds together pass the half second after the loot, so the second hop has
    // begun, but its own half second is still to run.
    EXPECT_EQ(gotos().size(), 2u);
    run(0.5);
    EXPECT_EQ(game().place.curCity, "town");
    EXPECT_FALSE(ctr::player::isTravelling());
}

TEST_F(TravelTest, AFlightGoesOnButDeathInAnAmbushEndsTheJourney) {
    certainAmbushAtNight();
    gotoCity("town");
    run(0.5);
    ASSERT_TRUE(fight->pending);
    fight->finish(false);  // fled
    run(0.5);
    ASSERT_TRUE(fight->pending);
    EXPECT_EQ(game().place.curCity, "town");
    // The death mark is set before the fight ends, since the journey reads it when the fight
    // reports back. The hero already stands in the town, but a dead man's journey opens no place
    // screen.
    game().isDead = true;
    fight->finish(false);
    run(2);
    EXPECT_FALSE(ctr::player::isTravelling());
    EXPECT_EQ(screens().count("Place.CityView"), 0);  // no arrival
}

TEST_F(TravelTest, ALootDialogGoneUnansweredDoesNotHoldTheGuard) {
    certainAmbushAtNight();
    screens().lootDropsListener = true;
    gotoCity("river");
    run(0.5);
    ASSERT_TRUE(fight->pending);
    fight->finish(true);
    ctr::player::closeAllDialog();
    run(1);
    EXPECT_FALSE(ctr::player::isTravelling());
    // A new journey is the real proof that the guard is free, as it would be ignored if the old
    // one still held it.
    gotoCity("home");
    EXPECT_TRUE(ctr::player::isTravelling());
}

TEST_F(TravelTest, OneJourneyAtATimeAndUnreachablePlacesDoNothing) {
    gotoCity("town");
    // The second journey is dropped, neither queued nor swapped in: two seconds are enough to
    // reach the town, and the hero is still there afterwards.
    gotoCity("forest");
    run(2);
    EXPECT_EQ(game().place.curCity, "town");

    gotoCity("upgradePlace");  // no link reaches it
    gotoCity("nowhere");
    // A refused destination must not leave the guard set, or no later journey could start.
    run(1);
    EXPECT_EQ(game().place.curCity, "town");
    EXPECT_FALSE(ctr::player::isTravelling());
}

TEST_F(TravelTest, AJourneyCutOffByASceneChangeReleasesItsGuard) {
    gotoCity("town");
    ASSERT_TRUE(ctr::player::isTravelling());
    app->enterScene("TestScene");
    run(0.1);
    EXPECT_FALSE(ctr::player::isTravelling());
    // The two hops would have needed one second, so after two the old journey is surely not coming
    // back. The next one shows that travel works in the new scene.
    run(2);
    EXPECT_EQ(game().place.curCity, "home");  // it never went on

    gotoCity("river");
    run(0.6);
    EXPECT_EQ(game().place.curCity, "river");
}

TEST_F(TravelTest, AResetOutdatesTheJourneyUnderWay) {
    gotoCity("town");
    ctr::player::resetTravel();
    EXPECT_FALSE(ctr::player::isTravelling());
    // No scene change helps here: the step that was already waiting must find its journey outdated
    // and leave the hero at home.
    run(2);
    EXPECT_EQ(game().place.curCity, "home");
}

TEST_F(TravelTest, TheFirstArrivalPostsTheNewPlaceOnce) {
    // The river is marked as not visited, so the first journey counts as the discovery; the second
    // arrival finds the mark set and posts nothing.
    game().place.places["river"].visited = false;
    gotoCity("river");
    run(1);
    gotoCity("home");
    run(1);
    gotoCity("river");
    run(1);
    int posted = 0;
    for (const auto& [id, args] : net->posted) {
        if (id != 8) continue;
        ++posted;
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], "Ann");
        EXPECT_EQ(args[1], lang::get(*staticData::get().place.find("river")->name));
    }
    EXPECT_EQ(posted, 1);
}

TEST_F(TravelTest, ArrivalEmptiesTheRegisterAndGoingHomeSaves) {
    mdl::addItem(game(), "register", "wood", 3);
    game().place.curCity = "river";
    game().place.curPos = "branch";
    gotoCity("home");
    run(0.6);
    EXPECT_TRUE(game().box["register"].things.empty());
    EXPECT_EQ(game().place.curPos, "home");
    EXPECT_EQ(ctr::player::curView(), "Home.HomeView");
    // Arriving home leaves no previous view behind, so there is nothing for goBack to return to.
    EXPECT_FALSE(ctr::player::lastView());
    run(0.2);
    EXPECT_TRUE(mdl::isHasSaveData());
    ASSERT_FALSE(screens().toasts.empty());
    EXPECT_EQ(screens().toasts.back(), lang::get(*staticData::get().value.message.find("save")));
}

TEST_F(TravelTest, TheDungeonEntranceAsksFirst) {
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        screens() = {};
        game().event.things.insert("tramp_3");  // the town is open to pass through
        game().place.curCity = "town";
        game().place.curPos = "branch";
        gotoCity("dunguen");
        run(0.6);
        ASSERT_EQ(screens().confirms, std::vector<std::string>{"dungeon_desc"});
        EXPECT_EQ(game().place.curPos, "branch");  // the world map stays until the answer
        // The 7 is set after the question opens and tells the answers apart: a yes starts the
        // dungeon again at stair 1, a no leaves the count untouched.
        game().dungeon.stairCount = 7;
        screens().confirmAnswer(answer);
        EXPECT_EQ(game().place.curCity, "dunguen");
        EXPECT_EQ(game().place.curPos, answer ? "dungeon" : "branch");
        EXPECT_EQ(game().dungeon.stairCount, answer ? 1 : 7);
        // Declined, the mouth's place screen shows its people.
        EXPECT_EQ(screens().count("Place.CityView"), answer ? 0 : 1);
    }
}

TEST_F(TravelTest, AJourneyToTheCurrentPlaceOnlyArrivesAgain) {
    game().place.curCity = "river";
    gotoCity("river");
    EXPECT_EQ(screens().count("Place.CityView"), 1);  // at once: no hop
    EXPECT_DOUBLE_EQ(clock(), 6);
    EXPECT_TRUE(gotos().empty());
}

TEST_F(TravelTest, AHopsHungerShowsDeathButTheJourneyGoesOn) {
    // So little moisture is gone within the first hop. Unlike a death in an ambush, one found
    // while the hours pass shows its screen but does not stop the journey.
    setState("moist", 0.1);
    gotoCity("town");
    run(1);
    EXPECT_EQ(screens().deaths, std::vector<std::string>{"thirsty"});
    EXPECT_EQ(game().place.curCity, "town");
    EXPECT_EQ(screens().count("Place.CityView"), 1);
}

TEST_F(TravelTest, ShowingHomeReportsStolenGoodsOnce) {
    game().robber.stoled = {{"wood", 4}};
    ctr::player::enterView(ctr::player::kHomeView);
    // False marks the report of stolen goods, true the panel of a thief who is waiting. Showing
    // the report moves the goods to the register and empties the stolen list, so the second
    // homecoming has nothing to report.
    EXPECT_EQ(screens().robbers, std::vector<bool>{false});
    EXPECT_DOUBLE_EQ(mdl::getItem(game(), "register", "wood")->stack->amount, 4);
    EXPECT_TRUE(game().robber.stoled.empty());
    EXPECT_EQ(wrote("robber"), 1);

    ctr::player::enterView(ctr::player::kHomeView);
    EXPECT_EQ(screens().robbers.size(), 1u);
}

TEST_F(TravelTest, AThiefWaitingAtHomeIsFoughtBeforeTheStolenGoodsAreReported) {
    game().robber.stoled = {{"wood", 4}};
    game().robber.waiting = true;
    ctr::player::enterView(ctr::player::kHomeView);
    // No report takes the place of the thief's panel, and the thief still waits.
    EXPECT_TRUE(screens().robbers.empty());
    // The stolen list has to stay filled here, or the goods would be lost before a later
    // homecoming could report them.
    EXPECT_TRUE(game().robber.waiting);
    EXPECT_FALSE(game().robber.stoled.empty());
    EXPECT_EQ(wrote("robber"), 0);

    // Once he is dealt with, the next homecoming reports the goods.
    game().robber.waiting = false;
    ctr::player::enterView(ctr::player::kHomeView);
    EXPECT_EQ(screens().robbers, std::vector<bool>{false});
    EXPECT_EQ(wrote("robber"), 1);
}

TEST_F(TravelTest, ViewsRecordWhereThePlayerIs) {
    ctr::player::enterView(ctr::player::kPlaceMap);
    EXPECT_EQ(game().place.curPos, "branch");
    ctr::player::enterView(ctr::player::kDungeonView);
    EXPECT_EQ(game().place.curPos, "dungeon");
    EXPECT_EQ(ctr::player::lastView(), "Place.PlaceMap");
    ctr::player::enterView("Debug.DebugView");
    // The debug view has no position of its own, so the last known one is kept.
    EXPECT_EQ(game().place.curPos, "dungeon");
    ctr::player::enterView(ctr::player::kHomeView);
    EXPECT_EQ(game().place.curPos, "home");
    EXPECT_EQ(game().place.curCity, "home");
}

TEST_F(TravelTest, GoBackRefusesTheDungeonEntranceAndReturnsToTheMap) {
    game().place.curCity = "dunguen";
    ctr::player::goBack();
    run(0.1);
    ASSERT_EQ(screens().toasts.size(), 1u);
    EXPECT_EQ(screens().toasts[0], lang::get(*staticData::get().value.message.find("nogoback")));

    game().place.curCity = "river";
    ctr::player::enterView(ctr::player::kPlaceMap);
    ctr::player::enterView("Debug.DebugView");
    ctr::player::goBack();
    EXPECT_EQ(ctr::player::curView(), "Place.PlaceMap");
    // Going back uses up the previous view instead of swapping the two, so a second call does not
    // bounce to the debug view but sets off for home.
    EXPECT_FALSE(ctr::player::lastView());

    ctr::player::goBack();  // no previous view: the journey home
    run(0.6);
    EXPECT_EQ(game().place.curCity, "home");
}

TEST_F(TravelTest, TheReturnScrollLeavesTheDeadWhereTheyFell) {
    game().place.curCity = "river";
    game().place.curPos = "branch";
    game().dungeon.stairCount = 4;
    setState("moist", 0);
    // The scroll's return runs as the completion, after the death check at the end of the 0.25
    // second overlay. It finds the hero dead and moves him nowhere.
    ctr::player::addTime(0.3, "scroll", ctr::player::returnByScroll);
    run(0.3);
    EXPECT_TRUE(game().isDead);
    EXPECT_NE(ctr::screens::host()->findDialog("Dialog.DeathDialog"), nullptr);
    EXPECT_EQ(game().place.curCity, "river");

    // Reviving him where he lies keeps him at the river, so the later move home can only come from
    // the scroll. That return also puts the stair count back from 4 to 1.
    ctr::player::resurrect(true, true);
    ctr::player::addTime(0.3, "scroll", ctr::player::returnByScroll);
    run(0.3);
    EXPECT_EQ(game().place.curCity, "home");
    EXPECT_EQ(game().dungeon.stairCount, 1);
}

}  // namespace

namespace {

TEST_F(TravelTest, TheMapRevealsEachOpenPlaceOnceAndWarnsOncePerGame) {
    EXPECT_TRUE(ctr::player::firstMapVisit());
    EXPECT_TRUE(game().player.isReadWarning);
    EXPECT_FALSE(ctr::player::firstMapVisit()) << "the warning is read";

    const auto open = mdl::getPlaceValidList(game(), staticData::get().place);
    std::string shown, closed;
    // The places are picked from the data: the first closed one, and the first open one not yet
    // revealed. A place with no saved state, or one whose created mark is unset, counts as not
    // revealed.
    for (const auto& [key, row] : staticData::get().place.entries()) {
        if (!open.contains(key) && closed.empty()) closed = key;
        const auto state = game().place.places.find(key);
        const bool revealed = state != game().place.places.end() && state->second.created.value_or(false);
        if (open.contains(key) && !revealed && shown.empty()) shown = key;
    }
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(closed.empty());
    EXPECT_TRUE(ctr::player::revealPlace(shown));
    EXPECT_TRUE(game().place.places[shown].created.value_or(false));
    EXPECT_FALSE(ctr::player::revealPlace(shown)) << "once";
    EXPECT_FALSE(ctr::player::revealPlace(closed)) << "a closed place stays hidden";
    EXPECT_FALSE(game().place.places[closed].created.value_or(false));
}

}  // namespace
