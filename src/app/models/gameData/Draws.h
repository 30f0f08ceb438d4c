#pragma once
// Amount maps and the random draws the rules share. Every draw takes its
// numbers from the process's one random engine (engine::random()), so a
// seeded test repeats.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace mdl {

// The nearest whole number, halves upward (2.5 -> 3, -2.5 -> -2). A value a rounding error (a
// billionth of its size) short of a half counts as the half, so 10 x 1.45, stored as 14.4999...,
// gives 15 as the design tables mean.
double roundHalfUp(double value);

// Adds every entry of `add` into `target`; a key `target` lacks starts at the added value.
void addTo(RequireList& target, const RequireList& add);
// A new amount map with every value multiplied by `mul`, rounded as roundHalfUp when asked.
RequireList cloneMul(const RequireList& list, double mul = 1, bool isRound = false);

// One entry of a weighted draw.
struct Weighted {
    std::string_view key;
    double weight = 0;
};

// The outcome of a weighted draw: the key (nothing when none was chosen) and the total weight,
// which callers use too (a trap's catch amount, the size of a scavenging haul).
struct RandomThing {
    std::optional<std::string> key;
    double total = 0;
};

// A key drawn with chance weight / total: r = ceil(U x total), then the first entry whose
// subtraction leaves r at 0 or below. Nothing when the total is 0.
RandomThing getRandomThing(std::span<const Weighted> entries);
// The same over an amount map, its numbers being the weights.
RandomThing getRandomThing(const RequireList& weights);

// One of the keys, each with the same chance; nothing when there are none. Callers pass only
// the entries that may be drawn.
std::optional<std::string> getRandom(std::span<const std::string> keys);

// A random free slot from 1 to n (one `isTaken` says no to), or -1 when all n are taken: with F
// free slots and k drawn from 1 to n it is the ((k - 1) mod F + 1)-th free slot.
int getRandomPos(const std::function<bool(int slot)>& isTaken, int n);

}  // namespace mdl
