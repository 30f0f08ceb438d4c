// The world's hands on the real screens: journeys over the map from home and
// from a place, the dungeon's mouth, and the place screen's rows (gathering,
// scavenging, the enemies, the people), each with the way it is refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Place/CityRows.h"
#include "app/views/Place/PlaceMap.h"
#include "engine/ui/ScrollView.h"
#include "wholegame/screens/ScreenRun.h"
#include "wholegame/screens/WorldHands.h"

namespace {

namespace scr = ctr::screens;

// Screens these hands open; none may stay open after an action that answered.
constexpr const char* kOwnScreens[] = {"Dialog.PlaceDescDialog", "Dialog.HomeDescDialog",
                                       "Dialog.KaiCaiDialog", "Dialog.ShiHuangDialog",
                                       "Dialog.WarningDialog"};

double bagHolds(const std::string& key) {
    double sum = 0;
    for (const mdl::ItemStack& stack : mdl::current().box["bag"].things)
        sum += stack.key == key ? stack.amount : 0;
    return sum;
}

double stateOf(const std::string& key) {
    auto found = mdl::current().player.states.find(key);
    return found == mdl::current().player.states.end() ? 0 : found->second.amount;
}

bool questPageOpen() {
    wholegame::Hands hands;
    for (const char* page : {scr::kQuestNormal, scr::kQuestNeedItemDialog, scr::kQuestGiveDialog,
                             scr::kQuestNeedGiveDialog, scr::kQuestCampDialog, scr::kQuestThiefDialog})
        if (hands.isOpen(page)) return true;
    return false;
}

// A morning: no ambush on the road or in the field.
void morning(mdl::GameSave& save) {
    save.time.hour = 8;
}

// A morning with the first map read: the places list their scavenging and their enemies.
void mapRead(mdl::GameSave& save) {
    morning(save);
    mdl::completeEvent(save, "map_1");
}

class WorldHandsTest : public wholegame::ScreenRun {
protected:
    // The journey the hands started, run on the clock until its arrival opened the screen.
    bool arrive(const std::string& screen, double bound = 60) {
        for (double waited = 0; waited < bound; waited += 0.25) {
            if (!ctr::player::isTravelling() && hands.isOpen(screen)) return true;
            wholegame::Hands::wait(0.25);
        }
        return false;
    }

    // At the place with its screen open, come by the map from home.
    void standAt(const std::string& place) {
        ASSERT_TRUE(world.travel(place)) << world.why;
        ASSERT_TRUE(arrive(ctr::player::kCityView)) << hands.where();
        ASSERT_EQ(mdl::current().place.curCity, place);
    }

    void expectNoneOfMineOpen() {
        for (const char* screen : kOwnScreens)
            EXPECT_FALSE(hands.isOpen(screen)) << screen << ": " << hands.where();
    }

