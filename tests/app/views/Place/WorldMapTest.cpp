// The world map: centring, the reveal of new places, the day parts, the warning, the markers.

#include <gtest/gtest.h>

#include "WorldStage.h"
#include "app/controllers/player/Views.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "app/views/Place/PlaceMap.h"
#include "app/views/Place/PlacePoint.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace {

using views::PlaceMap;

// Enters the world map through the player controller and checks it against the save. The flags
// `created`, `visited` and `isReadWarning` live in the save and so outlast any single map, while
// lock, markers and eyes belong to the map on show. Tests edit the save, then dispatch
// onRefreshPlaceMap or onPlayerData to make an open map take the change in. Reveals and fades run
// on the stage's clock, so each wait is an explicit game->advance.
class WorldMapTest : public world_test::WorldStage {
protected:
    void SetUp() override {
        WorldStage::SetUp();
        newGame();
        game->save().time.hour = 10;
    }
    // Throws when no map is shown, since a reference cannot be empty; the test then fails here and
    // not at a later use. The reference is good only until another view is entered.
    PlaceMap& enterMap() {
        ctr::player::enterView(ctr::player::kPlaceMap);
        if (!map()) throw std::logic_error("no map shown");
        return *map();
    }
    // Null while the map has not stored a marker for the key, which the reveal tests use to tell
    // "not yet" from "there".
    views::PlacePoint* marker(const std::string& key) {
        return dynamic_cast<views::PlacePoint*>(map()->getPlaceNode(key));
    }
    // Counts what is already placed on the ground, including a marker that getPlaceNode does not
    // return yet.
    std::size_t markersOnGround() { return map()->ui("Ground")->children().size(); }
};

TEST_F(WorldMapTest, ScrollFractionsCentreAPlaceAndStopAtTheEdges) {
    // The fraction's y runs downwards while the point's y runs upwards, so the lower left point
    // {0, 0} gives (0, 1) and the upper right gives (1, 0).
    struct Case {
        engine::Vec2 point;
        float px, py;
    };
    const engine::Size view{1080, 1300};
    const Case cases[] = {
        {{0, 0}, 0, 1},                // lower left: clamped to the left and bottom edges
        {{1920, 1080}, 1, 0},          // upper right: clamped to the right and top edges
        {{960, 533.33f}, 0.5f, 0.5f},  // the container's middle
    };
    for (const Case& c : cases) {
        const engine::Vec2 f = PlaceMap::scrollFraction(c.point, view);
        EXPECT_NEAR(f.x, c.px, 0.01) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(f.y, c.py, 0.01) << c.point.x << "," << c.point.y;
    }
}

TEST_F(WorldMapTest, TheFirstEntryWarnsAndSavesOnceAndLaterEntriesDoNot) {
    // Taken as a baseline, so that saves made before the map is entered do not count.
    const int writes = game->store.writes("SAVE_DATA");
    enterMap();
    EXPECT_TRUE(game->save().player.isReadWarning);
    EXPECT_EQ(game->store.writes("SAVE_DATA"), writes + 1) << "written at once";
    EXPECT_EQ(
        std::count(game->scene().opened.begin(), game->scene().opened.end(), "lower:Dialog.WarningDialog"),
        1);
    // Going home first makes the next call a real second entry. The log of opened dialogs is not
    // cleared, so a repeated warning would raise the count to 2.
    ctr::player::enterView(ctr::player::kHomeView);
    enterMap();
    EXPECT_EQ(
        std::count(game->scene().opened.begin(), game->scene().opened.end(), "lower:Dialog.WarningDialog"),
        1);
}

TEST_F(WorldMapTest, NewPlacesAreRevealedOneByOneInOrderWhileTheMapIsLocked) {
    PlaceMap& shown = enterMap();
    // Lets the reveals of a new game finish; until then the map is locked and the number of
    // markers still changes.
    game->advance(5);
    ASSERT_FALSE(shown.isLocked());
    EXPECT_NE(marker("home"), nullptr);
    EXPECT_NE(marker("forest"), nullptr) << "the first places are open in a new game";

    // Two places open at once: revealed in the table's order, one marker at a time.
    game->save().place.places["mountain"].created.reset();
    mdl::completeEvent(game->save(), "map_1");
    // Counted before the event, because the dispatch may start the reveal at once.
    const std::size_t before = markersOnGround();
    event::dispatch(event::onRefreshPlaceMap);
    EXPECT_TRUE(shown.isLocked());
    EXPECT_TRUE(shown.ui("Top")->isVisible());
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(shown.ui("Top"))->isTouchEnabled())
        << "Top takes every tap";
    game->advance(1.1);
    // At 1.1 s the marker is on the ground but not yet found by key, at 2.1 s it is found, and by
    // 6.1 s the lock is gone.
    EXPECT_EQ(markersOnGround(), before + 1) << "the marker appears after the scroll";
    EXPECT_EQ(marker("mountain"), nullptr) << "stored a second after it starts to appear";
    // A second pass while the first waits takes nothing twice.
    event::dispatch(event::onRefreshPlaceMap);
    // The second pass came in the middle of the first one. Had it taken the mountain again, the
    // count below would be above before + 1.
    game->advance(1);
    EXPECT_NE(marker("mountain"), nullptr);
    game->advance(4);
    EXPECT_EQ(markersOnGround(), before + 1) << "each place is revealed once";
    EXPECT_FALSE(shown.isLocked());
    EXPECT_TRUE(game->save().place.places["mountain"].created.value_or(false));
}

