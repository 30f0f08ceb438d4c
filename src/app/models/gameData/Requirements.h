#pragma once
// Prices and yields written as amount maps (`RequireList`): testing them
// against what the player has, paying them (using items up or wearing tools),
// changing and clamping the six states, telling the cause of death, and the
// barter worth of goods. State keys (those with a STATE row) are tested
// against and paid from the player's states, every other key from the boxes:
// only the first stack of a key in the bag, and in the storage bin when asked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"

namespace mdl {

// What checkRequire answers for an empty list: no limit.
inline constexpr int64_t kNoLimit = 99999;

// A state's maximum: its `max` when set, else 100.
double stateMax(const StateValue& state);

// How many times `list` x `num` can be paid: the least floor(have / need) over the entries; an
// item held nowhere gives 0, a need of 0 sets no limit. The bin counts when `bAll` is set.
int64_t checkRequire(const GameSave& save, const RequireList& list, double num = 1, bool bAll = false);
// checkRequire counting the storage bin.
int64_t checkRequireAll(const GameSave& save, const RequireList& list, double num = 1);

// Pays `list` x `num` from the bag, then (with `bAll`) the bin; in wear mode (`durable`) a tool
// gains wear instead of being used up. What the boxes lack is not taken anywhere. The states are
// clamped afterwards.
void useRequire(GameSave& save, const RequireList& list, double num = 1, bool durable = false,
                bool bAll = false);
// useRequire paying from the storage bin too.
void useRequireAll(GameSave& save, const RequireList& list, double num = 1, bool durable = false);

// A gathering cost after the `collectDec` levels: state entries x 0.8^level, rounded (halves up).
RequireList getResourceRequire(const GameSave& save, const RequireList& cost);

// Every state key of `list` changes by value x hours (down with `isNegative`); unless `nocheck`
// is set a state is cut at its maximum. Other keys are ignored. Then playerStateCheck.
void playerStateChange(GameSave& save, const RequireList& list, double hours = 1, bool isNegative = false,
                       bool nocheck = false);
// Pays a state cost (subtracts; adds with `isNegative`), then wears the bag's tools it names.
void playerStateUse(GameSave& save, const RequireList& list, bool isNegative = false);
// Morale below 0 becomes 0; stamina below 0 becomes health loss (x `hp_dec_by_ps`) and 0;
// health, hunger and thirst below 0 become 0.
void playerStateCheck(GameSave& save);
// The cause of death after playerStateCheck: "frozen", "health", "hunger" or "thirsty", or
// nothing. Hunger and thirst complete their achievements (dead3, dead2) on the way.
std::optional<std::string> checkDeath(GameSave& save);

// The barter worth of one item (see staticData::itemWorth).
double getValue(std::string_view key);
// The worth of everything in the box `register`: what the player offers a trader.
double getRegisterValue(const GameSave& save);

}  // namespace mdl
