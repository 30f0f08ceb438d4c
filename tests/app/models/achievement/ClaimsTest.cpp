/*
 * Checks how completed achievements are claimed and how the points of those claims open the gifts
 * of a page. Each test starts a new game on the fixture's tables; claims raise the points of their
 * page, and takeGift() turns a reached threshold into items in the bag. Claims and taken gifts
 * belong to the game save, while the completion marks are kept in the settings, so starting the
 * save anew takes back the former only. Chains matter throughout, because a step can be claimed
 * only once the step before it has been.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/NewGame.h"
#include "app/util/EventIds.h"
#include "support/models/LastingFixture.h"

namespace {

using achievement::GiftResult;
using models_test::LastingFixture;

class ClaimsTest : public LastingFixture {
protected:
    void SetUp() override {
        LastingFixture::SetUp();
        useTables();
        mdr::init();
        ASSERT_TRUE(mdl::init(save));
    }

    // Completes and claims achievements in order (each opening the next of its chain).
    void claimAll(std::initializer_list<const char*> keys) {
        // The order of the keys counts: with kill100 ahead of kill1 the claim fails, as kill100 is
        // not listed yet. A failed ASSERT leaves this helper only, and the calling test goes on.
        for (const char* key : keys) {
            achievement::complete(save, key);
            ASSERT_TRUE(achievement::claim(save, key)) << key;
        }
    }

    // The reference points into gifts, which the next call replaces, so a result must be read
    // before giftOf() is called again. For an unknown row the test is marked as failed and an
    // empty gift is returned, so that the caller still has something to read.
    const achievement::Gift& giftOf(int page, const std::string& row) {
        static achievement::Gift none;
        gifts = achievement::pageGifts(save, page);
        for (const auto& g : gifts) {
            if (g.row == row) return g;
        }
        ADD_FAILURE() << "no gift " << row;
        return none;
    }

    mdl::GameSave save;
    std::vector<achievement::Gift> gifts;
};

TEST_F(ClaimsTest, OnlyCompletedListedAchievementsAreClaimedAndOnlyOnce) {
    EXPECT_FALSE(achievement::claim(save, "kill1")) << "not completed";
    achievement::complete(save, "kill100");
    EXPECT_FALSE(achievement::claim(save, "kill100")) << "completed, but kill1 is not claimed";
    achievement::complete(save, "kill1");
    EXPECT_EQ(achievement::claimableCount(save, 1), 1);
    EXPECT_TRUE(achievement::claim(save, "kill1"));
    EXPECT_FALSE(achievement::claim(save, "kill1"));
    // The number is the same as before the claim but counts another row: kill1 is used up, and
    // kill100, completed earlier, has taken its place.
    EXPECT_EQ(achievement::claimableCount(save, 1), 1) << "kill100 is listed and claimable now";
    EXPECT_EQ(achievement::claimableCount(save, -1), 1);
    EXPECT_FALSE(achievement::claim(save, "g1_75")) << "gift rows are taken, not claimed";
    EXPECT_EQ(count(::event::onRemindChange.name), 2)
        << "completions announce; claims leave it to the screen";
}

TEST_F(ClaimsTest, TheListFollowsTheDisplayOrderAndOpensChainsStepByStep) {
    EXPECT_EQ(achievement::listed(save),
              (std::vector<std::string>{"kill1", "kill_robberHead", "melee1", "food5", "placeall"}));
    claimAll({"kill1"});
    // The new step goes to index 1, where kill_robberHead stood, and is not added at the end.
    EXPECT_EQ(achievement::listed(save).at(1), "kill100");
}

TEST_F(ClaimsTest, PagePointsOpenTheGiftsAtTheirThresholds) {
    claimAll({"kill1", "kill100", "kill1000", "melee1"});
    // The four claims stop one point short of the first threshold. The next one, kill_robberHead,
    // adds 15 and makes 89, which passes 75 but not 180.
    EXPECT_DOUBLE_EQ(achievement::pagePoints(save, 1), 74);
    EXPECT_FALSE(giftOf(1, "g1_75").ready()) << "74 points leave the 75 slot idle";
    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::NotEnoughPoints);

    claimAll({"kill_robberHead"});
    EXPECT_DOUBLE_EQ(achievement::pagePoints(save, 1), 89);
    // The full bar stands for 300 points: 75 / 300 is 25%, and 450 / 300 is 150%, which the
    // function returns uncapped.
    EXPECT_DOUBLE_EQ(achievement::barPercent(75), 25);
    EXPECT_DOUBLE_EQ(achievement::barPercent(450), 150) << "above the maximum the bar shows full";
    const achievement::Gift& left = giftOf(1, "g1_75");
    EXPECT_TRUE(left.ready());
    EXPECT_EQ(left.item, "torch");
    EXPECT_DOUBLE_EQ(left.count, 2);
    EXPECT_DOUBLE_EQ(left.points, 89);
    EXPECT_FALSE(giftOf(1, "g1_180").ready());
    EXPECT_DOUBLE_EQ(achievement::pagePoints(save, 3), 0) << "points are per page";
    EXPECT_FALSE(giftOf(3, "g3_75").ready());

    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::Taken);
    EXPECT_DOUBLE_EQ(mdl::getItem(save, "bag", "torch")->stack->amount, 2);
    // The sign of a taken gift is stored among the claims under its own key, "gift1_75", not under
    // the row's key "g1_75".
    EXPECT_TRUE(achievement::isClaimed(save, "gift1_75"));
    EXPECT_TRUE(giftOf(1, "g1_75").taken);
    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::AlreadyTaken);
    EXPECT_DOUBLE_EQ(mdl::getItem(save, "bag", "torch")->stack->amount, 2);
    EXPECT_DOUBLE_EQ(achievement::pagePoints(save, 1), 89) << "a gift's sign adds no points";
    EXPECT_EQ(achievement::takeGift(save, "kill1"), GiftResult::NoGift);

    ASSERT_TRUE(mdl::init(save));
    EXPECT_DOUBLE_EQ(achievement::pagePoints(save, 1), 0) << "a new game's bars start at 0";
    EXPECT_FALSE(giftOf(1, "g1_75").taken) << "and every gift can be taken again";
}

TEST_F(ClaimsTest, AGiftWaitsWhileTheBagHasNoRoom) {
    claimAll({"kill1", "kill100", "kill1000", "melee1", "kill_robberHead"});
    // Stone and wood fill both slots of the bag. The refusal must leave no sign behind, or the
    // gift would be lost; once the wood is removed, the two torches stack in the one free slot.
    mdl::addItem(save, "bag", "stone", 3);
    mdl::addItem(save, "bag", "wood", 1);
    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::BagFull);
    EXPECT_FALSE(achievement::isClaimed(save, "gift1_75"));
    save.box["bag"].things.pop_back();
    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::Taken);
}

TEST_F(ClaimsTest, AGiftOfSeveralPiecesThatDoNotStackNeedsASlotForEach) {
    // Torches wear, so the two of the gift take a slot each.
    auto tables = models_test::registry();
    // Durability is what keeps torches from stacking. The row is changed and installed before any
    // gift is taken, so takeGift() works with the new rule.
    staticData::ItemRow torch;
    torch.durable = 100;
    tables->item.add("torch", torch);
    staticData::install(tables);
    claimAll({"kill1", "kill100", "kill1000", "melee1", "kill_robberHead"});
    mdl::addItem(save, "bag", "stone", 1);
    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::BagFull) << "one slot free for two pieces";
    // The gift is given whole or not at all: with room for one torch, not even the first is put in
    // the bag.
    EXPECT_EQ(save.box["bag"].things.size(), 1u);
    save.box["bag"].things.clear();
    EXPECT_EQ(achievement::takeGift(save, "g1_75"), GiftResult::Taken);
    EXPECT_EQ(save.box["bag"].things.size(), 2u);
}

}  // namespace
