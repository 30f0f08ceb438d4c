// The travel confirmations: which one a marker opens, the hours they show, Go, and the
// long-journey achievement only for journeys that set out.

#include <gtest/gtest.h>

#include "WorldStage.h"
#include "app/controllers/player/Travel.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/lang.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Opens the two travel confirmations and checks their hours text, their Go button and the
// "journey" achievement. `offer` shows a dialog and hands it the destination, and the route runs
// there from the save's curCity. The journey tests therefore set events, sciences and city before
// they call it. A tap on btnOK passes control to the travel controller, whose state lasts beyond
// the dialog, so a trip still under way affects the next Go.
class TravelDialogsTest : public world_test::WorldStage {
protected:
    void SetUp() override {
        WorldStage::SetUp();
        newGame();
        // Set after newGame so that the hour lands in the new save and each test starts by day.
        game->save().time.hour = 10;
    }
    // The result is null when the screen's view is not a D, so callers assert on it. The pointer
    // owns nothing: the scene keeps the dialog alive, and it may be gone after closing.
    template <class D>
    D* offer(const std::string& key) {
        auto* dialog = dynamic_cast<D*>(game->scene().showDialog(D::kScreen).get());
        if (dialog) dialog->setKey(key);
        return dialog;
    }
    // Builds the expected text in the current language by putting the hours in place of the two
    // characters "%s". The text must contain that mark, since replace throws when find comes back
    // with npos.
    static std::string sentence(const std::string& hours) {
        std::string text = views::uiText("spendtime");
        text.replace(text.find("%s"), 2, hours);
        return text;
    }
    static std::string shown(mvc::View& dialog) {
        return dynamic_cast<engine::ui::Label*>(dialog.ui("time_0"))->string();
    }
    // The spiders' den (its quest opened), the iceberg, the mountain, the swamp and the goblins.
    void openRouteToGoblins() {
        for (const char* done : {"map_1", "map_2", "misteryQuest_3"}) mdl::completeEvent(game->save(), done);
        mdl::openEvent(game->save(), "spiderQuest");
    }
    // Learns mapup_1 up to the given level in turn; 0 learns nothing.
    void learnRoutes(int levels) {
        for (int level = 1; level <= levels; ++level)
            mdl::learnScience(game->save(), "mapup_" + std::to_string(level));
    }
};

TEST_F(TravelDialogsTest, HoursFollowTheRouteAndTheTravelSciencesEachTwinWritingThemItsOwnWay) {
    // `small` picks the dialog class, HomeDescDialog when true. The hours are text because the
    // format is under test too: the small one writes one decimal ("0.0", "1.9"), the other the
    // full number. One science multiplies by 0.77, so 1.925 stands for 2.5 plain hours.
    struct Case {
        const char* from;
        const char* to;
        int sciences;
        bool small;
        std::string hours;
    };
    const Case cases[] = {
        {"home", "forest", 0, false, "1"},          {"home", "forest", 3, false, "0.5"},
        {"home", "market", 0, true, "0.0"},         {"town", "dunguen", 1, true, "1.9"},
        {"town", "robberPlace", 1, false, "1.925"},
    };
    // The tribe's village and the dungeon's entrance are found.
    for (const char* done : {"tramp_3", "map_2"}) mdl::completeEvent(game->save(), done);
    for (const Case& c : cases) {
        // The cases share a save and ask for 0, 3, 0, 1 and 1 sciences. Without this reset the
        // third case would still travel with the three of the second.
        for (int level = 1; level <= 3; ++level)
            game->save().box["scienceTable"].learned.erase("mapup_" + std::to_string(level));
        learnRoutes(c.sciences);
        game->save().place.curCity = c.from;
        // Both branches are cast to the common base because the conditional needs one type. A null
        // from `offer` stays null through the cast and is caught below.
        mvc::View* dialog = c.small ? static_cast<mvc::View*>(offer<views::HomeDescDialog>(c.to))
                                    : static_cast<mvc::View*>(offer<views::PlaceDescDialog>(c.to));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shown(*dialog), sentence(c.hours)) << c.from << " -> " << c.to;
    }
}

