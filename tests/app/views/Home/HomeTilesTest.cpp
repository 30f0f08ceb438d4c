// The home screen's tiles: which show and how at a new game and after
// building, the badge each tile carries, and what a tap opens.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/controllers/remind/RecipeMarks.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Common/Remind.h"
#include "app/views/Dialog/BuildInformation.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "engine/ui/Label.h"
#include "support/screens/HomeStage.h"

namespace {

using home_test::HomeStage;

// Puts the home screen's building tiles through changes of the save and through taps, then reads
// back which tiles show, how bright they are, their badges and the screens they open. Each test
// starts from the fresh game that the fixture makes. Edits written straight into the save reach
// the tiles only with an event, so the order is edit, dispatch, check. The key list is both the
// expected display order and the way to own every building at once, so the comparisons depend on
// its order as well as its contents.
const std::vector<std::string> kAll{"sleepPlace", "makeTable", "bigBox",       "farm",
                                    "cooker",     "toilet",    "trap",         "alchemyTable",
                                    "alco",       "well",      "scienceTable", "magicTable"};

class HomeTilesTest : public HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        newGame();
    }
    // Sets the flag directly, so no cost is paid and no requirement is checked, then announces the
    // change. Without the dispatch the tiles would keep their old look.
    void own(const std::string& key) {
        game->save().building[key].own = true;
        event::dispatch(event::onBuildData);
    }
    // Keeps the order of tiles(), which also returns hidden tiles, so the result can be compared
    // with a whole expected list.
    std::vector<std::string> shown() const {
        std::vector<std::string> keys;
        for (views::HomeItem* t : tiles())
            if (t->isVisible()) keys.push_back(t->key());
        return keys;
    }
};

TEST_F(HomeTilesTest, ANewGameShowsThreeDimmedTilesAndHidesTheOtherNine) {
    ASSERT_NE(home(), nullptr);
    // Collected without asking for visibility, so the order covers the nine hidden tiles too.
    std::vector<std::string> order;
    for (views::HomeItem* t : tiles()) order.push_back(t->key());
    EXPECT_EQ(order, kAll) << "one tile per building with a tile layout, in display order; none for 'build'";

    EXPECT_EQ(shown(), (std::vector<std::string>{"sleepPlace", "bigBox", "cooker"}));
    for (const char* key : {"sleepPlace", "bigBox", "cooker"}) {
        EXPECT_FALSE(button(*tile(key)).isBright()) << key << " is drawn dimmed";
        EXPECT_EQ(tile(key)->checkStatus(), views::BuildingStatus::Buildable);
    }
    // A hidden tile still answers for its status: it exists in the layer and is only not visible.
    EXPECT_EQ(tile("farm")->checkStatus(), views::BuildingStatus::Locked);

    // The expected position comes from the building data, so moving a tile there needs no change
    // here.
    const auto* bed = staticData::get().building.find("sleepPlace");
    EXPECT_FLOAT_EQ(tile("sleepPlace")->position().x, bed->position->x);
    EXPECT_FLOAT_EQ(tile("sleepPlace")->position().y, bed->position->y);

    // Each tile names its building, in the language of the moment.
    const auto name = [&] { return tile("sleepPlace")->ui<engine::ui::Label>("Name")->string(); };
    EXPECT_EQ(name(), lang::get(*bed->name));
    // The starting language is remembered and put back, so the check does not depend on which one
    // the run began with. No event is dispatched by hand: the label has to follow the language
    // switch itself.
    const std::string before = lang::current();
    mdr::setLanguage("en");
    EXPECT_EQ(name(), bed->name->en);
    mdr::setLanguage(before);
    EXPECT_EQ(name(), bed->name->get(before));
}

TEST_F(HomeTilesTest, EachBuildingBrightensItsTileAndRevealsTheTilesThatNeedIt) {
    // Owning the bed adds makeTable and toilet to the three tiles of a new game, five in all. The
    // newcomers take their places in display order and arrive dimmed, as nobody has built them
    // yet.
    own("sleepPlace");
    EXPECT_TRUE(button(*tile("sleepPlace")).isBright());
    EXPECT_EQ(shown(), (std::vector<std::string>{"sleepPlace", "makeTable", "bigBox", "cooker", "toilet"}));
    EXPECT_FALSE(button(*tile("toilet")).isBright());
    EXPECT_FALSE(button(*tile("makeTable")).isBright());

    for (const std::string& key : kAll) own(key);
    EXPECT_EQ(shown(), kAll);
    for (views::HomeItem* t : tiles()) EXPECT_TRUE(button(*t).isBright()) << t->key();
}

