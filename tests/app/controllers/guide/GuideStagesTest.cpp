// Completion steps: what holds, and which stage follows.

#include <gtest/gtest.h>

#include "app/controllers/guide/GuideStage.h"
#include "app/controllers/guide/GuideStages.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/QuestProgress.h"

namespace guide_test {
namespace {

// Each test writes guideNo into the save, changes the bag or the quest records, and asks
// checkCompletion, which returns true when it moves the stage on. No screen or event takes part. A
// finished quest can carry the game over several stages at once, while items count for the current
// stage alone.
class GuideStages : public GuideStage {};

TEST_F(GuideStages, EachKindOfCompletionMovesToItsNextStage) {
    struct Case {
        int stage;
        std::function<void(mdl::GameSave&)> make;  // makes the stage's completion hold
        int next;
    };
    // The rows share one save and their changes add up, so they have to stay in stage order: with
    // "tramp_11" completed first, the earlier stages would be skipped.
    const std::vector<Case> cases{
        {1, [](mdl::GameSave& s) { mdl::openEvent(s, "tramp"); }, 2},
        {2, [](mdl::GameSave& s) { mdl::addItem(s, "bag", "herb", 2); }, 3},
        {3, [](mdl::GameSave& s) { mdl::completeEvent(s, "tramp"); }, 4},
        {5, [](mdl::GameSave& s) { mdl::addItem(s, "bag", "water", 3); }, 6},
        {6, [](mdl::GameSave& s) { mdl::completeEvent(s, "tramp_11"); }, 7},
    };
    for (const Case& c : cases) {
        mdl::GameSave& save = game.save();
        save.guideNo = c.stage;
        // Also shows that leftovers of earlier rows, such as the two herbs still in the bag at
        // stage 3, do not complete this stage.
        EXPECT_FALSE(ctr::guide::checkCompletion(save)) << c.stage;
        c.make(save);
        EXPECT_TRUE(ctr::guide::checkCompletion(save)) << c.stage;
        EXPECT_EQ(stage(), c.next) << c.stage;
    }
    EXPECT_TRUE(ctr::guide::isOver(game.save()));
}

TEST_F(GuideStages, AGamePastTheQuestsIsPastTheirStagesButItemsSkipNothing) {
    mdl::GameSave& save = game.save();
    save.guideNo = 1;
    mdl::addItem(save, "bag", "water", 3);  // a later stage's items: no sign of progress
    EXPECT_FALSE(ctr::guide::checkCompletion(save));
    EXPECT_EQ(stage(), 1);
    mdl::openEvent(save, "tramp");
    mdl::completeEvent(save, "tramp");
    EXPECT_TRUE(ctr::guide::checkCompletion(save));
    // From 1 straight to 4: the finished "tramp" quest ends stage 3, and stage 2 is passed without
    // a herb being added here.
    EXPECT_EQ(stage(), 4) << "the herbs were handed over: past the stages that ask for them";
    mdl::completeEvent(save, "tramp_11");
    EXPECT_TRUE(ctr::guide::checkCompletion(save));
    EXPECT_TRUE(ctr::guide::isOver(save)) << "the last quest is done: the tutorial is over";
}

TEST_F(GuideStages, ItemsCountOnlyTheFirstStackOfAKey) {
    game.save().guideNo = 2;
    mdl::ItemBox& bag = game.save().box["bag"];
    std::erase_if(bag.things, [](const mdl::ItemStack& stack) { return stack.key == "herb"; });
    // Pushed directly to get two separate stacks of 1. They total 2, but the first holds 1, so the
    // stage stays; one stack of 2 completes it.
    for (int i = 0; i < 2; ++i)
        bag.things.push_back(mdl::ItemStack{"herb", 1, mdl::nextSeq(game.save()), {}});
    EXPECT_FALSE(ctr::guide::checkCompletion(game.save()));
    std::erase_if(bag.things, [](const mdl::ItemStack& stack) { return stack.key == "herb"; });
    bag.things.push_back(mdl::ItemStack{"herb", 2, mdl::nextSeq(game.save()), {}});
    EXPECT_TRUE(ctr::guide::checkCompletion(game.save()));
}

TEST_F(GuideStages, AStageOutsideTheTableEndsTheTutorial) {
    for (int outside : {0, -3, 7, 40}) {
        game.save().guideNo = outside;
        EXPECT_TRUE(ctr::guide::isOver(game.save())) << outside;
        EXPECT_FALSE(ctr::guide::checkCompletion(game.save())) << outside;
    }
    // A save with no stage number counts as being at stage 1, unlike a stored 0, which is over.
    game.save().guideNo.reset();
    EXPECT_EQ(ctr::guide::stageOf(game.save()), 1);
}

}  // namespace
}  // namespace guide_test