TEST_F(TravelDialogsTest, APlaceNoRoadReachesSaysSoAndOffersNoGo) {
    auto* dialog = offer<views::PlaceDescDialog>("upgradePlace");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shown(*dialog), views::uiText("noroute"));
    EXPECT_FALSE(dialog->ui("btnOK")->isVisible());
    // A missing route is an empty value and not zero, because zero hours is a valid journey, as
    // from home to the market.
    EXPECT_FALSE(dialog->routetime());
}

TEST_F(TravelDialogsTest, GoTravelsAndOnlyALongJourneyThatSetsOutCompletesTheAchievement) {
    // The spiders' den to the goblins' town: 8.5 hours through the iceberg, the river, home,
    // the mountain and the swamp.
    openRouteToGoblins();
    game->save().place.curCity = "spiderPlace";

    // Another journey is under way: Go starts nothing, completes nothing, and still closes.
    ctr::player::gotoCity("iceberg");
    // Go can only be refused while this first trip is still running.
    ASSERT_TRUE(ctr::player::isTravelling());
    auto* refused = offer<views::PlaceDescDialog>("goblinTown");
    ASSERT_NE(refused, nullptr);
    ASSERT_TRUE(refused->routetime());
    // The route is long enough to count, so the achievement missing below is due to the refusal
    // and not to a short way.
    EXPECT_GE(*refused->routetime(), 8);
    // Held weakly: the dialog is released once it has faded out.
    const std::weak_ptr<engine::Node> held = refused->shared_from_this();
    tap(*refused->ui("btnOK"));
    EXPECT_FALSE(achievement::isCompleted("journey")) << "a refused journey is no long journey";
    game->advance(0.5);
    const auto left = held.lock();
    EXPECT_TRUE(!left || !left->parent()) << "closed with its fade";
    game->advance(2);
    ASSERT_FALSE(ctr::player::isTravelling());

    // The finished trip was bound for the iceberg, so the start is put back to get the same 8.5
    // hours again.
    game->save().place.curCity = "spiderPlace";
    auto* dialog = offer<views::PlaceDescDialog>("goblinTown");
    ASSERT_NE(dialog, nullptr);
    tap(*dialog->ui("btnOK"));
    EXPECT_TRUE(ctr::player::isTravelling()) << "the first hop has begun";
    // Read right after the tap, with no time advanced: setting out is what counts, not arriving.
    EXPECT_TRUE(achievement::isCompleted("journey"));
}

TEST_F(TravelDialogsTest, TheSameRouteWithATravelScienceIsNoLongJourney) {
    openRouteToGoblins();
    learnRoutes(1);
    game->save().place.curCity = "spiderPlace";
    auto* dialog = offer<views::PlaceDescDialog>("goblinTown");
    ASSERT_NE(dialog, nullptr);
    // 8.5 * 0.77 = 6.545 hours, which no longer counts as long, while the plain 8.5 does.
    EXPECT_NEAR(*dialog->routetime(), 8.5 * 0.77, 1e-9);
    tap(*dialog->ui("btnOK"));
    EXPECT_FALSE(achievement::isCompleted("journey"));
}

TEST_F(TravelDialogsTest, GoodsListShowsTheSampleGoodsWithUnknownAmounts) {
    auto* dialog = offer<views::PlaceDescDialog>("town");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ui("Item1")->isVisible());
    EXPECT_TRUE(dialog->ui("Item2")->isVisible());
    // A slot with no goods to show is hidden.
    EXPECT_FALSE(dialog->ui("Item3")->isVisible());
    EXPECT_FALSE(dialog->ui("Item4")->isVisible());
    EXPECT_TRUE(dialog->ui("Text_2")->isVisible()) << "both headers stay";
}

TEST_F(TravelDialogsTest, TextsFollowTheLanguage) {
    auto* dialog = offer<views::HomeDescDialog>("home");
    game->save().place.curCity = "forest";
    ASSERT_NE(dialog, nullptr);
    for (const char* language : {"en", "cn", "tn"}) {
        // The dialog stays open through the loop, so its button has to be retitled by the language
        // change itself.
        mdr::setLanguage(language);
        EXPECT_EQ(dynamic_cast<engine::ui::Button*>(dialog->ui("btnOK"))->titleText(),
                  views::uiText("gohome"));
    }
}

}  // namespace