TEST_F(WorldMapTest, ARevealPassStopsWhenTheMapGoes) {
    enterMap();
    game->advance(5);
    game->save().place.places["mountain"].created.reset();
    mdl::completeEvent(game->save(), "map_1");
    event::dispatch(event::onRefreshPlaceMap);
    // The map goes while the reveal still waits, so the three seconds below run with no map left
    // for it to work on.
    ctr::player::enterView(ctr::player::kHomeView);
    EXPECT_NO_FATAL_FAILURE(game->advance(3));
    EXPECT_TRUE(game->save().place.places["mountain"].created.value_or(false)) << "flagged before it waited";
    enterMap();
    // No time is advanced after entering: a place already flagged as created gets its marker
    // without a reveal.
    EXPECT_NE(marker("mountain"), nullptr) << "shown at once on the next visit";
}

TEST_F(WorldMapTest, DayPartsPickTintsAndEyesAndMarkersTakeTheMapColour) {
    // `eyes` is the interval between two eyes in seconds, with -1 for none by day. `tint` is the
    // red channel of the home marker's icon, 255 being untinted.
    struct Case {
        double hour;
        int part;
        double eyes;
        uint8_t tint;
    };
    const Case cases[] = {
        {10, 0, -1, 255}, {21, 1, PlaceMap::kEveningEyes, 200}, {2, 2, PlaceMap::kNightEyes, 150}};
    for (const Case& c : cases) {
        game->save().time.hour = c.hour;
        PlaceMap& shown = enterMap();
        EXPECT_EQ(shown.dayPart(), c.part) << c.hour;
        EXPECT_DOUBLE_EQ(shown.eyeInterval(), c.eyes) << c.hour;
        EXPECT_EQ(shown.ui("Evening")->isVisible(), c.part == 1) << c.hour;
        EXPECT_EQ(shown.ui("Night")->isVisible(), c.part == 2) << c.hour;
        game->advance(0.1);
        ASSERT_NE(marker("home"), nullptr);
        EXPECT_EQ(marker("home")->ui("Icon")->color().r, c.tint) << c.hour;
        // Leaves the map so that the next case enters it afresh with its own hour.
        ctr::player::enterView(ctr::player::kHomeView);
    }

    // At night, with a seeded generator, eyes come every 0.2 s at most once a frame and go after 2 s.
    engine::random().seed(7);
    game->save().time.hour = 2;
    PlaceMap& night = enterMap();
    game->advance(1.0);
    // One second at 0.2 s each gives five eyes, or four when frame steps delay the last. None has
    // gone yet, as each stays for two seconds.
    const std::size_t eyes = night.ui("NightLay")->children().size();
    EXPECT_GE(eyes, 4u);
    EXPECT_LE(eyes, 5u);
    for (const auto& eye : night.ui("NightLay")->children()) {
        EXPECT_GE(eye->position().x, 50);
        EXPECT_LE(eye->position().x, 1920);
        EXPECT_GE(eye->scaleX(), 0.5f);
        // The scale is drawn from a half-open range: 0.5 may occur, 1.0 may not.
        EXPECT_LT(eye->scaleX(), 1.0f);
    }
    // The day comes: the night tint fades, no new eye is made and the living ones finish.
    game->save().time.hour = 5;
    event::dispatch(event::onPlayerData);
    EXPECT_EQ(night.dayPart(), 0);
    // Longer than the two seconds an eye stays, so even one made just before daybreak has gone.
    game->advance(2.5);
    EXPECT_EQ(night.ui("NightLay")->children().size(), 0u);
    EXPECT_FALSE(night.ui("Night")->isVisible());
}

TEST_F(WorldMapTest, MarkersOfferTheRightConfirmationOrOpenTheirPlaceAgain) {
    enterMap();
    game->advance(5);
    // Written straight into the save, so he stands in the forest without a journey or a dialog
    // left over from one.
    game->save().place.curCity = "forest";
    tap(*marker("forest")->ui("Panel_1"));
    game->advance(0.1);
    EXPECT_EQ(game->dialog<mvc::View>("Dialog.PlaceDescDialog"), nullptr)
        << "no confirmation where he stands";
    EXPECT_NE(game->dialog<mvc::View>("Place.CityView"), nullptr) << "the place opens again";
    // The screen is closed and given time to fade, so that the next tap reaches the marker and the
    // next lookup finds a new dialog.
    game->scene().closeAllDialog();
    game->advance(0.5);

    tap(*marker("home")->ui("Panel_1"));
    EXPECT_NE(game->dialog<views::HomeDescDialog>(views::HomeDescDialog::kScreen), nullptr);
    game->scene().closeAllDialog();
    game->advance(0.5);
    tap(*marker("river")->ui("Panel_1"));
    auto* river = game->dialog<views::PlaceDescDialog>(views::PlaceDescDialog::kScreen);
    ASSERT_NE(river, nullptr);
    EXPECT_EQ(river->key(), "river");
}

TEST_F(WorldMapTest, TheBadgeShowsWhatIsNewAndNoLineJoinsTheMarkers) {
    enterMap();
    game->advance(5);
    EXPECT_TRUE(marker("river")->ui("New")->isVisible()) << "never visited";
    // Only the flag changes, so the badge goes when the refresh below reads the save again.
    game->save().place.places["river"].visited = true;
    event::dispatch(event::onRefreshPlaceMap);
    game->advance(3);
    EXPECT_FALSE(marker("river")->ui("New")->isVisible()) << "visited, nobody new there";
    EXPECT_TRUE(map()->ui("Bottom")->children().empty());
    EXPECT_EQ(marker("home")->ui("Name")->isVisible(), true);
}

}  // namespace