TEST_F(HomeTilesTest, ARemindChangeRefreshesTheWholeTile) {
    // Written without own(), because its onBuildData would redraw the tile before the two events
    // compared here get their turn.
    game->save().building["sleepPlace"].own = true;
    EXPECT_FALSE(button(*tile("sleepPlace")).isBright()) << "nothing told the tile yet";
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(button(*tile("sleepPlace")).isBright()) << "an item change refreshes only the badge";
    event::dispatch(event::onRemindChange);
    EXPECT_TRUE(button(*tile("sleepPlace")).isBright());
    EXPECT_TRUE(tile("toilet")->isVisible());
}

TEST_F(HomeTilesTest, ABuildableTileShowsItsBadgeWhileTheCostIsHeldInTheBagAndBin) {
    // One bark in the bag is short of the two needed; one more in the bin makes 1 + 1 = 2 and the
    // badge appears. Using the one in the bag leaves 1, and it goes again.
    views::HomeItem& bed = *tile("sleepPlace");  // bark 2
    EXPECT_FALSE(badgeShown(bed));
    give("bag", "bark", 1);
    EXPECT_FALSE(badgeShown(bed));
    give("bigBox", "bark", 1);
    EXPECT_TRUE(badgeShown(bed)) << "bag and storage bin count together";
    EXPECT_FALSE(button(bed).isBright()) << "the tile itself stays dimmed";
    // useItem() is followed by its own dispatch here, while the badge is read straight after
    // give() with none in between.
    mdl::useItem(game->save(), "bag", "bark", 1);
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(badgeShown(bed));
}

TEST_F(HomeTilesTest, AnOwnedTileShowsItsBadgeByWhatWaitsThere) {
    for (const std::string& key : kAll) own(key);
    // From here the save is edited through references, so every group of edits needs a refresh()
    // before its check.
    mdl::GameSave& save = game->save();
    const auto refresh = [] { event::dispatch(event::onBuildData); };

    // Plenty of everything: an owned fire pit, storage bin or bed never shows one.
    give("bigBox", "wood", 500);
    for (const char* key : {"cooker", "bigBox", "sleepPlace"}) EXPECT_FALSE(badgeShown(*tile(key))) << key;

    // Production slots: only a finished slot within the building's size counts.
    for (const char* key : {"farm", "alco", "trap"}) {
        mdl::BuildingState& record = save.building[key];
        // With size 1 only slot 1 belongs to the building, as slots count from 1. A finished
        // product in slot 2 leaves the badge off; adding one in slot 1 turns it on.
        record.size = 1;
        // A fresh list drops any slots the record held, so the badge can only come from the ones
        // set below.
        record.list = mdl::SlotList{};
        mdl::ProductSlot ready;
        ready.over = true;
        (*record.list)[2] = ready;
        refresh();
        EXPECT_FALSE(badgeShown(*tile(key))) << key << ": slot 2 lies beyond the size";
        (*record.list)[1] = ready;
        refresh();
        EXPECT_TRUE(badgeShown(*tile(key))) << key;
    }

    mdl::ItemBox& shit = save.box["shit"];
    // The box is emptied so that its starting contents cannot raise the badge. Either a cooldown
    // of 0 or something in the box is enough: empty with cd 3 shows none, empty with cd 0 shows
    // it, and one item with cd 3 shows it again.
    shit.things.clear();
    shit.cd = 3;
    refresh();
    EXPECT_FALSE(badgeShown(*tile("toilet")));
    shit.cd = 0;
    refresh();
    EXPECT_TRUE(badgeShown(*tile("toilet"))) << "cooled down";
    // The cooldown goes back to 3 so that only the item can explain the badge.
    shit.cd = 3;
    give("shit", "shit", 1);
    EXPECT_TRUE(badgeShown(*tile("toilet"))) << "something to collect";

    mdl::ItemBox& well = save.box["well"];
    well.things.clear();
    // The well's tile also answers for the shower, whose cooldown lives in a box of its own. With
    // the well empty, cd 0 changes nothing until showerPlace is learned.
    save.box["shower"].cd = 0;
    refresh();
    EXPECT_FALSE(badgeShown(*tile("well"))) << "a ready shower counts only once it is built";
    mdl::learnScience(save, "showerPlace");
    refresh();
    EXPECT_TRUE(badgeShown(*tile("well")));
    save.box["shower"].cd = 2;
    refresh();
    EXPECT_FALSE(badgeShown(*tile("well")));
    // The shower is still cooling down at 2, so this badge comes from the water alone.
    give("well", "water", 3);
    EXPECT_TRUE(badgeShown(*tile("well")));
}