    wholegame::WorldHands world{hands};
};

TEST_F(WorldHandsTest, AJourneyFromHomeOpensThePlaceAndOneFromThereLeadsOnAndBackHome) {
    continueOnTheCover(morning);
    if (HasFatalFailure()) return;
    const double hour = mdl::current().time.hour;
    standAt("forest");
    if (HasFatalFailure()) return;
    EXPECT_GT(mdl::current().time.hour, hour) << "the road took its hours";
    expectNoneOfMineOpen();

    // From the place screen on to the next place: the screen closes, the map takes the touch.
    ASSERT_TRUE(world.travel("river")) << world.why;
    EXPECT_FALSE(hands.isOpen(ctr::player::kCityView)) << "the forest's screen closed for the road";
    ASSERT_TRUE(arrive(ctr::player::kCityView)) << hands.where();
    EXPECT_EQ(mdl::current().place.curCity, "river");

    // A place the player stands on: nothing to do while its screen is open; once it is closed,
    // its marker opens it again without a road.
    EXPECT_TRUE(world.travel("river")) << world.why;
    EXPECT_TRUE(hands.isOpen(ctr::player::kCityView));
    ASSERT_TRUE(world.leavePlace()) << world.why;
    EXPECT_FALSE(hands.isOpen(ctr::player::kCityView));
    EXPECT_TRUE(hands.isOpen(ctr::player::kPlaceMap));
    const double before = mdl::current().time.hour;
    ASSERT_TRUE(world.travel("river")) << world.why;
    ASSERT_TRUE(arrive(ctr::player::kCityView)) << hands.where();
    EXPECT_EQ(mdl::current().time.hour, before);

    ASSERT_TRUE(world.goHome()) << world.why;
    ASSERT_TRUE(arrive("Home.HomeView")) << hands.where();
    EXPECT_EQ(mdl::current().place.curCity, "home");
    EXPECT_FALSE(hands.isOpen(ctr::player::kCityView));
    expectNoneOfMineOpen();
}

TEST_F(WorldHandsTest, PlacesNotFoundYetUnknownOrWithoutARoadAreRefusedAndTheMapStaysAsItWas) {
    // The dungeon's mouth is on the map, but the village on its road is not found yet.
    continueOnTheCover([](mdl::GameSave& save) {
        morning(save);
        mdl::completeEvent(save, "map_2");
    });
    if (HasFatalFailure()) return;
    const struct {
        const char* place;
        const char* reason;
    } refused[] = {{"mountain", "no marker of mountain"},
                   {"nowhere", "no marker of nowhere"},
                   {"dunguen", "no road leads to dunguen"}};
    for (const auto& [place, reason] : refused) {
        SCOPED_TRACE(place);
        EXPECT_FALSE(world.travel(place));
        EXPECT_NE(world.why.find(reason), std::string::npos) << world.why;
        EXPECT_FALSE(ctr::player::isTravelling());
        EXPECT_EQ(mdl::current().place.curCity, "home");
        expectNoneOfMineOpen();
    }
    EXPECT_TRUE(hands.isOpen(ctr::player::kPlaceMap))
        << "the map the hands opened stays for the next journey";

    // Outside a place its rows cannot be touched.
    EXPECT_FALSE(world.leavePlace());
    EXPECT_FALSE(world.gather("tree"));
    EXPECT_NE(world.why.find("no place screen"), std::string::npos) << world.why;
}

TEST_F(WorldHandsTest, TheDungeonsMouthIsReachedByTheRoadAndAsksBeforeLeadingDown) {
    continueOnTheCover([](mdl::GameSave& save) {
        morning(save);
        // The mouth lies beyond the tribe's village.
        mdl::completeEvent(save, "tramp_3");
        mdl::completeEvent(save, "map_2");
    });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.travel("dunguen")) << world.why;
    ASSERT_TRUE(arrive(scr::kContinueDialog)) << hands.where();
    EXPECT_EQ(mdl::current().place.curCity, "dunguen");
    EXPECT_FALSE(hands.isOpen(ctr::player::kCityView));
    auto* ask = dynamic_cast<views::ContinueDialog*>(hands.top());
    ASSERT_NE(ask, nullptr) << hands.where();
    EXPECT_EQ(ask->key(), "dungeon_desc");
    ASSERT_TRUE(hands.tapNamed("btnOK"));
    wholegame::Hands::wait(0.5);
    EXPECT_TRUE(hands.isOpen(ctr::player::kDungeonView)) << hands.where();
}

TEST_F(WorldHandsTest, GatheringAndScavengingBringTheFindsIntoTheBagAndCloseTheirDialogs) {
    continueOnTheCover(mapRead);
    if (HasFatalFailure()) return;
    standAt("forest");
    if (HasFatalFailure()) return;

    const double wood = bagHolds("wood");
    const double ps = stateOf("ps");
    ASSERT_TRUE(world.gather("tree")) << world.why;
    EXPECT_EQ(bagHolds("wood"), wood + 2) << "Get took the tray's wood";
    EXPECT_LT(stateOf("ps"), ps) << "the gathering was paid";
    EXPECT_TRUE(hands.isOpen(ctr::player::kCityView)) << "back on the place screen";
    expectNoneOfMineOpen();

    const double hour = mdl::current().time.hour;
    double held = 0;
    for (const char* find : {"wood", "bark", "herb", "fruit", "cirrus", "seed", "feather"})
        held += bagHolds(find);
    ASSERT_TRUE(world.scavenge()) << world.why;
    double now = 0;
    for (const char* find : {"wood", "bark", "herb", "fruit", "cirrus", "seed", "feather"})
        now += bagHolds(find);
    EXPECT_GE(now, held + 3) << "at least three finds reached the bag";
    EXPECT_GT(mdl::current().time.hour, hour);
    EXPECT_TRUE(hands.isOpen(ctr::player::kCityView));
    expectNoneOfMineOpen();

    // Rows the place does not show.
    for (const char* spot : {"iceBlock", "nowhere"}) {
        EXPECT_FALSE(world.gather(spot)) << spot;
        EXPECT_NE(world.why.find(spot), std::string::npos) << world.why;
    }
    EXPECT_FALSE(world.talk("nobody"));
    expectNoneOfMineOpen();
}

TEST_F(WorldHandsTest, AGatheringTheHeroCannotPayIsRefusedAndItsDialogCloses) {
    continueOnTheCover(morning);
    if (HasFatalFailure()) return;
    standAt("forest");
    if (HasFatalFailure()) return;
    mdl::current().player.states["ps"].amount = 0;
    const double wood = bagHolds("wood");
    const double hour = mdl::current().time.hour;
    EXPECT_FALSE(world.gather("tree"));
    EXPECT_NE(world.why.find("refused"), std::string::npos) << world.why;
    EXPECT_EQ(bagHolds("wood"), wood);
    EXPECT_EQ(mdl::current().time.hour, hour);
    EXPECT_TRUE(hands.isOpen(ctr::player::kCityView));
    expectNoneOfMineOpen();
}

