#pragma once
// The item containers of the game save (`box`): adding, finding, taking and
// wearing items. Positions are slots counted from 1; removing a stack closes
// the gap. A box key the save lacks holds nothing and takes nothing. The
// operations do not enforce a box's size: callers test with checkAddItem or
// checkAddItemList first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"

namespace mdl {

// The box of a key, or null.
ItemBox* findBox(GameSave& save, std::string_view box);
const ItemBox* findBox(const GameSave& save, std::string_view box);

// Gives out the next number of the save's sequence counter (stacks and production slots share it).
int64_t nextSeq(GameSave& save);

// Whether an item stacks: not a weapon, not equipment and no `durable` (an item without a row stacks).
bool checkOverlaying(std::string_view key);
// Whether one more item of `key` fits: a stack of it to join, or a free slot.
bool checkAddItem(const GameSave& save, std::string_view box, std::string_view key);
// Whether the new stacks that adding the amount map would make fit the box: a stacking key needs a
// slot unless the box holds it, a non-stacking key one slot per item, a state key none.
bool checkAddItemList(const GameSave& save, std::string_view box, const RequireList& list);

// Adds whole items (a fractional count is rounded down; 0 adds nothing): a stacking item joins the
// box's first stack of it or starts a new one at the end; any other item becomes that many stacks
// of 1 at the end, each with its own sequence number and the wear `durable` when given.
void addItem(GameSave& save, std::string_view box, std::string_view key, double num = 1,
             std::optional<double> durable = std::nullopt);
// The first stack of `key` loses `num` and goes at 0 or below; the shortfall is not taken elsewhere.
void useItem(GameSave& save, std::string_view box, std::string_view key, double num = 1);
// useItem for every entry of an amount map; keys the box does not hold are skipped.
void useItems(GameSave& save, std::string_view box, const RequireList& list);
// The stack at `pos` loses `num` and goes at 0 or below; nothing for a slot without a stack.
void useItemByPos(GameSave& save, std::string_view box, int pos, double num = 1);

// A stack found in a box, with its slot.
struct StackAt {
    const ItemStack* stack = nullptr;
    int pos = 0;
};

// The first stack of `key` in slot order.
std::optional<StackAt> getItem(const GameSave& save, std::string_view box, std::string_view key);
// The stack at `pos` (1 to the number of stacks).
std::optional<StackAt> getItemByPos(const GameSave& save, std::string_view box, int pos);
// The stack with that sequence number.
std::optional<StackAt> getItemBySeq(const GameSave& save, std::string_view box, int64_t seq);

// Gives an amount map: a state key raises that state (cut at its maximum), any other key is
// added to the box.
void addItemGet(GameSave& save, std::string_view box, const RequireList& list);

// The wear at which an item breaks: round(durable x (1 + 0.25 x level)), halves up; the level
// counts `durableUpdate` for melee weapons and `magicDurableUpdate` for every other item. 0 for an
// item that does not wear.
double getMaxDurable(const GameSave& save, std::string_view key);
// Wears the bag's first stack of every wearing key of the map by its amount (less with
// `isNegative`); a stack worn to its maximum breaks, with a diary line.
void durableChange(GameSave& save, const RequireList& list, bool isNegative = false);
// The same for the one bag stack with that sequence number (the weapon in use).
void durableChangeSeq(GameSave& save, int64_t seq, double amount);
// Adds wear to the stack at `pos` of a box when its item wears; worn to its maximum it breaks: it is
// removed and the diary records it.
void wearItemByPos(GameSave& save, std::string_view box, int pos, double amount);

// The first of torch, durabletorch, bonestorch and keeltorch that the bag holds.
std::optional<std::string> getOneTorch(const GameSave& save);

}  // namespace mdl
