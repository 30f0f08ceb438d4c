#pragma once
// What the dungeon hands out: chest loot by floor, the size of a trap's find,
// and the way every find reaches the player: through the register box and the
// loot dialog.

#include <optional>

#include "app/models/gameData/GameSave.h"
#include "app/util/LangText.h"

namespace ctr::dungeon {

// A chest's loot on the floor (item -> amount, never empty while the tables hold any item): the
// chest entries of its band down to band 1, drawn pass after pass until one yields.
mdl::RequireList getReward(int floor);

// How many of its item a trap gives on the floor: ceil(floor^0.2 + 1), worked out in whole
// numbers so that floors 32 and 243 get 3 and 4 exactly.
int trapLootAmount(int floor);

// The loot as the diary names it, in every language: name, blank, amount, a blank between entries.
lang::LangText lootText(const mdl::RequireList& loot);

// The loot replaces whatever the register box held, and the loot dialog opens in the lower layer
// with the title when given (else its own).
void giveLoot(mdl::GameSave& save, const mdl::RequireList& loot, const std::optional<lang::LangText>& title);

// The loot dialog over what the register box holds now (a won fight put it there).
void openLootDialog(const std::optional<lang::LangText>& title);

}  // namespace ctr::dungeon
