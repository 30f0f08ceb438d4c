// What the status bar's thermometer shows, pinned over places x day parts x
// seasons once the body has settled to its surroundings: the seasons' curve plus
// the place's own temperature (cold places read colder than home, the dungeon
// with its mouth's cold), the same at every hour of a day, in Celsius in Chinese
// and in Fahrenheit in English, each with its unit; and the season turning as the
// clock says.

#include <cmath>
#include <functional>
#include <numbers>

#include "app/controllers/player/Time.h"
#include "app/models/gameData/Clock.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/event.h"
#include "app/views/Common/PlayerState.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;

// Hours enough for the body to reach the coldest or hottest surroundings from comfort.
constexpr double kSettle = 40;

class TemperatureTableTest : public FightSceneStage {
protected:
    // The status bar's temperature gauge.
    views::PlayerState* thermometer() const {
        views::PlayerState* found = nullptr;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* gauge = dynamic_cast<views::PlayerState*>(&node); gauge && gauge->key() == "temp")
                found = gauge;
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*main);
        return found;
    }
    // The seasons' curve of the surroundings on a day, in degrees from comfort.
    static double season(int day) {
        const double s = std::sin(std::numbers::pi * (day + 45) / 60);
        return 50 * (s < 0 ? -1 : 1) * std::pow(s, 4);
    }
};

TEST_F(TemperatureTableTest, TheThermometerReadsTheSeasonAndThePlaceAtEveryHour) {
    start();
    save().equip.clear();  // no coat warming the surroundings
    struct Place {
        const char* key;
        double temp;  // the place's own, from its row
    };
    const Place places[] = {{"home", 0}, {"ice", -10}, {"fire", 10}, {"iceberg", -15}, {"dunguen", -5}};
    struct Season {
        int day;
        const char* name;
    };
    const Season seasons[] = {{10, "autumn"}, {45, "winter"}, {80, "spring"}, {105, "summer"}};
    for (const Place& place : places) {
        ASSERT_EQ(staticData::get().place.find(place.key)->temp.value_or(0), place.temp) << place.key;
        for (const Season& s : seasons) {
            for (const double hour : {1.0, 12.0, 22.0}) {  // night, day, evening
                SCOPED_TRACE(std::string(place.key) + " day " + std::to_string(s.day) + " hour " +
                             std::to_string(hour));
                // Forty hours towards the moment: the body (2 degrees an hour) has met its
                // surroundings by then, whatever it was before.
                const double from = s.day * 24.0 + hour - kSettle;
                save().time.day = static_cast<int>(from / 24);
                save().time.hour = from - save().time.day * 24.0;
                save().player.states["temp"].amount = 0;
                save().place.curCity = place.key;
                mdl::addTime(save(), kSettle);
                ASSERT_EQ(save().time.day, s.day);
                ASSERT_EQ(save().time.hour, hour);
                EXPECT_EQ(save().time.season, s.name);
                const double body = season(s.day) + place.temp;
                EXPECT_NEAR(save().player.states["temp"].amount, body, 1e-9);
                const double celsius = std::ceil(body) + 24;
                for (const char* language : {"cn", "en"}) {
                    mdr::data().settings.lang = language;
                    event::dispatch(event::onLanguage);
                    event::dispatch(event::onPlayerData);
                    const std::string shown =
                        language == std::string("en")
                            ? std::to_string(static_cast<int>(std::lround(celsius * 9 / 5 + 32))) + "°F"
                            : std::to_string(static_cast<int>(celsius)) +
                                  "°C";  // a degree sign every font draws
                    EXPECT_EQ(textOf(*thermometer(), "value"), shown) << language;
                }
            }
        }
    }
}

TEST_F(TemperatureTableTest, TheSeasonTurnsAsTheClockSays) {
    start();
    const std::pair<int, const char*> turns[] = {
        {30, "winter"}, {60, "spring"}, {90, "summer"}, {120, "autumn"}, {240, "autumn"}};
    for (const auto& [lastDay, next] : turns) {
        SCOPED_TRACE(lastDay);
        save().time.day = lastDay;
        save().time.hour = 12;
        mdl::addTime(save(), 1);
        EXPECT_NE(save().time.season, next) << "still the season of day " << lastDay;
        mdl::addTime(save(), 13);  // past midnight
        EXPECT_EQ(save().time.day, lastDay + 1);
        EXPECT_EQ(save().time.season, next);
    }
}

}  // namespace
