// The status bar's refresh: day, hour, season and day-part pictures, the two
// temperature achievements, the low-morale counter (once per game hour, not per
// refresh), the skills and journal badges, the captions in the current language,
// and the screens the bar's and the button row's controls open.

#include "app/controllers/remind/Remind.h"
#include "app/controllers/remind/Rules.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/StateKeyScreen.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/screens/MainSceneStage.h"

namespace {

class StatusBarTest : public main_scene_test::MainSceneStage {
protected:
    std::string text(const char* node) const { return main->ui<engine::ui::Label>(node)->string(); }
    std::string picture(const char* node) const { return main->ui<engine::ui::Image>(node)->texture(); }
    // Writing to the model does not redraw the bar; the event does. Each call is therefore one
    // refresh, which the low-morale test counts on.
    static void setState(const char* key, double amount) {
        mdl::current().player.states[key].amount = amount;
        event::dispatch(event::onPlayerData);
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
    // The rows run in order on the same bar, and the last one depends on the one before it:
    // "monsoon" has no picture, so autumn must still be showing. The hour is cut, not rounded
    // (23.9 gives "23"), and the clock picture goes by the hour: 0 is night, 4 is day, 20 and 23.9
    // are dusk.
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
        event::dispatch(event::onPlayerData);
        EXPECT_EQ(text("day"), std::to_string(c.day));
        EXPECT_EQ(text("hour"), c.hourText) << c.hour;
        EXPECT_EQ(picture("clock"), c.clock) << c.hour;
        EXPECT_EQ(picture("seasonPic"), c.seasonPic) << c.season;
    }
}

TEST_F(StatusBarTest, TemperatureAchievementsNeedToPassThirtyStrictly) {
    enter();
    // A settings save may carry a "not yet" entry: it does not keep the achievement away.
    auto& marks = mdr::data().achievement.things;
    // The marks are optional and may not exist yet, so they are created before an entry is written
    // into them.
    if (!marks) marks.emplace();
    (*marks)["temp2"] = false;
    // Exactly 30 and exactly -30 complete nothing. Then 30.5 completes temp2 alone, and -30.5
    // completes temp1.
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
    // The counter is compared with its value on entry, so the test does not rely on it starting at
    // zero.
    const double before = achievement::counter("san");
    // Three refreshes within one hour add a single count, and an amount of exactly 0 is already
    // low enough to count.
    for (int i = 0; i < 3; ++i) setState("san", 0);
    EXPECT_EQ(achievement::counter("san"), before + 1);
    mdl::current().time.hour += 1;
    setState("san", -2);
    setState("san", -2);
    EXPECT_EQ(achievement::counter("san"), before + 2);
    // The hour moves on here too, so that the unchanged counter can only come from the amount of 5
    // and not from an hour that was already counted.
    mdl::current().time.hour += 1;
    setState("san", 5);
    EXPECT_EQ(achievement::counter("san"), before + 2);
}

TEST_F(StatusBarTest, CaptionsFollowTheLanguage) {
    enter();
    EXPECT_EQ(text("dayDesc"), "天");
    // No player data event follows: changing the language must redraw the captions by itself.
    mdr::setLanguage("en");
    EXPECT_EQ(text("dayDesc"), "d");
    EXPECT_EQ(text("hourDesc"), "h");
    EXPECT_EQ(text("TextMemory"), "Journal");
    // The journal caption gets its translated text even though it is hidden.
    EXPECT_FALSE(main->ui("TextMemory")->isVisible());
}

TEST_F(StatusBarTest, EachControlOpensItsScreenInItsLayer) {
    auto& scene = enter();
    struct Case {
        const char* control;
        const char* screen;
        const char* layer;
    };
    for (Case c :
         {Case{"Player_time", "Dialog.TimeDialog", "DialogStatue"},
          Case{"Setting", "Setting.SettingView", "DialogTop"},
          Case{"btnMemory", "Memory.MemoryView", "DialogTop"},
          Case{"btnStatue", "Equip.EquipView", "DialogTop"}, Case{"btnPackage", "Bag.BagView", "Bottom"},
          Case{"btnAchievement", "Success.SuccessView", "DialogTop"}}) {
        // The control is really tapped, so the row checks the wiring from the control to its
        // handler as well as the screen that opens.
        tap(*scene.ui(c.control));
        mvc::View* opened = scene.findDialog(c.screen);
        // Stops the test before the parent is read through a null view.
        ASSERT_NE(opened, nullptr) << c.control;
        EXPECT_EQ(opened->node().parent(), scene.ui(c.layer)) << c.control;
        // Each row starts with the previous screen closed; the 0.3 seconds give it time to leave
        // its layer.
        scene.closeAllDialog();
        advance(0.3);
    }
}

// The state information screen: notes the key it was given.
class StateKeyStandIn : public views::Placeholder, public views::StateKeyScreen {
public:
    // Borrows the placeholder's layout, so this class needs none of its own.
    static constexpr mvc::Resource<StateKeyStandIn> RESOURCE_FILENAME{"Common.Placeholder"};
    // Every key is kept rather than just the last, so the test also notices a key that is handed
    // over twice.
    void setKey(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

TEST_F(StatusBarTest, TheUnwiredHandlersOpenTheStateInformationAndTheRewardDialog) {
    auto& scene =
        enter(main_scene_test::Confirm::StandIn, main_scene_test::Wait::None,
              [](mvc::ViewRegistry& screens) { screens.add<StateKeyStandIn>("test.Dialog.StatueDialog"); });
    auto control = engine::Node::create();
    // The handler reads the state's key from the user data of the control it is given. A bare node
    // carrying "moist" is enough, and invoke reaches the handler by name without a tap.
    control->setUserData({"moist"});
    scene.invoke("onStatue", control.get());
    // The cast gives null both when nothing opened and when a screen of another class did, so the
    // assertion below covers the two cases.
    auto* info = dynamic_cast<StateKeyStandIn*>(scene.findDialog("Dialog.StatueDialog"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->node().parent(), scene.ui("DialogBottom")) << "the lower layer";
    EXPECT_EQ(info->keys, std::vector<std::string>{"moist"});

    scene.invoke("onGetItem");
    mvc::View* shop = scene.findDialog("Dialog.ShopDialog");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->node().parent(), scene.ui("DialogTop"));
}

TEST_F(StatusBarTest, TheSkillsAndJournalBadgesFollowTheirRulesOnEveryRefresh) {
    // The rules are handed to the view side through its setter before the scene is entered, so the
    // badges have them from the first refresh.
    ctr::remind::installRules<views::Remind>(views::setRemindRule);
    auto& scene = enter();
    engine::Node& skills = *scene.ui("infoStatue");
    auto& journal = *scene.ui<views::Remind>("infoMemory");
    EXPECT_FALSE(skills.isVisible());
    EXPECT_FALSE(journal.isVisible());

    mdl::learnScience(mdl::current(), "upgradePlace");
    event::dispatch(event::onPlayerData);
    EXPECT_TRUE(skills.isVisible());
    ctr::remind::hide("upgradePlace");  // the equipment screen marks the reminder seen
    // No player data event is sent after hide, so the badge has to react to the hiding itself.
    EXPECT_FALSE(skills.isVisible());

    // Two quests opened, one of them finished: one open quest.
    auto& events = mdl::current().event;
    // The code below steps to the second row of the table, which must therefore exist.
    ASSERT_GE(staticData::get().event.size(), 2u);
    auto row = staticData::get().event.begin();
    // The two initialisers run from left to right, so the first key is read before the iterator
    // moves on.
    const std::string first = row->key, second = (++row)->key;
    events.value[first].visited = true;
    events.value[second].visited = true;
    // Both quests are visited, and being in things marks the second as finished: two opened less
    // one finished leaves the "1" on the badge.
    events.things.insert(second);
    event::dispatch(event::onPlayerData);
    EXPECT_TRUE(journal.isVisible());
    EXPECT_EQ(journal.ui<engine::ui::Label>("Text_1")->string(), "1");
    // The rules were set through a free function and not on the scene, so they are cleared by hand
    // to keep them from later tests.
    views::clearRemindRules();
}

}  // namespace
