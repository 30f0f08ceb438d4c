// The home screen itself: its scale in the main area, the home music, and
// going out: the world map, the first departure's achievement once, the
// analytics step and a hint line drawn without touching the game's shared
// random generator.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/controllers/player/Views.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/achievement/Progress.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/audio.h"
#include "app/util/lang.h"
#include "app/views/Home/HomeView.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "support/screens/HomeStage.h"

namespace {

using home_test::HomeStage;

// The audio engine as the home screen drives it: what it started and stopped.
class RecordingPlayer : public audio::Player {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the player.
    explicit RecordingPlayer(std::vector<std::string>& record) : record_(record) {}
    int play(const std::string& file, bool loop, std::function<void()>) override {
        // A looping start reads "play Sound/main.wav loop"; without the suffix it was played once.
        // The completion callback is never called, so no sound ever reports its end.
        record_.push_back("play " + file + (loop ? " loop" : ""));
        return ++id_;
    }
    void stop(int) override { record_.push_back("stop"); }
    // Leaves no entry, so a "stop" in the record always comes from a stop of a single sound.
    void stopAll() override {}

private:
    std::vector<std::string>& record_;
    int id_ = 0;
};

class HomeViewTest : public HomeStage {
protected:
    void go() { tap(*home()->ui("btnGo")); }
    const std::vector<std::string>& log() const { return game->scene().log; }
};

TEST_F(HomeViewTest, TheBuildingLayerFillsTheHeightOfTheMainArea) {
    for (float height : {1300.0f, 1560.0f}) {
        // The height has to be set before SetUp() builds the stage, so the stage is torn down and
        // built again for each value. The expected scales are 1300 / 1300 = 1 and 1560 / 1300 =
        // 1.2.
        areaHeight = height;
        TearDown();
        SetUp();
        newGame();
        ASSERT_NE(home(), nullptr);
        engine::Node& layer = *home()->ui("Build");
        EXPECT_FLOAT_EQ(layer.scaleX(), height / 1300) << height;
        EXPECT_FLOAT_EQ(layer.scaleY(), height / 1300) << height;
        // The tiles and both buttons are the layer's children, scaled with it; it stands on the bottom edge.
        EXPECT_EQ(home()->ui("btnGo")->parent(), &layer);
        // The layer's origin stays at world height 260 for both areas, so the larger scale extends
        // it upwards only.
        EXPECT_NEAR(layer.convertToWorldSpace({0, 0}).y, 260, 0.01);
    }
}

TEST_F(HomeViewTest, GoingOutEntersTheMapCompletesLeave1OnceAndPrintsAHint) {
    newGame();
    game->advance(1);
    EXPECT_TRUE(home()->ui("btnGo")->isVisible()) << "the tutorial points at it";
    // Fully transparent yet visible: the tap in go() still has to reach it.
    EXPECT_EQ(home()->ui("btnGo")->opacity(), 0);
    EXPECT_FALSE(achievement::isCompleted("leave1"));

    // The shared generator and a second one start from the same seed. If leaving home drew even
    // one number from the shared one, its next value would be the second of the sequence and
    // differ from the reference's first.
    engine::random().seed(77);
    const std::size_t toastsBefore = toasts().size();
    go();
    engine::Random reference(77);
    EXPECT_EQ(engine::random().real(), reference.real()) << "the hint draws from its own generator";

    EXPECT_EQ(game->scene().views.back(), ctr::player::kPlaceMap);
    EXPECT_EQ(home(), nullptr) << "the map replaced the home screen";
    EXPECT_EQ(game->save().place.curPos, "branch");
    EXPECT_TRUE(achievement::isCompleted("leave1"));
    game->advance(1);
    EXPECT_EQ(toasts().size(), toastsBefore + 1) << "the achievement's toast";

    const std::string tip = lang::get(*staticData::ui().text("tip"));
    ASSERT_FALSE(log().empty());
    const std::string line = log().back();
    // rfind with position 0 matches only at the very start, so this says that the line begins with
    // the header.
    ASSERT_EQ(line.rfind(tip, 0), 0u) << line;
    const auto& tips = staticData::get().tips;
    // Which hint comes up is random, so any of them is accepted, but the whole line must match.
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [&](const lang::LangText& t) {
        return tip + lang::get(t) == line;
    })) << line;

    // Coming back creates the home screen anew, so it is looked up again rather than kept from
    // before.
    ctr::player::enterView(ctr::player::kHomeView);
    ASSERT_NE(home(), nullptr);
    const std::size_t lines = log().size();
    go();
    game->advance(1);
    EXPECT_EQ(toasts().size(), toastsBefore + 1) << "the second departure completes nothing";
    EXPECT_EQ(log().size(), lines + 1) << "but prints its hint";
    // Counted over everything sent in both departures, so 1 also shows that the second sent none.
    EXPECT_EQ(std::count(game->analytics->sent.begin(), game->analytics->sent.end(),
                         ctr::statistics::stepsFor("leaveHome").front()),
              1)
        << "the funnel step goes out in its turn, once";
}

TEST_F(HomeViewTest, TheHintLineIsTheHeaderAndOneHintInTheCurrentLanguage) {
    newGame();
    const auto& tips = staticData::get().tips;
    // The picks below rest on six hints: 0.5 * 6 = 3 gives tips[3], and 0.999999 * 6 = 5.999994
    // still gives the last, index 5.
    ASSERT_EQ(tips.size(), 6u);
    // Another language than the one the test started in; prev() at the end puts it back.
    lang::next();
    const std::string tip = lang::get(*staticData::ui().text("tip"));
    EXPECT_EQ(views::HomeView::tipLine(0), tip + lang::get(tips.front()));
    EXPECT_EQ(views::HomeView::tipLine(0.5), tip + lang::get(tips[3]));
    EXPECT_EQ(views::HomeView::tipLine(0.999999), tip + lang::get(tips.back()));
    lang::prev();
}

TEST_F(HomeViewTest, ATapOnTheFootprintBesideTheGoButtonDoesNothing) {
    newGame();
    const std::size_t views = game->scene().views.size();
    // The point is given in the layer's own coordinates and converted, so it follows the layer's
    // scale and place. The touch goes through the input itself instead of tap(), as it aims at a
    // spot and not at a node.
    const engine::Vec2 beside = home()->ui("Build")->convertToWorldSpace({510, 10});
    engine::director().input().touch(engine::TouchPhase::Began, 1, beside);
    engine::director().input().touch(engine::TouchPhase::Ended, 1, beside);
    EXPECT_EQ(game->scene().views.size(), views);
    EXPECT_NE(home(), nullptr);
}

TEST_F(HomeViewTest, TheHomeMusicLoopsWhileShownAndRestartsWhenTheSoundIsSwitched) {
    std::vector<std::string> sounds;
    // Installed before the new game, so that the first start of the music is recorded.
    audio::setup(std::make_unique<RecordingPlayer>(sounds));
    newGame();
    game->advance(0.1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play Sound/main.wav loop"), 1)
        << ::testing::PrintToString(sounds);
    // The record is not cleared in between, so the expected 2 is the first start plus one after
    // the switch.
    mdr::setSound(false);
    mdr::setSound(true);
    game->advance(0.1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play Sound/main.wav loop"), 2)
        << ::testing::PrintToString(sounds);
    // Cleared so that a stop caused by switching the sound cannot pass for the one on leaving.
    sounds.clear();
    ctr::player::enterView(ctr::player::kPlaceMap);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop"), sounds.end()) << "leaving home stops it";
    // Ends the audio while the list the player writes to still exists.
    audio::shutdown();
}

}  // namespace
