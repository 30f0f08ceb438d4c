// A whole night journey through the game driver: the world map, a hop in the
// dark, an ambush won, the loot taken, and the arrival at the place.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/staticData/StaticData.h"
#include "support/game/GameDriver.h"

namespace {

using game_support::GameDriver;

// The fight controller's stand-in: the night wolf is beaten when the test says so, and its
// pelt goes to the register box as real loot does.
class WolfFight : public ctr::fight::FightApi {
public:
    // Keeps the callback instead of calling it, so the journey stays halted in the ambush until
    // the test calls win.
    void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet>, OnWin onWin) override {
        fought.push_back(monster.value_or(""));
        fighting = true;
        onWin_ = std::move(onWin);
    }
    void tofightRobber() override {}
    std::optional<std::string> getNightRandomMst() override { return std::string("wolf"); }
    bool isFighting() const override { return fighting; }

    void win(mdl::GameSave& save) {
        // The wood must be in the register before the callback runs, because the callback opens
        // the loot dialog from which the test then collects it.
        mdl::addItem(save, "register", "wood", 2);
        fighting = false;
        // The callback is moved out before it is called, as the journey it resumes may start
        // another fight and store a new callback in the same member.
        auto done = std::move(onWin_);
        done(true);
    }

    std::vector<std::string> fought;
    bool fighting = false;

private:
    OnWin onWin_;
};

TEST(NightJourneyFlow, AnAmbushInTheDarkIsFoughtLootedAndTheJourneyGoesOn) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);
    auto wolf = std::make_shared<WolfFight>();
    // The installed fight outlives the test's own scope, so the test puts back null at its end;
    // otherwise later tests would meet this wolf.
    ctr::fight::install(wolf);

    ctr::player::enterView(ctr::player::kPlaceMap);
    game.save().time.hour = 1;  // the night
    // The hour was written straight into the save without any hours being spent, so the sound has
    // to be checked by hand to follow it.
    ctr::player::checkPlaceSound();
    EXPECT_TRUE(ctr::player::isPlayNightSound());

    game_support::ScriptedRandom script;
    // The script must be armed before the journey starts, so that the hop draws the scripted value
    // below 0.8 and the ambush is certain. The verify call near the end confirms that the script
    // was used as written.
    script.realBelow(0.8);  // the ambush of the only hop
    ASSERT_TRUE(script.arm());
    ctr::player::gotoCity("forest");
    // The single hop takes half a second of running time and one hour on the clock, from 1 to 2.
    // The hero already stands in the forest when the wolf attacks.
    game.advance(0.5);
    ASSERT_EQ(wolf->fought, std::vector<std::string>{"wolf"});
    EXPECT_EQ(game.save().place.curCity, "forest");
    EXPECT_NEAR(game.save().time.hour, 2, 1e-9);

    wolf->win(game.save());
    auto* loot = game.dialog<game_support::FakeLoot>(ctr::screens::kVictoryDialog);
    ASSERT_TRUE(loot);
    game.advance(1);
    EXPECT_EQ(game.scene().findDialog(ctr::player::kCityView), nullptr) << "waiting for the loot";
    EXPECT_TRUE(loot->collect());
    EXPECT_TRUE(mdl::getItem(game.save(), "bag", "wood"));
    // The wait after the loot is half a second, counted from the end of the closing. At 0.4 the
    // place is still not shown; 0.15 more makes 0.55 and passes it.
    game.advance(game_support::kCloseSeconds + 0.4);
    EXPECT_EQ(game.scene().findDialog(ctr::player::kCityView), nullptr) << "half a second after the loot";
    game.advance(0.15);

    EXPECT_NE(game.scene().findDialog(ctr::player::kCityView), nullptr);
    EXPECT_TRUE(game.save().place.places["forest"].visited);
    EXPECT_FALSE(ctr::player::isTravelling());
    EXPECT_EQ(script.verify(), std::nullopt);
    game.advance(0.1);
    // The posts are searched for the id because others may have been sent since the game began.
    const bool posted = std::any_of(game.net->posts.begin(), game.net->posts.end(),
                                    [](const auto& post) { return post.first == 8; });
    EXPECT_TRUE(posted) << "the first arrival posts the new place";
    ctr::fight::install(nullptr);
}

TEST(NightJourneyFlow, AnAmbushByAnEnemyTheDataLacksLetsTheJourneyArrive) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    game.advance(0.5);
    const auto shipped = staticData::shared();
    // The change goes into a copy of the registry, so the shipped data stays as it was and can be
    // installed again at the end.
    auto data = std::make_shared<staticData::Registry>(*shipped);
    staticData::PlaceRow forest = *data->place.find("forest");
    staticData::MonsterEntry beast;
    beast.balancedAmount = 1;
    forest.nightMst.emplace().add("noSuchBeast", beast);
    data->place.add("forest", forest);
    staticData::install(data);

    ctr::player::enterView(ctr::player::kPlaceMap);
    game.save().time.hour = 1;
    game_support::ScriptedRandom script;
    script.realBelow(0.8);  // the ambush of the only hop
    ASSERT_TRUE(script.arm());
    ctr::player::gotoCity("forest");
    game.advance(1);
    EXPECT_NE(game.scene().findDialog(ctr::player::kCityView), nullptr) << "arrived, not stranded on the way";
    EXPECT_FALSE(ctr::player::isTravelling());
    staticData::install(shipped);
}

TEST(NightJourneyFlow, LootClosedWithEveryDialogLetsTheJourneyGoOn) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    auto wolf = std::make_shared<WolfFight>();
    ctr::fight::install(wolf);
    ctr::player::enterView(ctr::player::kPlaceMap);
    game.save().time.hour = 1;

    game_support::ScriptedRandom script;
    script.realBelow(0.8);
    ASSERT_TRUE(script.arm());
    ctr::player::gotoCity("forest");
    game.advance(0.5);
    ASSERT_EQ(wolf->fought.size(), 1u);
    wolf->win(game.save());
    ASSERT_TRUE(game.dialog<game_support::FakeLoot>(ctr::screens::kVictoryDialog));
    // The loot dialog goes without being answered, and the journey must still take this as the end
    // of the loot. The two wood of the win stay in the register until the arrival empties it.
    ctr::player::closeAllDialog();  // no Get, no close button
    game.advance(game_support::kCloseSeconds + 0.55);
    EXPECT_NE(game.scene().findDialog(ctr::player::kCityView), nullptr);
    EXPECT_FALSE(ctr::player::isTravelling());
    EXPECT_TRUE(game.save().box["register"].things.empty()) << "goods left behind are gone on arrival";
    ctr::fight::install(nullptr);
}

TEST(NightJourneyFlow, ATorchLightsTheWayWithoutAFight) {
    GameDriver game;
    game.startNewGame("Ann", "hunter");
    auto wolf = std::make_shared<WolfFight>();
    ctr::fight::install(wolf);
    mdl::addItem(game.save(), "bag", "torch");
    ctr::player::enterView(ctr::player::kPlaceMap);
    game.save().time.hour = 21;  // the evening

    ctr::player::gotoCity("forest");
    game.advance(0.6);
    EXPECT_TRUE(wolf->fought.empty());
    // The durable value counts the hours burnt, so one hop of one hour takes a new torch from 0 to
    // 1. No draw is scripted, as the torch alone has to prevent the fight.
    EXPECT_DOUBLE_EQ(*mdl::getItem(game.save(), "bag", "torch")->stack->durable, 1);
    EXPECT_NE(game.scene().findDialog(ctr::player::kCityView), nullptr);
    ctr::fight::install(nullptr);
}

}  // namespace
