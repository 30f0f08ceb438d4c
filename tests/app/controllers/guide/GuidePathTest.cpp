// The first stage's pointer path from home to the tramp, and the pointer coming
// back to the newest screen still open when a dialog closes.

#include <gtest/gtest.h>

#include "app/controllers/guide/GuideStage.h"
#include "app/controllers/guide/GuideStages.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/quest/QuestFlows.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/util/event.h"
#include "support/game/FakeDialogs.h"

namespace guide_test {
namespace {

namespace scr = ctr::screens;
using game_support::FakePlaceDesc;
using game_support::FakePlaceMap;
using game_support::FakeQuestPage;

class GuidePath : public GuideStage {
protected:
    // The place screen of a place, with its list of rows.
    engine::Node& openCity(int rows) {
        auto city = scene().showDialog(ctr::player::kCityView);
        engine::Node& list = addNamed(city->node(), "List");
        list.setPosition({40, 300});
        for (int i = 0; i < rows; ++i) addNamed(list, "row").setPosition({0, 100.0f * i});
        return list;
    }
};

TEST_F(GuidePath, StageOneLeadsFromHomeToTheTrampAndOn) {
    // Home: the go button, the hand hosted by the scene's Bottom at the offset {60, 100}.
    engine::Node& go = addNamed(scene().mainView()->node(), "btnGo");
    go.setPosition({300, 200});
    engine::Node& bottom = *scene().childByName("Bottom");
    bottom.setPosition({10, 20});
    FakeGuideHand* hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), &bottom);
    EXPECT_EQ(hand->position(), engine::Vec2(350, 280));

    // The world map: nothing until its markers exist, then the forest's at scale 0.6.
    ctr::player::enterView(ctr::player::kPlaceMap);
    auto* map = dynamic_cast<FakePlaceMap*>(scene().mainView());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(settledHand(), nullptr);
    engine::Node& forest = map->addMarker("forest");
    forest.setPosition({500, 700});
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), map);
    EXPECT_EQ(hand->position(), engine::Vec2(500, 700));
    EXPECT_FLOAT_EQ(hand->scaleX(), 0.6f);

    // The forest's description: its travel button.
    auto desc = scene().showDialog("Dialog.PlaceDescDialog");
    dynamic_cast<FakePlaceDesc&>(*desc).place = "forest";
    engine::Node& ok = addNamed(desc->node(), "btnOK");
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), &desc->node());
    EXPECT_EQ(hand->position(), ok.position());
    scene().closeDialog("Dialog.PlaceDescDialog");
    // Closed: back to the newest screen still open, the map.
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), map);

    // The forest's place screen: its first row, offset {500, 60}.
    game.save().place.curCity = "forest";
    engine::Node& list = openCity(2);
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), list.parent());
    EXPECT_EQ(hand->position(), engine::Vec2(40 + 500, 300 + 60));

    // Talking to the tramp: its first visit moves on to stage 2, which points at the
    // hand-over page's close button.
    ctr::quest::begin("tramp");
    EXPECT_EQ(stage(), 2);
    auto* want = game.dialog<FakeQuestPage>(scr::kQuestNeedItemDialog);
    ASSERT_NE(want, nullptr);
    engine::Node& close = addNamed(*want, "btnClose");
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), close.parent());
    EXPECT_EQ(hand->position(), close.position());

    // Leaving the page: the second row, where the herbs grow.
    ASSERT_TRUE(want->answer("close"));
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), list.parent());
    EXPECT_EQ(hand->position(), engine::Vec2(40 + 500, 300 + 100 + 60));

    // Two herbs in the bag end stage 2 with the next change of the bag.
    mdl::addItem(game.save(), "bag", "herb", 2);
    EXPECT_EQ(stage(), 2);
    event::dispatch(event::onItemChange);
    EXPECT_EQ(stage(), 3);
}

TEST_F(GuidePath, PointingAgainAtTheSameControlLeavesTheHandRunning) {
    addNamed(scene().mainView()->node(), "btnGo");
    FakeGuideHand* hand = settledHand();
    ASSERT_NE(hand, nullptr);
    ctr::guide::refreshGuideView();
    event::dispatch(event::onBuildData);
    game.advance(0.05);
    // No second hand, and the first one is not closing.
    EXPECT_EQ(hands(), std::vector<FakeGuideHand*>{hand});
    EXPECT_EQ(settledHand(), hand);
}

