// The wait overlay in the main scene, as the rules open it for an action's hours:
// how long it stands, how its bar and figure follow the wait, what it says and
// plays, that no touch gets through, and that an action already paid for is
// completed even when the overlay is taken away early.

#include "app/controllers/player/Build.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "support/screens/LivingStage.h"

namespace {

class WaitDialogTest : public living_test::LivingStage {
protected:
    // Passes hours under a wait key; the completion counts its calls.
    void pass(double hours, const std::string& key) {
        ctr::player::addTime(hours, key, [this] { ++completions; });
    }
    float fill() const { return overlay()->ui<engine::ui::LoadingBar>("Loading")->percent(); }
    float runner() const { return overlay()->ui("loadingman")->position().x; }
    std::string text() const { return overlay()->ui<engine::ui::Label>("NowLoading")->string(); }

    int completions = 0;
};

TEST_F(WaitDialogTest, StandsAQuarterToAWholeSecondByTheHoursThenCompletesOnce) {
    enter();
    struct Case {
        double hours;
        int frames;  // the wait in frames of 1/60 s
    };
    for (const Case c : {Case{0.2, 15}, Case{1, 15}, Case{2, 30}, Case{10, 60}}) {
        completions = 0;
        pass(c.hours, "cook");
        ASSERT_NE(overlay(), nullptr) << c.hours;
        engine::director().stepFrames(c.frames - 1);
        EXPECT_EQ(completions, 0) << c.hours << " h: still waiting";
        EXPECT_NE(overlay(), nullptr) << c.hours;
        engine::director().stepFrames(2);
        EXPECT_EQ(completions, 1) << c.hours << " h";
        EXPECT_EQ(overlay(), nullptr) << c.hours << " h: gone at once, without a fade";
        advance(1);
        EXPECT_EQ(completions, 1) << c.hours << " h: once only";
    }
}

TEST_F(WaitDialogTest, BarAndFigureFollowTheElapsedShareOfTheWait) {
    enter();
    pass(10, "sleep");
    auto kept = std::dynamic_pointer_cast<views::WaitDialog>(overlay()->nodePtr());
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_FLOAT_EQ(runner(), 0) << "the figure starts at the lane's left end";
    engine::director().stepFrames(30);
    EXPECT_NEAR(fill(), 50, 0.5);
    EXPECT_NEAR(runner(), 375, 4) << "half of the 750-long lane";
    engine::director().stepFrames(31);
    ASSERT_EQ(overlay(), nullptr);
    EXPECT_FLOAT_EQ(kept->ui<engine::ui::LoadingBar>("Loading")->percent(), 100);
    EXPECT_FLOAT_EQ(kept->ui("loadingman")->position().x, 750);
}

TEST_F(WaitDialogTest, TheDimLeavesTheTopBandAndEveryTouchIsSwallowed) {
    auto& scene = enter();
    pass(4, "build");
    views::WaitDialog& wait = *overlay();
    const engine::Node& dim = *wait.ui("BG");
    EXPECT_FLOAT_EQ(dim.convertToWorldSpace({0, dim.contentSize().height}).y, 1920 - 184);
    EXPECT_FLOAT_EQ(dim.convertToWorldSpace({0, 0}).y, 0);
    // The clock and a gauge of the status bar, a home tile, the bottom buttons.
    for (const char* name : {"Player_time", "Player_HP", "Main", "Panel_bottom"})
        tapAt(centreOf(*scene.ui(name)));
    tapAt({540, 1900});
    EXPECT_TRUE(viewsIn("DialogStatue").empty()) << "no information dialog opened beneath";
    EXPECT_TRUE(viewsIn("DialogBottom").empty());
    EXPECT_EQ(completions, 0) << "no tap shortens the wait";
    engine::director().stepFrames(61);
    EXPECT_EQ(completions, 1);
}

TEST_F(WaitDialogTest, ShowsTheKeysTextInTheLanguageAndPlaysItsSoundOnce) {
    enter();
    struct Case {
        const char* key;
        const char* text;                 // in English
        std::vector<std::string> played;  // the files started
    };
    const std::vector<Case> cases{
        {"sleep", "Sleeping...", {"Sound/shuijiaodutiao.wav"}},
        {"cook", "Cooking over the fire...", {}},
        {"sleepPlaceUpdate", "Making the bed better...", {"Sound/chuangshengji.wav"}},
        {"wellUpdate", "Digging the well deeper...", {"Sound/shuidongshengji.wav"}},
        {"bigBoxUpdate", "Enlarging the storage bin...", {}},
        {"noSuchKey", "", {}},
    };
    mdr::setLanguage("en");
    for (const Case& c : cases) {
        takeSounds();
        pass(2, c.key);
        EXPECT_EQ(text(), c.text) << c.key;
        advance(1);
        EXPECT_EQ(takeSounds(), c.played) << c.key;
        EXPECT_EQ(completions, 1) << c.key << ": a key without a text waits alike";
        completions = 0;
    }
    mdr::setLanguage("cn");
    pass(1, "sleep");
    EXPECT_EQ(text(), "正在睡觉……");
    advance(1);
    audio::enable(false);
    takeSounds();
    pass(1, "sleep");
    advance(1);
    EXPECT_TRUE(takeSounds().empty()) << "silent with sound off";
    EXPECT_EQ(completions, 2);
}

TEST_F(WaitDialogTest, AClosedOverlayLeavesItsRecordAndClosingItAgainDoesNothing) {
    auto& scene = enter();
    pass(1, "shit");
    advance(0.3);
    ASSERT_EQ(overlay(), nullptr);
    EXPECT_NO_THROW(scene.closeDialog(ctr::screens::kWaitDialog));
    EXPECT_NO_THROW(scene.closeAllDialog());
    advance(0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(WaitDialogTest, AnActionPaidForIsCompletedWhenTheOverlayIsTakenAwayEarly) {
    auto& scene = enter();
    // The bed's first level: the wood is paid at once, the level comes with the completion.
    give("bag", "wood", 20);
    ctr::player::buildingUpdate("sleepPlaceUpdate");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(mdl::checkScience(mdl::current(), "bed_1"));
    scene.closeAllDialog();
    advance(1.0 / 60);
    EXPECT_TRUE(mdl::checkScience(mdl::current(), "bed_1")) << "closed with all dialogs";

    // The scene replaced while the game goes on.
    pass(4, "build");
    app->enterScene("MainScene");
    advance(1.0 / 60);
    EXPECT_EQ(completions, 1) << "completed in the scene that followed";
    advance(living_test::kLongestWait);
    EXPECT_EQ(completions, 1) << "and only once";
}

TEST_F(WaitDialogTest, AWaitOfAGameLeftMeanwhileIsDroppedWithIt) {
    enter();
    pass(4, "build");
    ctr::player::exitToCover();
    advance(1);
    EXPECT_EQ(completions, 0) << "the action belonged to the game that was left";
}

}  // namespace
