// The fly-to-bag queue's rules on their own: which record a cell takes and
// which records are dropped because no cell can take them any more.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/controllers/effect/MoveQueue.h"

namespace {

using mdt::MoveEntry;
namespace effect = ctr::effect;

// Feeds hand-made queues of item key and stack number to takeQueued and pruneQueue and compares
// what is left. Taking removes the first record that matches both key and number; pruning drops
// records whose stack the save does not show outside the bag, and holds the queue to kMaxQueued
// from its newest end. Both change the vector in place and keep the order of the rest, so whole
// vectors can be compared.
TEST(MoveQueue, ACellTakesTheOldestRecordOfItsStackOnly) {
    struct Case {
        const char* name;
        std::string key;
        std::optional<int64_t> seq;
        bool taken;
        std::vector<MoveEntry> left;
    };
    const std::vector<MoveEntry> queue = {{"wood", 7}, {"water", std::nullopt}, {"wood", 7}, {"knife", 9}};
    const std::vector<Case> cases = {
        {"its stack, queued twice: the first goes",
         "wood",
         7,
         true,
         {{"water", std::nullopt}, {"wood", 7}, {"knife", 9}}},
        {"same number, other item", "stone", 7, false, queue},
        {"same item, other stack", "wood", 8, false, queue},
        {"a cell without a number", "water", std::nullopt, false, queue},
        {"the last record", "knife", 9, true, {{"wood", 7}, {"water", std::nullopt}, {"wood", 7}}},
    };
    for (const Case& c : cases) {
        std::vector<MoveEntry> q = queue;
        EXPECT_EQ(effect::takeQueued(q, c.key, c.seq), c.taken) << c.name;
        EXPECT_EQ(q, c.left) << c.name;
    }
}

TEST(MoveQueue, RecordsNoCellCanTakeAreDropped) {
    mdl::GameSave save;
    save.box["bigBox"].things = {mdl::ItemStack{"wood", 3, 7, std::nullopt}};
    save.box["bag"].things = {mdl::ItemStack{"stone", 1, 8, std::nullopt}};
    mdl::ProductSlot ripe;
    ripe.key = "wheatCrop";
    ripe.seq = 9;
    save.building["farm"].list = mdl::SlotList{{1, ripe}};

    // Stone 8 already lies in the bag, axe 12 is nowhere in the save and water has no number, so
    // those three go. Both wood records stay: duplicates are not merged.
    std::vector<MoveEntry> queue = {{"wood", 7}, {"water", std::nullopt}, {"stone", 8},
                                    {"axe", 12}, {"wheatCrop", 9},        {"wood", 7}};
    effect::pruneQueue(queue, save);
    EXPECT_EQ(queue, (std::vector<MoveEntry>{{"wood", 7}, {"wheatCrop", 9}, {"wood", 7}}))
        << "kept: stacks still shown outside the bag (the bin's partly moved wood, the ripe slot)";
}

TEST(MoveQueue, TheQueueKeepsItsNewestRecordsWithinTheBound) {
    mdl::GameSave save;
    save.box["bigBox"].things = {mdl::ItemStack{"wood", 999, 7, std::nullopt}};
    std::vector<MoveEntry> queue;
    for (std::size_t i = 0; i < effect::kMaxQueued + 6; ++i) queue.push_back({"wood", 7});
    // No stack has this key, so the record goes as stale too; the five wood records still over the
    // bound are what the size check counts.
    queue.front().key = "oldest";
    effect::pruneQueue(queue, save);
    EXPECT_EQ(queue.size(), effect::kMaxQueued);
    EXPECT_EQ(queue.front().key, "wood");
}

}  // namespace
