// The status bar's refresh: day, hour, season and day-part pictures, the two
// temperature achievements, the low-morale counter (once per game hour, not per
// refresh) and the captions in the current language.

#include "MainSceneStage.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

class StatusBarTest : public main_scene_test::MainSceneStage {
protected:
    std::string text(const char* node) const { return main->ui<engine::ui::Label>(node)->string(); }
    std::string picture(const char* node) const { return main->ui<engine::ui::Image>(node)->texture(); }
    static void setState(const char* key, double amount) {
        mdl::current().player.states[key].amount = amount;
        event::dispatch("onPlayerData");
    }
};

TEST_F(StatusBarTest, ShowsTheWholeDayAndHourAndThePicturesOfTheTime) {
    enter();
    struct Case {
        int day;
        double hour;
        const char* season;
        const char* hourText;
        const char* clock;
        const char* seasonPic;
    };
    const std::vector<Case> cases{
        {7, 23.9, "winter", "23", "images/newnew/dusk.png", "images/newnew/winter.png"},
        {12, 20, "spring", "20", "images/newnew/dusk.png", "images/newnew/spring.png"},
        {40, 4, "summer", "4", "images/newnew/day.png", "images/newnew/summer.png"},
        {101, 0, "autumn", "0", "images/newnew/night.png", "images/newnew/autumn.png"},
        // A season the game does not know leaves the picture as it was.
        {102, 0, "monsoon", "0", "images/newnew/night.png", "images/newnew/autumn.png"},
    };
    for (const auto& c : cases) {
        auto& time = mdl::current().time;
        time.day = c.day;
        time.hour = c.hour;
        time.season = c.season;
        event::dispatch("onPlayerData");
        EXPECT_EQ(text("day"), std::to_string(c.day));
        EXPECT_EQ(text("hour"), c.hourText) << c.hour;
        EXPECT_EQ(picture("clock"), c.clock) << c.hour;
        EXPECT_EQ(picture("seasonPic"), c.seasonPic) << c.season;
    }
}

TEST_F(StatusBarTest, TemperatureAchievementsNeedToPassThirtyStrictly) {
    enter();
    setState("temp", 30);
    setState("temp", -30);
    EXPECT_FALSE(achievement::isCompleted("temp2"));
    EXPECT_FALSE(achievement::isCompleted("temp1"));
    setState("temp", 30.5);
    EXPECT_TRUE(achievement::isCompleted("temp2"));
    EXPECT_FALSE(achievement::isCompleted("temp1"));
    setState("temp", -30.5);
    EXPECT_TRUE(achievement::isCompleted("temp1"));
}

TEST_F(StatusBarTest, LowMoraleCountsOncePerGameHourNotPerRefresh) {
    enter();
    const double before = achievement::counter("san");
    for (int i = 0; i < 3; ++i) setState("san", 0);
    EXPECT_EQ(achievement::counter("san"), before + 1);
    mdl::current().time.hour += 1;
    setState("san", -2);
    setState("san", -2);
    EXPECT_EQ(achievement::counter("san"), before + 2);
    mdl::current().time.hour += 1;
    setState("san", 5);
    EXPECT_EQ(achievement::counter("san"), before + 2);
}

TEST_F(StatusBarTest, CaptionsFollowTheLanguage) {
    enter();
    EXPECT_EQ(text("dayDesc"), "天");
    mdr::setLanguage("en");
    EXPECT_EQ(text("dayDesc"), "d");
    EXPECT_EQ(text("hourDesc"), "h");
    EXPECT_EQ(text("TextMemory"), "Journal");
    EXPECT_FALSE(main->ui("TextMemory")->isVisible());
}

}  // namespace
