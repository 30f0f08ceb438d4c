#pragma once
// What the player does with single items (`ctr::player`): using a bag stack,
// moving stacks between boxes, taking found goods into the bag, wearing and
// taking off equipment, milestone gifts, developer items and the record of
// rewards received.
// Refusals answer with a toast and change nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ctr::player {

// Uses the bag stack at a position (from 1): eats, drinks, reads the return scroll,
// repairs, learns from a book or opens a pack; then refreshes and requests a save.
void useBagItem(int pos);
// Moves `quantity` (none: the whole stack) of the stack at `pos` of box `from` into box
// `to` with its wear; `onItemChange` unless `noEvent`. False when the target has no room.
bool moveItem(std::string_view from, std::string_view to, int pos, std::optional<double> quantity = {},
              bool noEvent = false);
// Moves every register stack that fits into the bag; true when some stayed behind.
bool collectRegister();
// The same for the dungeon's register box (also dispatches `onBuildData`).
bool DungeonRegister();
// Empties the register box, dispatching nothing (arrival at a place).
void clearRegister();
// Wears an equipment item from the bag, taking off what its slot held.
void wearEquipment(const std::string& key);
// Takes a worn item off into the bag; false when it is not worn, or (toast `bagfull`) when
// the bag has no room for it, which leaves it worn.
bool takeDownEquipment(const std::string& key);
// Claims a completed achievement of the list for its points; `onRemindChange`. False, changing
// nothing, when it is not listed, not completed or claimed already.
bool claimAchievement(const std::string& key);
// Takes a milestone gift (an ACHIEVEMENT gift row) into the bag and marks it taken; false, with
// a toast saying why (points short, bag full), when it cannot be taken.
bool takeAchievementGift(const std::string& giftRow);
// Throws away the bag's stack shown in a popup: the one of the sequence number when given, else
// the one at the position (from 1) if it still holds the key; `onItemChange`. False when it is gone.
bool dropBagStack(const std::string& key, int pos, std::optional<int64_t> seq);
// Adds items straight to the bag (the developer panel); a bag without room for them all toasts
// `bagfull` and takes none.
void addBagItem(const std::string& key, double amount);
// Counts a reward received on this device, with its time stamp (none: -1), and saves the settings.
void rewardRecord(const std::string& key, std::optional<double> time = std::nullopt);

// The toast of a reward: one green run naming the item (current language) and the amount.
std::string rewardLine(const std::string& key, double amount);

}  // namespace ctr::player
