// One attack turn through the game driver: its events and beats, a second
// press while it plays, and a turn that cannot take place without ammunition.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controllers/fight/FightStage.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "support/game/FakeDialogs.h"

namespace {

using fight_test::FightTrace;
using fight_test::kBeat;
using fight_test::kWholeTurn;

// Each test opens a fight with the skeleton, presses attack on the controller or on the screen,
// and lets the driver's clock play the turn out. A FightTrace is made after the fight has opened,
// so it holds the turn's events alone, and take() empties it, so each check covers just the time
// since the one before. A refused press is recognised by what stays the same: the event list, the
// enemy's hp and the state of the random generator.
class FightTurn : public fight_test::FightStage {};

TEST_F(FightTurn, AnAttackPlaysItsEventsOnBeatsOfAThirdOfASecond) {
    // Bare hands (reach 1) against the skeleton (reach 1): the blow lands and is answered.
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->fightId, fights().fightId());
    FightTrace trace;
    ASSERT_TRUE(screen()->pressAttack());
    // Read before the clock moves: the press itself starts the turn and the hero's move, and the
    // blow lands a beat later.
    EXPECT_EQ(trace.take(), (std::vector<std::string>{"onFightProcess:true", "onHeroAction:attack"}));

    // A beat is about 0.333 s. The clock stops at 0.303 s, then at 0.353 s, one on each side of
    // the first beat's end. The whole beats added afterwards keep that 0.02 s lead, so each check
    // falls just after a beat has ended.
    game.advance(kBeat - 0.03);
    EXPECT_TRUE(trace.take().empty()) << "the first beat lasts 0.5 / 1.5 s";
    game.advance(0.05);
    EXPECT_EQ(trace.take(), (std::vector<std::string>{"onMstAction:beating", "onFightMessage:line",
                                                      ::event::onPlayerData.name}));
    EXPECT_EQ(fights().enemy()->hp, 46 - 3);

    game.advance(kBeat);
    EXPECT_EQ(trace.take(), (std::vector<std::string>{"onMstAction:attack"}));
    game.advance(kBeat);
    EXPECT_EQ(trace.take(), (std::vector<std::string>{"onHeroAction:beating", "onFightMessage:line",
                                                      ::event::onPlayerData.name}));
    EXPECT_EQ(state("hp"), 100 - 12);
    EXPECT_TRUE(screen()->turnPlaying);
    game.advance(kBeat);
    EXPECT_EQ(trace.take(), (std::vector<std::string>{::event::onPlayerData.name, ::event::onItemChange.name,
                                                      "onFightProcess:false"}));
    EXPECT_FALSE(screen()->turnPlaying);

    ASSERT_EQ(screen()->lines.size(), 2u);
    EXPECT_EQ(game.scene().log.back(), screen()->lines.back()) << "the lines reach the message log";
}

TEST_F(FightTurn, ASecondAttackOrFlightWhileATurnPlaysIsRefused) {
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    FightTrace trace;
    fights().attack();
    // Plain auto makes a copy, so this is a snapshot. A reference would compare the generator with
    // itself and could not notice a roll.
    const auto drawsAfterOne = engine::random().generator();
    fights().attack();
    fights().runAway();
    EXPECT_EQ(engine::random().generator(), drawsAfterOne) << "nothing was rolled for the refused presses";
    game.advance(kWholeTurn);
    std::vector<std::string> events = trace.take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "onFightProcess:true"), 1);
    EXPECT_EQ(fights().enemy()->hp, 46 - 3) << "one blow";

    fights().attack();  // the turn is over: the next one plays
    game.advance(kWholeTurn);
    EXPECT_EQ(fights().enemy()->hp, 46 - 6);
}

TEST_F(FightTurn, WithoutAmmunitionNothingOfTheTurnHappens) {
    wield("bow");
    game.save().equip["ghostArm"] = "ghostArm";  // drains health on every hit
    state("hp") = 50;
    state("temp") = 0;
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    // Shows that the stack chosen by wield() is the weapon in hand, so the refusal below concerns
    // the bow's arrows and not another weapon.
    ASSERT_EQ(fights().getCurWeaponKey(), "bow");
    FightTrace trace;
    const auto before = engine::random().generator();
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_TRUE(trace.take().empty());
    EXPECT_EQ(engine::random().generator(), before) << "no rolls";
    EXPECT_EQ(state("hp"), 50) << "no drain";
    EXPECT_EQ(fights().enemy()->hp, 46);
    ASSERT_FALSE(game_support::FakeToast::shown().empty());
    const std::string& toast = game_support::FakeToast::shown().back();
    EXPECT_NE(toast.find(lang::get(*staticData::get().item.find("arrow")->name)), std::string::npos) << toast;

    // With arrows the bow shoots, and the last arrow is used by that turn.
    mdl::addItem(game.save(), "bag", "arrow", 1);
    EXPECT_TRUE(screen()->pressAttack());
    // Checked with no time passed: the arrow is spent on the press, not on a later beat.
    EXPECT_FALSE(mdl::getItem(game.save(), "bag", "arrow"));
    game.advance(kWholeTurn);
    // Read after the first shot, whatever damage it did. The second press still returns true, so
    // only unchanged hp tells that no turn was played.
    const double hp = fights().enemy()->hp;
    EXPECT_TRUE(screen()->pressAttack()) << "the screen asks; the rules weigh the cost";
    game.advance(kWholeTurn);
    EXPECT_EQ(fights().enemy()->hp, hp) << "no arrow, no turn";
}

TEST_F(FightTurn, AnAttackWhoseCostCannotBePaidIsRefusedWithAToast) {
    wield("evilSword");  // costs 5 health and 5 morale
    // One short of the 5 needed. A single missing cost must refuse the attack, and the hp check
    // further down shows that the other cost was not taken either.
    state("san") = 4;
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    // The last check compares the whole list of toasts, so those shown before the attack have to
    // go.
    game_support::FakeToast::shown().clear();
    FightTrace trace;
    const auto before = engine::random().generator();
    const double hp = state("hp");
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_TRUE(trace.take().empty()) << "no turn";
    EXPECT_EQ(engine::random().generator(), before) << "no rolls";
    EXPECT_EQ(state("hp"), hp);
    EXPECT_EQ(state("san"), 4);
    EXPECT_EQ(fights().enemy()->hp, 46);
    const auto* text = staticData::get().value.message.find("neednotenough");
    ASSERT_TRUE(text);
    EXPECT_EQ(game_support::FakeToast::shown(), std::vector<std::string>{lang::get(*text)});
}

TEST_F(FightTurn, TheFireStaffWarmsTheHeroUpToFifty) {
    wield("fireStaff");
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    state("temp") = 45;
    fights().attack();
    // No time has passed since the press, so the warming belongs to the start of the turn. From 45
    // it stops at exactly 50.
    EXPECT_EQ(state("temp"), 50);
    // The first turn must end here. An attack during it would be refused, and the check at 60
    // would then pass without the staff having been used.
    game.advance(kWholeTurn);
    state("temp") = 60;
    fights().attack();
    EXPECT_EQ(state("temp"), 60) << "hot already: the staff does not cool";
}

}  // namespace
