// The weapons and skills of fights through the game driver: the weapon
// buttons, the fallback when the chosen weapon breaks mid-fight, and the cost
// of raising a skill.

#include <gtest/gtest.h>

#include <string>

#include "app/controllers/fight/FightStage.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Requirements.h"

namespace {

using fight_test::kWholeTurn;

// Plays weapon choice, breakage and skill raising through the fight controller. A chosen weapon
// lives in the save as two values, the stack's number in curWeaponSeq and the item key in
// curWeapon: the number finds the exact stack, and the key finds another one when that stack is
// gone. An attack finishes only as game time moves, so a test calls attack and then advances by
// kWholeTurn before it looks at the result. The helpers read and wear bag stacks directly in the
// save.
class FightGear : public fight_test::FightStage {
protected:
    // The bag's stacks of a key, in bag order, by sequence number.
    std::vector<int64_t> stacksOf(const std::string& key) {
        std::vector<int64_t> seqs;
        for (const mdl::ItemStack& stack : game.save().box["bag"].things) {
            if (stack.key == key && stack.seq) seqs.push_back(*stack.seq);
        }
        return seqs;
    }
    // Wears the stack to one use before it breaks.
    void nearlyBreak(int64_t seq) {
        for (mdl::ItemStack& stack : game.save().box["bag"].things) {
            // durable counts uses spent, so one below the maximum leaves a single use. The limit
            // read is the stick's, so seq has to name a stick.
            if (stack.seq == seq) stack.durable = mdl::getMaxDurable(game.save(), "stick") - 1;
        }
    }
};

// The cycle starts at bare hands, written as -1, and then follows the bag: stick, then bow. It
// does not wrap round, so prev is empty at bare hands and next is empty at the bow.
TEST_F(FightGear, TheWeaponButtonsWalkBareHandsAndTheBagsWeapons) {
    mdl::addItem(game.save(), "bag", "bow");
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    ASSERT_TRUE(screen());
    ctr::fight::WeaponCycle::Choice choice = fights().getCurWeapon();
    EXPECT_EQ(choice.current, -1);
    EXPECT_FALSE(choice.prev);
    ASSERT_TRUE(choice.next);
    EXPECT_TRUE(screen()->pressPrev());
    EXPECT_EQ(fights().getCurWeapon().current, -1) << "nothing before bare hands";
    screen()->pressNext();
    EXPECT_EQ(fights().getCurWeaponKey(), "stick");
    EXPECT_EQ(game.save().fight.curWeapon, "stick");
    screen()->pressNext();
    EXPECT_EQ(fights().getCurWeaponKey(), "bow");
    EXPECT_FALSE(fights().getCurWeapon().next);
    screen()->pressPrev();
    screen()->pressPrev();
    EXPECT_EQ(game.save().fight.curWeaponSeq, -1);
    // Bare hands are saved as -1 and no key, although getCurWeaponKey answers noWeapon for them.
    EXPECT_EQ(game.save().fight.curWeapon, std::nullopt);
}

// The button stores the key along with the number, and that key lets the second stick take over
// when the first one breaks.
TEST_F(FightGear, AWeaponChosenByItsButtonsFallsBackToAnotherStackOfIt) {
    mdl::addItem(game.save(), "bag", "stick");
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    const std::vector<int64_t> sticks = stacksOf("stick");
    ASSERT_EQ(sticks.size(), 2u);
    screen()->pressNext();
    ASSERT_EQ(game.save().fight.curWeaponSeq, sticks[0]);
    nearlyBreak(sticks[0]);
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_EQ(stacksOf("stick"), std::vector<int64_t>{sticks[1]}) << "the first stick broke";
    EXPECT_EQ(game.save().fight.curWeaponSeq, sticks[1]);
    EXPECT_EQ(fights().getCurWeaponKey(), "stick");
    EXPECT_EQ(diary("durable"), 1);
}

TEST_F(FightGear, TheNextFightOpensOnTheWeaponLastChosenEvenAfterItsStackMoved) {
    mdl::addItem(game.save(), "bag", "bow");
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    screen()->pressNext();
    screen()->pressNext();
    ASSERT_EQ(fights().getCurWeaponKey(), "bow");
    fights().exit(fights().fightId());
    // Stored at home and taken again: a new stack of the same weapon, with no sequence number yet.
    std::erase_if(game.save().box["bag"].things, [](const mdl::ItemStack& s) { return s.key == "bow"; });
    // The saved number belonged to the stack just erased, so only the saved key can lead to this
    // one.
    mdl::addItem(game.save(), "bag", "bow");
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    EXPECT_EQ(fights().getCurWeaponKey(), "bow") << "the weapon cycle opens on the last one chosen";
}

TEST_F(FightGear, AWeaponOnlyRememberedFallsBackToBareHands) {
    mdl::addItem(game.save(), "bag", "stick");
    const std::vector<int64_t> sticks = stacksOf("stick");
    // Only the number is set here, not curWeapon, so there is no key to find the second stick by,
    // although it lies in the bag.
    game.save().fight.curWeaponSeq = sticks[0];  // chosen in an earlier game session, no button used
    fights().tofight("skeleton", mdl::KeySet{}, [](bool) {});
    ASSERT_EQ(fights().getCurWeaponKey(), "stick");
    nearlyBreak(sticks[0]);
    fights().attack();
    game.advance(kWholeTurn);
    EXPECT_EQ(fights().getCurWeaponKey(), "noWeapon");
    EXPECT_EQ(game.save().fight.curWeaponSeq, -1);
    fights().attack();  // the next turn uses bare hands
    game.advance(kWholeTurn);
    // The stick's last use still deals its 6 before it breaks; the next turn's bare hands deal 3.
    EXPECT_EQ(fights().enemy()->hp, 46 - 6 - 3);
}

// The cost is 10 times the next level: 10 x 10 = 100 from level 9, 10 x 11 = 110 from level 10.
// The item changes at levels 10 and 20, so level 9 still pays in gold.
TEST_F(FightGear, RaisingASkillCostsTheUnitOfItsLevelTimesTheNextLevel) {
    struct Case {
        int from;
        const char* item;
        double cost;
    };
    for (const Case& c :
         {Case{0, "gold", 10}, Case{9, "gold", 100}, Case{10, "gem", 110}, Case{20, "crystal", 210}}) {
        SCOPED_TRACE(c.from);
        game.save().skill["melee"] = c.from;
        mdl::addItem(game.save(), "bag", c.item, c.cost - 1);
        EXPECT_FALSE(ctr::fight::upgradeSkill("melee")) << "one short";
        EXPECT_EQ(game.save().skill["melee"], c.from);
        // Bag and storage bin pay together.
        mdl::addItem(game.save(), "bigBox", c.item, 1);
        EXPECT_TRUE(ctr::fight::upgradeSkill("melee"));
        EXPECT_EQ(game.save().skill["melee"], c.from + 1);
        // The first two cases both pay in gold, so a leftover coin would let the second succeed
        // where it should be one short.
        EXPECT_EQ(mdl::checkRequireAll(game.save(), {{c.item, 1}}), 0) << "all of it paid";
    }
    EXPECT_EQ(diary("upgradeSkill"), 4);
}

TEST_F(FightGear, BlessingsAndUnknownSkillsAreNeverRaised) {
    // A first level costs 10 gold, so the refusals below cannot come from a lack of money.
    mdl::addItem(game.save(), "bag", "gold", 100);
    EXPECT_FALSE(ctr::fight::upgradeSkill("blood"));
    EXPECT_FALSE(ctr::fight::upgradeSkill("noSuchSkill"));
    EXPECT_EQ(game.save().skill.count("blood"), 0u);
}

}  // namespace
