// The clock step: midnights, day parts and seasons announced once, the body
// temperature's approach to the surroundings, worn equipment and the night's
// toll on morale away from home.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ModelFixture.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {
namespace {

using test::ModelTest;

// Drives addTime from chosen dates and states and checks what one step changes: the date, the
// announcements, the midnight rules, body temperature and the player's states. The test services
// collect the written lines and remember the last day part and season announced, which is how a
// step knows what is new. The strings here are the exact English lines, colour markup included.
// The DayParts tests check the pure time functions beneath the clock without a game.
const std::string kEvening = "<font color='#F88000'>It's getting dark.</font>";
const std::string kNight = "<font color='#F83603'>Now is midnight.</font>";
const std::string kWinter = "<font color='#33FF0A'>Winter is here.</font>";

class ClockTest : public ModelTest {
protected:
    // Presets the day part and season that match the starting time, day 1 at six in autumn.
    // Without them the first step would announce morning and autumn as well, and each exact
    // comparison of lines would have to allow for that.
    void SetUp() override {
        ModelTest::SetUp();
        services->lang = "en";
        services->lastDayPart = "morning";
        services->lastSeason = "autumn";
    }
};

TEST(DayParts, WindowsAndSeasons) {
    // This test has no game fixture, so it installs the registry itself and removes it at the end.
    staticData::install(test::fixtureData().registry);
    // Windows include their start and exclude their end: evening runs from 20 to 24, night from 0
    // to 4, morning from 4 to 20.
    EXPECT_EQ(dayPartOf(20).key, "evening");
    EXPECT_EQ(dayPartOf(23.99).key, "evening");
    EXPECT_EQ(dayPartOf(0).key, "night");
    EXPECT_EQ(dayPartOf(3.99).key, "night");
    EXPECT_EQ(dayPartOf(4).key, "morning");
    EXPECT_EQ(dayPartOf(19.99).key, "morning");
    EXPECT_TRUE(isInEvening(21) && isInNight(1) && isInMorning(12));
    EXPECT_FALSE(isInEvening(1) || isInNight(4) || isInMorning(20));
    // A window whose start is above its end wraps past midnight, so 22 to 2 holds 23 and 1 but not
    // 2.
    EXPECT_TRUE(inWindow(23, 22, 2) && inWindow(1, 22, 2) && !inWindow(2, 22, 2));
    // Seasons last 30 days and the year 120, so day 121 is autumn again.
    for (auto [day, season] : {std::pair{1, "autumn"},
                               {30, "autumn"},
                               {31, "winter"},
                               {61, "spring"},
                               {91, "summer"},
                               {120, "summer"},
                               {121, "autumn"}}) {
        EXPECT_EQ(seasonOf(day), season) << day;
    }
    // The values fit 50 times the fourth power of a sine with its sign kept, at 3 degrees of angle
    // a day and crossing zero on day 15. Day 1 is 42 degrees before that: 0.669 to the fourth is
    // 0.2005, times 50 gives 10.02.
    for (auto [day, temp] :
         {std::pair{1, 10.02}, {15, 0.0}, {30, -12.5}, {45, -50.0}, {75, 0.0}, {105, 50.0}}) {
        EXPECT_NEAR(seasonTemperature(day), temp, 0.01) << day;
    }
    staticData::install(nullptr);
}

TEST(DayParts, NightHoursAreCountedInTenths) {
    staticData::install(test::fixtureData().registry);
    // Both ends of the span are counted, so one hour from 20 is 11 points of a tenth, or 1.1. A
    // span of no hours is the exception: its single point would otherwise give 0.1.
    EXPECT_NEAR(nightHours(20, 1), 1.1, 1e-9);
    EXPECT_NEAR(nightHours(22, 4), 4.1, 1e-9);
    EXPECT_NEAR(nightHours(6, 1), 0, 1e-9);
    EXPECT_NEAR(nightHours(2, 1), 1.1, 1e-9) << "the night window counts as the evening does";
    EXPECT_EQ(nightHours(22, 0), 0) << "no hours, no night";
    staticData::install(nullptr);
}

TEST_F(ClockTest, FourteenHoursFromSixAnnounceTheEveningOnly) {
    addTime(game, 14);
    EXPECT_EQ(game.time, (GameTime{1, 20, "autumn"}));
    EXPECT_EQ(services->lines, std::vector<std::string>{kEvening});
    EXPECT_EQ(services->lastDayPart, "evening");
}

TEST_F(ClockTest, InTheDungeonADayPartIsRecordedButNotWritten) {
    game.place.curPos = "dungeon";
    addTime(game, 14);
    EXPECT_TRUE(services->lines.empty());
    // The part is marked as announced even though no line was written, so coming home in the same
    // evening does not bring the line up late.
    EXPECT_EQ(services->lastDayPart, "evening");
    game.place.curPos = "home";
    addTime(game, 1);
    EXPECT_TRUE(services->lines.empty()) << "already announced";
}

TEST_F(ClockTest, MidnightRunsTheDailyRulesForTheEndingDay) {
    game.time = GameTime{10, 22, "autumn"};
    services->lastDayPart = "evening";
    game.robber.lastDate = 0;  // ten days without a thief: one comes tonight
    // 22 + 3 = 25 passes one midnight, leaving day 11 at 1.
    addTime(game, 3);
    EXPECT_EQ(game.time.day, 11);
    EXPECT_DOUBLE_EQ(game.time.hour, 1);
    EXPECT_EQ(game.robber.lastDate, 10) << "the rules saw the day that ended";
    EXPECT_TRUE(game.robber.waiting);
    EXPECT_EQ(services->lines, std::vector<std::string>{kNight});
}

TEST_F(ClockTest, FortyEightHoursRunTheDailyRulesTwice) {
    game.time = GameTime{20, 10, "autumn"};
    game.dungeon.stairData = {{1, 5}};
    for (int day : {9, 10, 11}) game.memory.push_back(MemoryEntry{"build", GameTime{day, 8, "autumn"}, {}});
    addTime(game, 48);
    EXPECT_EQ(game.time.day, 22);
    EXPECT_DOUBLE_EQ(game.time.hour, 10);
    // Two midnights each take 1 from the floor's 5.
    EXPECT_EQ(game.dungeon.stairData.at(1), 3);
    ASSERT_EQ(game.memory.size(), 1u) << "days 20 and 21 ended: entries before day 10, then day 11, went";
    EXPECT_EQ(game.memory[0].time.day, 11);
}

TEST_F(ClockTest, EachMidnightOfALongStepRegrowsByItsOwnDaysSeason) {
    struct Case {
        int day;
        const char* season;
        double hours;
        double amount, count;  // the corn spot (0.2 a day at full speed) afterwards
    };
    // Autumn adds 0.1 a day, winter nothing, spring a full unit. Using the starting season for the
    // whole step would give 0.2 in the first case and 0 in the second; using the final season
    // would give 0 and 2.
    for (const Case& c : {Case{30, "autumn", 48, 0, 0.1},   // autumn's day 30, then winter's day 31
                          Case{60, "winter", 48, 1, 0},     // winter's day 60, then spring's day 61
                          Case{59, "winter", 96, 2, 0}}) {  // two winter days, two spring days
        SCOPED_TRACE(c.day);
        ResourcePool& corn = game.place.places.at("town").resource->at("corn");
        corn = ResourcePool{0, 0};
        game.time = GameTime{c.day, 10, c.season};
        addTime(game, c.hours);
        EXPECT_EQ(corn.amount, c.amount);
        EXPECT_NEAR(corn.count, c.count, 1e-9);
    }
}

TEST_F(ClockTest, TheSeasonTurnsAndIsAnnouncedOnce) {
    game.time = GameTime{30, 23, "autumn"};
    services->lastDayPart = "evening";
    addTime(game, 2);
    EXPECT_EQ(game.time.season, "winter");
    EXPECT_EQ(services->lines, (std::vector<std::string>{kNight, kWinter}));
    addTime(game, 1);
    // This step passes another midnight, into day 32, so night falls again while the season stays
    // winter and must not be repeated.
    addTime(game, 30);
    EXPECT_EQ(std::count(services->lines.begin(), services->lines.end(), kWinter), 1);
}

TEST_F(ClockTest, ANewGameDoesNotRepeatWhatWasAnnounced) {
    services->lastDayPart.reset();
    services->lastSeason.reset();
    addTime(game, 1);
    EXPECT_EQ(services->lines.size(), 2u) << "morning and autumn, the first time";
    addTime(game, 1);
    EXPECT_EQ(services->lines.size(), 2u);
}

TEST_F(ClockTest, BodyTemperatureMovesTwoDegreesAnHourNeverPastTheSurroundings) {
    auto data = test::editableRegistry();
    data->value.sleepView.propsTemp = 10;  // sleeping by the fire fixes the surroundings
    useRegistry(data);
    struct Case {
        double t;
        double hours;
        const char* worn;
        double expected;
    };
    // The surroundings are 10 unless worn items change them. At 2 degrees an hour 5 becomes 7,
    // while 9.5 and 11 stop at 10 instead of overshooting. The cloak halves cooling, so 14 loses
    // 1, and 2.5 hours take 30 down by 5.
    const Case cases[] = {
        {5, 1, nullptr, 7},
        {9.5, 1, nullptr, 10},
        {11, 1, nullptr, 10},
        {10, 1, nullptr, 10},
        {5, 0, nullptr, 5},
        {5, 1, "coat", 6},  // warming halved; its tempBuff raises the surroundings to
                            // 15
        {14, 1, "cloak", 13},
        {30, 2.5, nullptr, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        game.equip.clear();
        // The item's own name serves as the equipment slot, which is enough for its effects to
        // count.
        if (c.worn) game.equip[c.worn] = c.worn;
        setState("temp", c.t);
        addTime(game, c.hours, true);
        EXPECT_DOUBLE_EQ(state("temp"), c.expected);
    }
}

TEST_F(ClockTest, TheFireWarmsOnlyTheHoursPassedByIt) {
    game.time = GameTime{45, 8, "winter"};  // the coldest day: -50 outside
    setState("temp", 0);
    addTime(game, 1, true);  // the fire gives 30
    EXPECT_DOUBLE_EQ(state("temp"), 2);
    // Without the fire the target is the outdoor cold again, so the 2 degrees just gained are
    // lost.
    addTime(game, 1);
    EXPECT_DOUBLE_EQ(state("temp"), 0);
}

TEST_F(ClockTest, ThePlaceAddsToTheSurroundings) {
    game.time = GameTime{15, 8, "autumn"};  // 0 by the curve
    game.place.curCity = "ice";             // -20
    // Only one degree above the target of 0 - 20, so a full step of 2 would overshoot to -21.
    setState("temp", -19);
    addTime(game, 1);
    EXPECT_DOUBLE_EQ(state("temp"), -20);
}

TEST_F(ClockTest, NightHoursAwayFromHomeCostMorale) {
    game.time = GameTime{1, 20, "autumn"};
    addTime(game, 1);
    EXPECT_DOUBLE_EQ(state("san"), 100) << "no loss at home";
    game.time = GameTime{1, 20, "autumn"};
    game.place.curCity = "town";
    addTime(game, 1);
    // One evening hour counts as 1.1 night hours, at 3 points of morale each.
    EXPECT_NEAR(state("san"), 100 - 1.1 * 3, 1e-9);
    setState("san", 1);
    // The clock is set back before each case, since the step before has moved it on.
    game.time = GameTime{1, 20, "autumn"};
    addTime(game, 4);
    EXPECT_EQ(state("san"), 0) << "stops at 0";
    setState("san", 50);
    game.time = GameTime{1, 22, "autumn"};
    addTime(game, 0);
    EXPECT_EQ(state("san"), 50) << "a step of no hours at night costs nothing";
}

TEST_F(ClockTest, TheBandDrainsTheStatesEveryHour) {
    game.time = GameTime{45, 8, "winter"};
    setState("temp", -40);  // veryCold: full 3, moist 3, ps 3 an hour
    setState("ps", 4);
    // Two hours ask for 6 stamina and only 4 are there. The missing 2 are taken from health at 2
    // points each, which costs 4.
    addTime(game, 2);
    EXPECT_DOUBLE_EQ(state("full"), 70 - 6);
    EXPECT_DOUBLE_EQ(state("moist"), 80 - 6);
    EXPECT_DOUBLE_EQ(state("ps"), 0);
    EXPECT_DOUBLE_EQ(state("hp"), 100 - 2 * 2) << "stamina debt of 2 at hp_dec_by_ps 2";
}

TEST_F(ClockTest, WornItemsRestoreUpToTheMaximum) {
    auto data = test::editableRegistry();
    staticData::Table<staticData::TempRow> painless;  // the bands drain nothing, so only the items count
    // Each band keeps its name and description but gets an empty list of drains. Otherwise the
    // band's loss would mix with what the scarf restores.
    for (const auto& [band, row] : data->temp)
        painless.add(band, staticData::TempRow{row.name, {}, row.desc});
    data->temp = painless;
    useRegistry(data);
    game.equip = {{"scarf", "scarf"}};
    setState("full", 50);
    addTime(game, 10);
    // Ten hours at 2 an hour add 20. From 90 the same gain is cut at 100.
    EXPECT_DOUBLE_EQ(state("full"), 70);
    setState("full", 90);
    addTime(game, 10);
    EXPECT_DOUBLE_EQ(state("full"), 100);
    game.equip = {{"amulet", "amulet"}};
    game.player.states["hp"] = StateValue{145, 150};
    addTime(game, 10);
    // The cap is the state's own raised maximum of 150, not the usual 100.
    EXPECT_DOUBLE_EQ(state("hp"), 150);
}

TEST_F(ClockTest, HoursThatAreNoCountAreRefused) {
    const GameSave before = game;
    addTime(game, -1);
    // Comparisons with NaN are false, so a plain test for negative hours would let it through. The
    // whole save is compared to show that nothing moved.
    addTime(game, std::nan(""));
    addTime(game, std::numeric_limits<double>::infinity());
    EXPECT_EQ(game, before);
    EXPECT_TRUE(services->lines.empty());
}

TEST_F(ClockTest, TimeCompletesTheWellAndTheYear) {
    game.time = GameTime{40, 8, "winter"};
    addTime(game, 1);
    EXPECT_TRUE(services->completed.empty());
    // The first step completed nothing; once this science is learned, the next step records the
    // well.
    learnScience(game, "wellDig_6");
    addTime(game, 1);
    EXPECT_EQ(services->completed, KeySet{"wellmax"});
    game.time = GameTime{120, 23, "summer"};
    addTime(game, 2);
    // 23 + 2 passes into day 121, the first day after a full year. The well is already in the set,
    // so only membership is tested.
    EXPECT_TRUE(services->completed.contains("year1"));
}

}  // namespace
}  // namespace mdl
