// The achievements the rules complete as the player comes to see the world, weighed on the save
// whichever screen shows the moment.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/controllers/player/Milestones.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "support/game/WorkFixture.h"

namespace {

using namespace ctr::player;

// Sets up one condition at a time in the save or the static data, then leaves it to the rules to
// complete an achievement or not. The helpers are public, and game is made public too, because the
// table's lambdas call them from outside the class.
class MilestonesTest : public rules_test::WorkTest {
public:
    using WorkTest::game;

    // An hour of the day whose part shows the people (or does not).
    static double hourWherePeopleShow(bool show) {
        // Half-hour steps from midnight return the first hour that fits; hours without a day part
        // are skipped.
        for (double hour = 0; hour < 24; hour += 0.5) {
            const mdl::DayPartRef part = mdl::dayPartOf(hour);
            if (part.part && part.part->showNPC == show) return hour;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value must
        // still be returned.
        ADD_FAILURE() << "no day part with showNPC " << show;
        return 0;
    }
    // Opens every place of the table but `closed` (empty: every one).
    void openPlacesBut(const std::string& closed) {
        // The place table is rebuilt in an editable registry and then put to use as a whole.
        auto registry = editable();
        staticData::Table<staticData::PlaceRow> places;
        for (const auto& entry : registry->place) {
            staticData::PlaceRow row = entry.row;
            // All conditions are cleared first, so the season flag alone decides: with "town" as
            // the closed place, town gets a season condition and the other places get none.
            row.available = {};
            row.available.hasSeason = entry.key == closed;
            places.add(entry.key, row);
        }
        // Replaced only after the loop, which is still reading the old table.
        registry->place = places;
        useRegistry(registry);
    }
    // Learns straight from the science table, hidden entries included, so new rows are covered
    // without changing the test.
    static void learnAllBut(const std::string& missing) {
        for (const auto& entry : staticData::get().science)
            if (entry.key != missing) mdl::learnScience(game(), entry.key);
    }
    // The two flags are independent: peopleAbout picks the hour on the clock, while peopleListed
    // is handed to the rule as what the screen shows.
    static void atTown(bool peopleAbout, bool peopleListed, const std::string& place = "town") {
        game().time.hour = hourWherePeopleShow(peopleAbout);
        completePlaceAchievements(place, peopleListed);
    }
    static void feel(double temperature) {
        game().player.states["temp"].amount = temperature;
        // A new, empty value for each call, so no hour counted earlier can affect this one.
        std::optional<long long> counted;
        noteStatusShown(counted);
    }
};

// One row of the table: what happens, which achievement it concerns and whether that must complete
// it. The action is a plain function pointer, so its lambda cannot capture and gets the fixture as
// its argument.
struct Moment {
    const char* name;
    const char* achievement;
    void (*happen)(MilestonesTest&);
    bool completes;

    // GoogleTest uses this to print a failing parameter by name instead of as raw bytes.
    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class MilestoneMoments : public MilestonesTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(MilestoneMoments, CompleteTheirAchievementOnlyWhenTheConditionHolds) {
    const Moment& moment = GetParam();
    // Without this check, an achievement completed beforehand would make the rows that expect true
    // pass for nothing.
    ASSERT_FALSE(achievement::isCompleted(moment.achievement));
    moment.happen(*this);
    EXPECT_EQ(achievement::isCompleted(moment.achievement), moment.completes);
}

// clang-format off
const Moment kMoments[] = {
    {"EveryPlaceOpen", kAllPlacesOpen, [](MilestonesTest& t) { t.openPlacesBut(""); completeAllPlacesOpen(); }, true},
    {"OnePlaceClosed", kAllPlacesOpen, [](MilestonesTest& t) { t.openPlacesBut("town"); completeAllPlacesOpen(); }, false},
    {"JourneyOf8Hours", kLongJourneyDone, [](MilestonesTest&) { completeJourney(8); }, true},
    {"JourneyJustShort", kLongJourneyDone, [](MilestonesTest&) { completeJourney(7.9); }, false},
    {"FirstDeparture", kFirstDeparture, [](MilestonesTest&) { completeFirstDeparture(); }, true},
    {"AllResearchHiddenIncluded", kAllResearchLearned, [](MilestonesTest& t) { t.learnAllBut(""); completeAllResearch(); }, true},
    {"AllResearchButTheHiddenGift", kAllResearchLearned, [](MilestonesTest& t) { t.learnAllBut("bagSize_1"); completeAllResearch(); }, false},
    {"TownNobodyListedPeopleAbout", kTribeThanks, [](MilestonesTest& t) { t.atTown(true, false); }, true},
    {"TownWithPeopleListed", kTribeThanks, [](MilestonesTest& t) { t.atTown(true, true); }, false},
    {"TownWhileThePeopleRest", kTribeThanks, [](MilestonesTest& t) { t.atTown(false, false); }, false},
    {"AnotherPlaceNobodyListed", kTribeThanks, [](MilestonesTest& t) { t.atTown(true, false, "forest"); }, false},
    {"ATribesEventDone", "join1", [](MilestonesTest& t) { mdl::completeEvent(t.game(), "iceTownEvent"); t.atTown(true, true, "ice"); }, true},
    {"ATribesEventOpenOnly", "join1", [](MilestonesTest& t) { mdl::openEvent(t.game(), "iceTownEvent"); t.atTown(true, true, "ice"); }, false},
    {"BodyAbove30", kHot, [](MilestonesTest& t) { t.feel(31); }, true},
    {"BodyAt30", kHot, [](MilestonesTest& t) { t.feel(30); }, false},
    {"BodyBelowMinus30", kCold, [](MilestonesTest& t) { t.feel(-31); }, true},
    {"BodyAtMinus30", kCold, [](MilestonesTest& t) { t.feel(-30); }, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, MilestoneMoments, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MilestonesTest, LowMoraleCountsOnceAGameHourHoweverOftenTheBarRefreshes) {
    // The same variable goes into every call below, which is how a refresh can know that its hour
    // was already counted.
    std::optional<long long> counted;
    game().player.states["san"].amount = 5;
    noteStatusShown(counted);
    EXPECT_EQ(achievement::counter(kLowMorale), 0) << "morale above nothing counts nothing";

    game().player.states["san"].amount = 0;
    // 10.2 and 10.9 both fall in hour 10 and count once; 11 begins a new hour and counts again.
    game().time.hour = 10.2;
    noteStatusShown(counted);
    game().time.hour = 10.9;
    noteStatusShown(counted);
    EXPECT_EQ(achievement::counter(kLowMorale), 1) << "two refreshes within one hour";
    EXPECT_TRUE(achievement::isCompleted("sanlow"));

    game().time.hour = 11;
    noteStatusShown(counted);
    EXPECT_EQ(achievement::counter(kLowMorale), 2) << "the next hour counts again";
}

}  // namespace
