// The main area follows `onEnterView`; the Return button shows over screens
// other than the three main views, steps back through the rules, and is
// disabled while a fight holds it.

#include "app/controllers/player/Views.h"
#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"
#include "engine/ui/Button.h"
#include "support/screens/MainSceneStage.h"

namespace {

class MainViewTest : public main_scene_test::MainSceneStage {
protected:
    // Gives null unless the area holds exactly one child and that child is a view. The null checks
    // in the tests therefore also prove that a switch removed the view before it, not only that a
    // new one came.
    mvc::View* mainView() const {
        auto* area = main->ui("Main");
        return area && area->children().size() == 1 ? dynamic_cast<mvc::View*>(area->children().front().get())
                                                    : nullptr;
    }
};

TEST_F(MainViewTest, EnteringShowsHomeWithTheReturnButtonHidden) {
    enter();
    ASSERT_NE(mainView(), nullptr);
    EXPECT_EQ(mainView()->getName(), ctr::player::kHomeView);
    EXPECT_FALSE(main->ui("ImgReturn")->isVisible());
}

// The cases run as one sequence in the same scene. The button is shown for the city and must be
// hidden again by the next switch, so a button that is only ever turned on would fail.
TEST_F(MainViewTest, EachNameReplacesTheMainViewAndSetsTheReturnButton) {
    enter();
    const std::vector<std::pair<std::string, bool>> cases{{"Place.PlaceMap", false},
                                                          {"Place.CityView", true},
                                                          {"Place.Dungeon", false},
                                                          {"Home.HomeView", false}};
    for (const auto& [name, returnShown] : cases) {
        event::dispatch(event::onEnterView, name);
        ASSERT_NE(mainView(), nullptr) << name;
        EXPECT_EQ(mainView()->getName(), name);
        EXPECT_EQ(main->ui("ImgReturn")->isVisible(), returnShown) << name;
    }
}

TEST_F(MainViewTest, TheSameNameAgainRebuildsTheView) {
    enter();
    mvc::View* before = mainView();
    event::dispatch(event::onEnterView, std::string(ctr::player::kHomeView));
    ASSERT_NE(mainView(), nullptr);
    EXPECT_NE(mainView(), before);
}

TEST_F(MainViewTest, ASwitchEmptiesTheDeveloperRequirementKeysUnlessItIsTheDeveloperPanel) {
    enter();
    auto& require = mdl::current().debugRequire;
    require.insert("wood");
    // The key must survive the switch into the developer panel, and only the switch out of it to
    // the map empties the set.
    event::dispatch(event::onEnterView, std::string("Debug.DebugView"));
    EXPECT_FALSE(require.empty());
    event::dispatch(event::onEnterView, std::string(ctr::player::kPlaceMap));
    EXPECT_TRUE(require.empty());
}

TEST_F(MainViewTest, ReturnStepsBackToTheMapAndAFightDisablesIt) {
    enter();
    // At a place reached from the map, Return leads to the map.
    ctr::player::enterView(ctr::player::kPlaceMap);
    // The current city is set before the event, so the city view opens with its place already in
    // the model.
    mdl::current().place.curCity = "forest";
    event::dispatch(event::onEnterView, std::string("Place.CityView"));
    auto* button = main->ui<engine::ui::Button>("Return");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(main->ui("ImgReturn")->isVisible());

    ctr::player::enableGoBack(false);
    EXPECT_FALSE(button->isEnabled());
    // The tap is sent although the button is disabled; the view staying the same shows that the
    // disabled state stops the step back, not just the look of the button.
    tap(*button);
    EXPECT_EQ(mainView()->getName(), "Place.CityView");

    ctr::player::enableGoBack(true);
    // The same button is used again, so releasing it must restore the existing node and let the
    // next tap through.
    EXPECT_TRUE(button->isEnabled());
    tap(*button);
    ASSERT_NE(mainView(), nullptr);
    EXPECT_EQ(mainView()->getName(), ctr::player::kPlaceMap);
}

}  // namespace
