/*
 * Checks the state that lives beside a save while a game runs: the profession's factors, the queue
 * of stacks moved into the bag, the journey mark and the portal form. Each test builds a save,
 * calls mdt::init on it and then reads both mdt::data() and the save, because init writes to both.
 * That state is shared by successive games, so what a second init clears and what it keeps
 * matters. The profession part depends on the design tables, which a test has to load with
 * useTables() beforehand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/models/gameData/NewGame.h"
#include "app/util/EventIds.h"
#include "support/models/LastingFixture.h"

namespace {

using models_test::LastingFixture;

class TempDataTest : public LastingFixture {
protected:
    // A new game of the fixture's tables with the given profession.
    mdl::GameSave newGame(const std::string& profession) {
        mdl::GameSave save;
        // Init runs first and the profession is written afterwards, so the name given here stands
        // whatever init puts into the save.
        EXPECT_TRUE(mdl::init(save));
        save.profession = profession;
        return save;
    }
};

TEST_F(TempDataTest, ProfessionsSetTheirFactorsAndRaiseTheMaximaOnce) {
    useTables();
    struct Case {
        const char* profession;
        mdt::ProfessionEffect effect;
        // Empty where the profession leaves the maximum alone; the save then must not gain one.
        std::optional<double> hpMax;
        double hp;
        std::optional<double> psMax;
        double ps;
    };
    const Case cases[] = {
        {"survivor", {.hp = 0.5}, 150, 150, std::nullopt, 80},
        {"traveller", {.ps = 0.1}, std::nullopt, 100, 110, 90},
        {"beginner", {}, std::nullopt, 100, std::nullopt, 80},
        {"nobody", {}, std::nullopt, 100, std::nullopt, 80},  // no row: all factors 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profession);
        mdl::GameSave save = newGame(c.profession);
        // The survivor's factor 0.5 lifts hp from 100 to 150. A second run that raised it again
        // would move past 150, so both runs are held to the same numbers.
        for (int run = 0; run < 2; ++run) {  // continuing the game runs init again
            // Emptied before each run so that the count below sees just this run's single event.
            events.clear();
            mdt::init(save);
            EXPECT_EQ(mdt::data().professionEffect, c.effect);
            EXPECT_EQ(save.player.states["hp"].max, c.hpMax);
            EXPECT_DOUBLE_EQ(save.player.states["hp"].amount, c.hp);
            EXPECT_EQ(save.player.states["ps"].max, c.psMax);
            EXPECT_DOUBLE_EQ(save.player.states["ps"].amount, c.ps);
            EXPECT_EQ(count(::event::onPlayerData.name), 1);
        }
    }
}

TEST_F(TempDataTest, ResetEmptiesTheQueueAndTakesTheNewProfessionButKeepsTheJourneyMark) {
    useTables();
    mdl::GameSave hunter = newGame("hunter");
    mdt::init(hunter);
    EXPECT_DOUBLE_EQ(mdt::data().professionEffect.damage, 0.2);
    mdt::moveItem("bag", mdl::ItemStack{"wood", 3, 7, std::nullopt});
    mdt::data().isGotoCity = true;

    mdl::GameSave beginner = newGame("beginner");
    mdt::init(beginner);
    EXPECT_EQ(mdt::data().professionEffect, mdt::ProfessionEffect{}) << "nothing of the earlier game stays";
    // The entry queued during the hunter's game must not reach the next one, whereas isGotoCity is
    // expected to outlive init.
    EXPECT_TRUE(mdt::data().move.empty());
    EXPECT_TRUE(mdt::data().isGotoCity);
}

// No useTables() here: without tables init leaves the factor set by hand, adds no maximum and
// sends no player event, yet still empties the queue.
TEST_F(TempDataTest, BeforeTheDesignTablesOnlyTheQueueIsEmptied) {
    mdt::data().professionEffect.damage = 0.2;
    mdt::moveItem("bag", mdl::ItemStack{"wood", 1, 1, std::nullopt});
    mdl::GameSave save;
    save.profession = "survivor";
    save.player.states["hp"] = mdl::StateValue{100, std::nullopt};
    mdt::init(save);
    EXPECT_TRUE(mdt::data().move.empty());
    EXPECT_DOUBLE_EQ(mdt::data().professionEffect.damage, 0.2);
    EXPECT_FALSE(save.player.states["hp"].max);
    EXPECT_EQ(count(::event::onPlayerData.name), 0);
}

TEST_F(TempDataTest, OnlyStacksMovedIntoTheBagAreQueuedOldestFirst) {
    mdt::moveItem("bag", mdl::ItemStack{"wood", 3, 7, std::nullopt});
    mdt::moveItem("bigBox", mdl::ItemStack{"stone", 1, 8, std::nullopt});
    mdt::moveItem("bag", mdl::ItemStack{"knife", 1, 9, 2.0});
    // An entry keeps the key and the third value of the stack, 7 and 9 here, but not the amount;
    // the stone moved to bigBox leaves no trace.
    EXPECT_EQ(mdt::data().move, (std::vector<mdt::MoveEntry>{{"wood", 7}, {"knife", 9}}));
}

TEST_F(TempDataTest, ThePortalFormStartsEmptyEachRunAndAFreshStateHasNone) {
    EXPECT_FALSE(mdt::data().pelmora);
    mdt::resetPortalForm();
    mdt::data().pelmora->passwd = "typed";
    mdt::resetPortalForm();
    EXPECT_EQ(mdt::data().pelmora->passwd, "");
    // After installing null, data() has to yield a fresh state again, one in which the form has
    // not been created.
    mdt::install(nullptr);
    EXPECT_FALSE(mdt::data().pelmora);
}

}  // namespace