TEST_F(HomeTilesTest, AWorkshopBadgeShowsWhileItsScreenHasUnseenEntries) {
    for (const std::string& key : kAll) own(key);
    using ctr::remind::Kind;
    const std::vector<std::pair<std::string, Kind>> workshops{{"makeTable", Kind::Make},
                                                              {"scienceTable", Kind::Science},
                                                              {"magicTable", Kind::Magic},
                                                              {"alchemyTable", Kind::Alchemy}};
    for (const auto& [key, kind] : workshops) {
        // Guards the loop: with nothing unseen to begin with, the badge's disappearance below
        // would prove nothing.
        ASSERT_GT(ctr::remind::page(kind, -1), 0) << key << ": a new game has seen nothing there";
        EXPECT_TRUE(badgeShown(*tile(key))) << key;
        // The last argument marks the entries as seen. The test dispatches no event afterwards, so
        // the tile has to hear of it through the mark itself.
        ctr::remind::page(kind, -1, nullptr, true);
        EXPECT_FALSE(badgeShown(*tile(key))) << key << ": every tab seen; the mark's change redraws the tile";
    }
}

TEST_F(HomeTilesTest, ATapOpensTheBuildConfirmationOrTheBuildingsOwnScreen) {
    // Held by reference, so back() gives the newest entry after each tap.
    auto& opened = game->scene().opened;
    tap(button(*tile("cooker")));
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "top:Dialog.BuildInformation") << "costs short, it opens all the same";
    auto* confirm = game->dialog<views::BuildInformation>("Dialog.BuildInformation");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->key(), "cooker");
    // Closed before the buildings are owned, so the table below starts from the bare home screen.
    confirm->close();

    struct Case {
        const char* key;
        const char* screen;
    };
    for (const std::string& key : kAll) own(key);
    // The same tap now leads elsewhere: the cooker opened "top:Dialog.BuildInformation" while
    // unbuilt and gives "lower:Cook.CookView" once owned. The prefix is part of the comparison, so
    // the layer is checked along with the screen.
    for (Case c : {Case{"sleepPlace", "Sleep.SleepView"}, Case{"makeTable", "Make.MakeView"},
                   Case{"bigBox", "Bag.BigBoxView"}, Case{"farm", "Crop.CropView"},
                   Case{"cooker", "Cook.CookView"}, Case{"toilet", "Toilet.ToiletView"},
                   Case{"trap", "Trap.TrapView"}, Case{"alchemyTable", "Alchemy.AlchemyView"},
                   Case{"alco", "Alco.AlcoView"}, Case{"well", "Well.WellBoxView"},
                   Case{"scienceTable", "Science.ScienceView"}, Case{"magicTable", "Magic.MagicView"}}) {
        tap(button(*tile(c.key)));
        EXPECT_EQ(opened.back(), std::string("lower:") + c.screen) << c.key;
        // Each screen is closed and given a quarter of a second before the next tap, so no case
        // runs with the previous one still open.
        game->scene().closeAllDialog();
        game->advance(0.25);
    }

    // The science's key is read from the data and is optional, hence the assertion before it is
    // dereferenced.
    const auto& science = staticData::get().value.sleepView.science;
    ASSERT_TRUE(science);
    mdl::learnScience(game->save(), *science);
    tap(button(*tile("sleepPlace")));
    EXPECT_EQ(opened.back(), "lower:Sleep.SleepView_Need")
        << "the bed that burns wood, once its science is learned";
}

}  // namespace
