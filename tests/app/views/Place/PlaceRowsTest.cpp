// What the place screen lists, and how its rows behave on the real screen.

#include <gtest/gtest.h>

#include <functional>

#include "WorldStage.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Place/CityRows.h"
#include "app/views/Place/CityView.h"
#include "app/views/Place/SingleItem.h"
#include "engine/ui/ListView.h"

namespace {

using views::CityRow;

// Checks the rows at two levels: the list views::cityRows computes from a save, and the SingleItem
// widgets the live CityView builds from it. The first three tests edit the save (hour, completed
// events, camp choice, trade offers) and count rows by type. The last one opens the real screen
// and works through events and taps. `rows` computes a new list at each call, so the save must be
// set before it is called, while an open screen is told of a change by a dispatched event.
class PlaceRowsTest : public world_test::WorldStage {
protected:
    std::vector<CityRow> rows(const std::string& place) { return views::cityRows(game->save(), place); }
    static std::vector<std::string> types(const std::vector<CityRow>& list) {
        std::vector<std::string> kinds;
        for (const CityRow& row : list) kinds.push_back(row.type);
        return kinds;
    }
    static std::size_t count(const std::vector<CityRow>& list, const std::string& type) {
        std::size_t n = 0;
        for (const CityRow& row : list) n += row.type == type;
        return n;
    }
    views::CityView* city() const { return game->dialog<views::CityView>(views::CityView::kScreen); }
    // The pointers are borrowed from the list's items and go stale once the list is rebuilt, so
    // call this again after each rebuild. The city screen must be open, and an item of another
    // class comes back as null.
    std::vector<views::SingleItem*> shownRows() const {
        std::vector<views::SingleItem*> found;
        for (const auto& item : city()->ui<engine::ui::ListView>("List")->items())
            found.push_back(dynamic_cast<views::SingleItem*>(item.get()));
        return found;
    }
};

TEST_F(PlaceRowsTest, PeopleByDayOneAwayLineAtNightAndTheMapGatesScavengingAndEnemies) {
    newGame();
    mdl::GameSave& save = game->save();
    struct Case {
        const char* what;
        double hour;
        bool mapKnown;
        std::size_t people, away, spots, collect, enemies;
    };
    // An upper bound only: the table's full number of spots, of which a save may list fewer.
    const std::size_t forestSpots = staticData::get().place.find("forest")->resource.size();
    const Case cases[] = {
        {"day, before the map", 10, false, 1, 0, 0, 0, 0},
        // With the map known the trapper stands beside the tramp.
        {"evening counts as day", 20, true, 2, 0, 0, 1, 1},
        {"night", 2, true, 0, 1, 0, 1, 1},
    };
    // The cases share one save and a completed event is not taken back, so the case without the
    // map has to run first.
    for (const Case& c : cases) {
        save.time.hour = c.hour;
        if (c.mapKnown) mdl::completeEvent(save, "map_1");
        const auto list = rows("forest");
        EXPECT_EQ(count(list, "event"), c.people) << c.what;
        EXPECT_EQ(count(list, "away"), c.away) << c.what;
        EXPECT_EQ(count(list, "collect"), c.collect) << c.what;
        EXPECT_EQ(count(list, "mst"), c.enemies) << c.what;
        EXPECT_GE(count(list, "resource"), 1u) << c.what << ": spots are listed whatever the map";
        EXPECT_LE(count(list, "resource"), forestSpots) << c.what;
    }
    // A place whose finds are all taken lists no scavenging; a spot with nothing left stays.
    save.place.places["forest"].things = staticData::RequireList{};
    // The pools are set to zero rather than erased, so their keys stay and the spots can still be
    // listed.
    for (auto& [key, pool] : *save.place.places["forest"].resource) pool.amount = 0;
    const auto emptied = rows("forest");
    EXPECT_EQ(count(emptied, "collect"), 0u);
    EXPECT_GE(count(emptied, "resource"), 1u);
    // No one offered (the mine's miner waits for his sister's letter): no away line at night either.
    EXPECT_EQ(count(rows("mine"), "away"), 0u);
}

TEST_F(PlaceRowsTest, CampsListPeopleFirstThenWorkAtTheJoinedCampAndEnemiesAtTheOther) {
    newGame();
    mdl::GameSave& save = game->save();
    save.time.hour = 10;
    mdl::completeEvent(save, "map_1");
    // The expected list is as long as the number of "event" rows, so a single row of another type
    // makes the two differ.
    EXPECT_EQ(types(rows("ice")), std::vector<std::string>(count(rows("ice"), "event"), "event"))
        << "before joining: people only";
    // One choice settles both camps: "fire" becomes the joined camp and "ice" the other, and both
    // lists are read from this same save.
    save.camp.choice = "fire";
    const auto joined = rows("fire");
    EXPECT_GE(count(joined, "resource"), 1u);
    EXPECT_EQ(count(joined, "collect"), 1u);
    EXPECT_EQ(count(joined, "mst"), 0u);
    const auto other = rows("ice");
    EXPECT_EQ(count(other, "resource") + count(other, "collect"), 0u);
    EXPECT_EQ(count(other, "mst"), 1u);
}

TEST_F(PlaceRowsTest, TheDungeonRowComesFirstOnceTheScrollIsGivenAndTheMarketListsItsStockInTableOrder) {
    newGame();
    mdl::GameSave& save = game->save();
    save.time.hour = 10;
    EXPECT_EQ(count(rows("dunguen"), "dungeon"), 0u);
    mdl::completeEvent(save, "giveScroll");
    // front() on an empty vector is undefined, so the test has to stop here if nothing is listed.
    ASSERT_FALSE(rows("dunguen").empty());
    EXPECT_EQ(rows("dunguen").front().type, "dungeon");

    const std::vector<std::string>& order = staticData::get().sortOf("TRADE");
    ASSERT_GE(order.size(), 3u);
    // Stored as third, first, second with amounts 5, 0 and 3. The first drops out at zero and the
    // others come back as second, third, which shows that the order is the table's and not the
    // save's.
    save.trade = {{order[2], 5, {}}, {order[0], 0, {}}, {order[1], 3, {}}};
    const auto market = rows("market");
    ASSERT_EQ(market.size(), 2u) << "a sold-out offer has no row";
    EXPECT_EQ(market[0], (CityRow{"market", order[1]}));
    EXPECT_EQ(market[1], (CityRow{"market", order[2]}));
}

TEST_F(PlaceRowsTest, TheScreenRebuildsOnChangesTheAwayLineIsDeadAndClosingTellsTheMap) {
    newGame();
    mdl::GameSave& save = game->save();
    save.time.hour = 10;
    arriveAt("forest");
    game->advance(0.1);
    ASSERT_NE(city(), nullptr);
    EXPECT_EQ(city()->ui("Text_13")->isVisible(), true);
    auto first = shownRows();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->type(), "event");
    auto* mark = first.front()->ui<views::QuestIcon>("questIcon");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ui("Accept")->isVisible()) << "a quest never opened is to accept";
    EXPECT_FALSE(mark->ui("NotDone")->isVisible());

    save.time.hour = 2;
    // The hour was written straight into the save, so this event is what makes the open screen
    // list its rows anew.
    event::dispatch(event::onBuildData);
    auto night = shownRows();
    ASSERT_FALSE(night.empty());
    EXPECT_FALSE(night.front()->ui("Btn")->isVisible()) << "the away line has no button";
    EXPECT_TRUE(night.front()->ui("Text_12")->isVisible());
    // The scene logs what it opens, so a tap that led anywhere would make this log longer.
    const std::size_t opened = game->scene().opened.size();
    tap(*night.front()->ui("Text_12"));
    EXPECT_EQ(game->scene().opened.size(), opened) << "the away line cannot be tapped";

    int refreshes = 0;
    // Added just before the closing tap so that earlier refreshes are not counted. The callback
    // holds a reference to the local counter and must be removed before the test returns.
    auto listener =
        event::addEvent(event::onRefreshPlaceMap, [&refreshes](engine::EventCustom&) { ++refreshes; });
    tap(*city()->ui("btnClose"));
    EXPECT_EQ(refreshes, 1);
    event::remove(listener);
}

}  // namespace