TEST_F(WorldHandsTest, TheEnemiesRowOpensTheFight) {
    continueOnTheCover(mapRead);
    if (HasFatalFailure()) return;
    standAt("forest");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.fightHere()) << world.why;
    EXPECT_TRUE(hands.isOpen(scr::kFightDialog)) << hands.where();
}

TEST_F(WorldHandsTest, APersonsRowOpensTheFirstPageOfTheQuest) {
    continueOnTheCover(morning);
    if (HasFatalFailure()) return;
    standAt("forest");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(world.fightHere()) << "before the first map is read the forest lists no enemies";
    std::string person;
    for (const views::CityRow& row : views::cityRows(mdl::current(), "forest"))
        if (row.type == "event" && person.empty()) person = *row.key;
    ASSERT_FALSE(person.empty()) << "somebody is about in the forest in the morning";
    ASSERT_TRUE(world.talk(person)) << world.why;
    EXPECT_TRUE(questPageOpen()) << hands.where();
    EXPECT_TRUE(hands.isOpen(ctr::player::kCityView)) << "the place screen stays under the page";
}

}  // namespace

TEST_F(WorldHandsTest, AnAmbushInTheFieldIsLeftOpenOverTheGatheringDialog) {
    continueOnTheCover(morning);
    if (HasFatalFailure()) return;
    standAt("forest");
    if (HasFatalFailure()) return;
    // Deep in the night most gatherings end in an ambush.
    mdl::current().time.hour = 23;
    bool ambushed = false;
    for (int i = 0; i < 8 && !ambushed; ++i) {
        ASSERT_TRUE(world.gather("tree")) << world.why;
        ambushed = hands.isOpen(scr::kFightDialog);
        if (!ambushed) expectNoneOfMineOpen();
    }
    ASSERT_TRUE(ambushed) << hands.where();
    EXPECT_TRUE(hands.isOpen("Dialog.KaiCaiDialog")) << "left under the fight for leave()";
}

TEST_F(WorldHandsTest, AMarkerDraggedOutOfSightIsBroughtBackBeforeItsTouch) {
    continueOnTheCover(morning);
    if (HasFatalFailure()) return;
    // To the map and back home; the map stays shown.
    ASSERT_FALSE(world.travel("nowhere"));
    auto* map =
        dynamic_cast<views::PlaceMap*>(hands.openViews().back()->ui("Main")->children().front().get());
    ASSERT_NE(map, nullptr) << hands.where();
    auto* point = dynamic_cast<mvc::View*>(map->getPlaceNode("forest"));
    ASSERT_NE(point, nullptr);
    // The map dragged to its western edge, the forest off the screen's east.
    map->ui<engine::ui::ScrollView>("ScrollView")->scrollToPercentBothDirection({0, 50}, 0);
    wholegame::Hands::wait(0.25);
    const auto shown = wholegame::Hands::reachable(map->node());
    ASSERT_EQ(std::find(shown.begin(), shown.end(), point->ui("Panel_1")), shown.end());

    ASSERT_TRUE(world.travel("forest")) << world.why;
    EXPECT_TRUE(arrive(ctr::player::kCityView)) << hands.where();
}

TEST_F(WorldHandsTest, FindsAFullBagCannotTakeAreLeftBehindAsTheDialogsCloseAsks) {
    continueOnTheCover(morning);
    if (HasFatalFailure()) return;
    standAt("forest");
    if (HasFatalFailure()) return;
    // Every slot holds a tool of its own: no stack the wood could join, no slot free.
    mdl::GameSave& save = mdl::current();
    mdl::ItemBox& bag = save.box["bag"];
    bag.things.clear();
    for (const auto& item : staticData::get().item) {
        if (mdl::checkOverlaying(item.key)) continue;
        while (static_cast<int>(bag.things.size()) < bag.size) mdl::addItem(save, "bag", item.key);
        break;
    }
    ASSERT_FALSE(mdl::checkAddItem(save, "bag", "wood")) << bag.things.size() << " of " << bag.size;
    const double hour = mdl::current().time.hour;
    ASSERT_TRUE(world.gather("tree")) << world.why;
    EXPECT_GT(mdl::current().time.hour, hour) << "the gathering was done";
    EXPECT_EQ(bagHolds("wood"), 0);
    EXPECT_FALSE(hands.isOpen(scr::kContinueDialog)) << "the question of the goods left was answered";
    EXPECT_TRUE(hands.isOpen(ctr::player::kCityView));
    expectNoneOfMineOpen();
}
