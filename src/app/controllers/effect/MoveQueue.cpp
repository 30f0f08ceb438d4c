/*
 * Keeps the queue of pending flights matched to the save. Entries leave in two ways: takeQueued
 * removes the one a cell claims, and pruneQueue drops those whose sequence number shownElsewhere
 * no longer finds.
 */
#include "app/controllers/effect/MoveQueue.h"

#include <algorithm>
#include <set>

namespace ctr::effect {

namespace {

// The sequence numbers a cell outside the bag may still show.
std::set<int64_t> shownElsewhere(const mdl::GameSave& save) {
    std::set<int64_t> seqs;
    for (const auto& [name, box] : save.box) {
        if (name == "bag") continue;
        for (const mdl::ItemStack& stack : box.things) {
            if (stack.seq) seqs.insert(*stack.seq);
        }
    }
    for (const auto& [name, building] : save.building) {
        if (!building.list) continue;
        for (const auto& [slot, product] : *building.list) {
            if (product.seq) seqs.insert(*product.seq);
        }
    }
    return seqs;
}

}  // namespace

// The search runs from the front, which pruneQueue also treats as the oldest end, so new entries
// must be appended at the back.
bool takeQueued(std::vector<mdt::MoveEntry>& queue, std::string_view key, std::optional<int64_t> seq) {
    if (!seq) return false;
    auto found = std::find_if(queue.begin(), queue.end(), [&](const mdt::MoveEntry& entry) {
        return entry.seq == seq && entry.key == key;
    });
    if (found == queue.end()) return false;
    queue.erase(found);
    return true;
}

void pruneQueue(std::vector<mdt::MoveEntry>& queue, const mdl::GameSave& save) {
    if (queue.empty()) return;
    const std::set<int64_t> live = shownElsewhere(save);
    std::erase_if(queue,
                  [&](const mdt::MoveEntry& entry) { return !entry.seq || !live.contains(*entry.seq); });
    // Counted after the dead entries are gone: with 70 live ones left, the first 6 are erased.
    if (queue.size() > kMaxQueued)
        queue.erase(queue.begin(), queue.end() - static_cast<std::ptrdiff_t>(kMaxQueued));
}

}  // namespace ctr::effect
