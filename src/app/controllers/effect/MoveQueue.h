#pragma once
// The fly-to-bag queue's rules (`mdt::data().move`): which record a cell takes,
// and which records are dropped because no cell can ever take them, so that the
// queue stays small however many moves no cell was there to show.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"
#include "app/models/tempData/TempData.h"

namespace ctr::effect {

// The most records kept; beyond it the oldest go first.
inline constexpr std::size_t kMaxQueued = 64;

// Removes the oldest record of this key and sequence number; false when there is none. A record
// or a cell without a sequence number never matches.
bool takeQueued(std::vector<mdt::MoveEntry>& queue, std::string_view key, std::optional<int64_t> seq);

// Drops the records no cell can take any more: those without a sequence number, and those whose
// stack is held neither by a box other than the bag nor by a production slot (sequence numbers
// are never given twice, so a stack that left cannot come back); then the oldest beyond kMaxQueued.
void pruneQueue(std::vector<mdt::MoveEntry>& queue, const mdl::GameSave& save);

}  // namespace ctr::effect