TEST_F(GuidePath, ADialogShownTwiceKeepsOneRecord) {
    ctr::player::enterView(ctr::player::kPlaceMap);
    auto* map = dynamic_cast<FakePlaceMap*>(scene().mainView());
    map->addMarker("forest");
    game.save().place.curCity = "forest";
    openCity(1);
    ASSERT_NE(settledHand(), nullptr);
    engine::Node& second = openCity(1);
    FakeGuideHand* hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), second.parent());
    // Closing the newer one goes back to the map, not to the older one of the same name.
    scene().closeDialog(ctr::player::kCityView);
    hand = settledHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), map);
}

TEST_F(GuidePath, KeyedAndPlaceBoundStepsApplyOnlyToTheirPlace) {
    game.save().guideNo = 5;
    struct Case {
        const char* shows;  // the place of the description dialog
        bool pointed;
    };
    for (const Case& c : {Case{"forest", false}, Case{"river", true}}) {
        auto desc = scene().showDialog("Dialog.PlaceDescDialog");
        dynamic_cast<FakePlaceDesc&>(*desc).place = c.shows;
        addNamed(desc->node(), "btnOK");
        FakeGuideHand* hand = settledHand();
        EXPECT_EQ(hand != nullptr && hand->parent() == &desc->node(), c.pointed) << c.shows;
        scene().closeDialog("Dialog.PlaceDescDialog");
        game.advance(1);
    }
    // Stage 5's place screen: the first row at the river, the close button in the forest.
    for (const char* place : {"river", "forest"}) {
        game.save().place.curCity = place;
        auto city = scene().showDialog(ctr::player::kCityView);
        engine::Node& list = addNamed(city->node(), "List");
        addNamed(list, "row");
        engine::Node& close = addNamed(city->node(), "btnClose");
        close.setPosition({900, 1700});
        FakeGuideHand* hand = settledHand();
        ASSERT_NE(hand, nullptr) << place;
        const bool onClose = hand->position() == close.position();
        EXPECT_EQ(onClose, std::string(place) == "forest") << place;
        scene().closeDialog(ctr::player::kCityView);
        game.advance(1);
    }
}

TEST_F(GuidePath, ADialogNoStepPointsIntoTakesTheHandAwayUntilItCloses) {
    addNamed(scene().mainView()->node(), "btnGo");
    ASSERT_NE(settledHand(), nullptr);
    // A travel dialog without the button the step names: nothing to point at in it.
    auto desc = scene().showDialog("Dialog.PlaceDescDialog");
    game.advance(0.05);
    EXPECT_TRUE(hands().empty()) << "gone at once, not fading above the dialog";
    event::dispatch(event::onItemChange);
    EXPECT_EQ(settledHand(), nullptr) << "a change behind the dialog does not bring it back";
    scene().closeDialog("Dialog.PlaceDescDialog");
    FakeGuideHand* hand = settledHand();
    ASSERT_NE(hand, nullptr) << "back on the home's way out";
    EXPECT_EQ(hand->parent(), scene().childByName("Bottom").get());
}

TEST_F(GuidePath, AGameLoadedPastTheTutorialShowsNoHand) {
    mdl::completeEvent(game.save(), "tramp_11");  // its last quest done, the stage never moved
    ctr::player::enterView(ctr::player::kHomeView);
    addNamed(scene().mainView()->node(), "btnGo");
    EXPECT_EQ(settledHand(), nullptr);
    EXPECT_TRUE(ctr::guide::isOver(game.save()));
}

TEST_F(GuidePath, AnEndedTutorialIgnoresEveryHook) {
    game.save().guideNo = 7;
    addNamed(scene().mainView()->node(), "btnGo");
    ctr::player::enterView(ctr::player::kHomeView);
    addNamed(scene().mainView()->node(), "btnGo");
    ctr::guide::refreshGuideView();
    EXPECT_EQ(settledHand(), nullptr);
    EXPECT_EQ(stage(), 7);
}

}  // namespace
}  // namespace guide_test
