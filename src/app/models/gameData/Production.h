#pragma once
// The production slots of the farm, the wine barrel (`alco`) and the traps,
// and the daily producers: well water, marsh-gas fertilizer and trap catches.
// A slot keeps a copy of its design row; slots keep their numbers, so an
// emptied slot leaves a gap that the next filling takes.

#include <string_view>

#include "app/models/gameData/GameSave.h"

namespace mdl {

// Plants a crop (CROP key) in the farm's first empty slot 1..size: false when every slot is
// taken or the key has no row.
bool addCrop(GameSave& save, std::string_view key);
// Starts a brew (ALCO key) in the barrel's first empty slot; false when none is free.
bool addAlco(GameSave& save, std::string_view key);
// Sets a trap (TRAP key, the bait) in the first empty trap slot; false when none is free.
bool addTrap(GameSave& save, std::string_view key);

// The slot at `pos` of a building's list, or null.
const ProductSlot* getProductItem(const GameSave& save, std::string_view building, int pos);
// Empties slot `pos`; the other slots keep their numbers.
void clearProductItem(GameSave& save, std::string_view building, int pos);

// Grows every unready crop by the hours; one that reaches its `timeMax` is ready with the row's
// product and amount.
void productCrop(GameSave& save, double hours);
// The same for the brews; true when at least one became ready.
bool productAlco(GameSave& save, double hours);

// Once a day while the trap building is owned: every set trap but the thief trap (antiRogue)
// catches with its chance x (1 + 0.5 x `trapChance` level); the catch is drawn from its table by
// weight, in the table's total weight x (1 + 0.5 x `trapGet` level), not rounded.
void productTrap(GameSave& save);
// Once a day while the well is owned, except in winter: the well's water grows by
// WELL_GET_PER_LEVEL of the well level (the `wellBonus` level), without an upper bound.
void productWell(GameSave& save);
// Once a day once the marsh-gas tank is learned, while it holds 1 to `size` stacks: each stack
// loses `time` and the tank's output box gains `time` fertilizer per stack.
void productMarshGas(GameSave& save, double time);

}  // namespace mdl
