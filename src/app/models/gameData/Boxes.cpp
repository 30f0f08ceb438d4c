/*
 * Works on boxes as vectors of stacks, where a slot number is the vector index plus 1, so erasing
 * a stack moves each later one down a slot. Lookups by key, slot or sequence number end at the
 * same vector, and the wear functions first turn a key or sequence number into a slot, then meet
 * in wearItemByPos, which alone decides whether an item breaks. The sequence counter lives in the
 * save and is shared by its boxes. Adding does not look at the box's size, so the fit checks have
 * to run before it.
 */
#include "app/models/gameData/Boxes.h"

#include <algorithm>
#include <cmath>

#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {

namespace {

// Gives things.end() when the key is absent, so a caller must compare before using the result.
// Adding to or erasing from the box invalidates it.
std::vector<ItemStack>::iterator firstOf(ItemBox& box, std::string_view key) {
    return std::find_if(box.things.begin(), box.things.end(),
                        [&](const ItemStack& s) { return s.key == key; });
}

// The diary gets the row's translatable name when there is one, otherwise the bare key, so an item
// without a name is still recorded.
void recordBreak(GameSave& save, std::string_view key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    MemoryArg name = row && row->name ? MemoryArg(*row->name) : MemoryArg(std::string(key));
    services().recordMemory(save, "durable", {std::move(name)});
}

// Turns an iterator into a slot number: the first stack gives 0 + 1 = 1.
int posOf(const ItemBox& box, std::vector<ItemStack>::const_iterator stack) {
    return static_cast<int>(stack - box.things.begin()) + 1;
}

}  // namespace

// Looks up without inserting, so asking for an unknown box does not create an empty one in the
// save.
ItemBox* findBox(GameSave& save, std::string_view box) {
    auto found = save.box.find(box);
    return found == save.box.end() ? nullptr : &found->second;
}

const ItemBox* findBox(const GameSave& save, std::string_view box) {
    auto found = save.box.find(box);
    return found == save.box.end() ? nullptr : &found->second;
}

// A counter not yet set counts as 0, so the first number given out is 1. Numbers of removed stacks
// are not handed out again, which lets a sequence number name a stack after its slot has changed.
int64_t nextSeq(GameSave& save) {
    save.seqItem = save.seqItem.value_or(0) + 1;
    return *save.seqItem;
}

bool checkOverlaying(std::string_view key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    if (!row) return true;
    // Wear is stored per stack, so an item that wears must not share one, whatever its type.
    if (row->durable) return false;
    return !(row->type && (*row->type == "weapon" || *row->type == "equip"));
}

bool checkAddItem(const GameSave& save, std::string_view box, std::string_view key) {
    const ItemBox* found = findBox(save, box);
    if (!found) return false;
    // Joining an existing stack takes no slot, so this succeeds even in a full box.
    if (checkOverlaying(key) && getItem(save, box, key)) return true;
    return static_cast<int>(found->things.size()) < found->size;
}

bool checkAddItemList(const GameSave& save, std::string_view box, const RequireList& list) {
    const ItemBox* found = findBox(save, box);
    if (!found) return false;
    const staticData::Registry& data = staticData::get();
    // Counts the slots that would be in use after the whole list. With 8 stacks in a box of 10,
    // 2.9 swords count as 2 and reach 10, which fits; one further new stacking item makes 11 and
    // the answer is false.
    double slots = static_cast<double>(found->things.size());
    for (const auto& entry : list) {
        if (data.isStateKey(entry.key)) continue;
        if (!checkOverlaying(entry.key)) {
            // Rounded down the same way as in addItem, so the check and the later adding agree on
            // the number of stacks.
            slots += std::floor(entry.amount);
        } else if (!getItem(save, box, entry.key)) {
            slots += 1;
        }
        if (slots > found->size) return false;
    }
    return true;
}

void addItem(GameSave& save, std::string_view box, std::string_view key, double num,
             std::optional<double> durable) {
    ItemBox* found = findBox(save, box);
    const double whole = std::floor(num);
    // Written as a negated test so that a NaN count is refused along with zero and negative ones;
    // 0.9 rounds down to 0 and adds nothing.
    if (!found || !(whole > 0)) return;
    if (checkOverlaying(key)) {
        auto stack = firstOf(*found, key);
        if (stack != found->things.end()) {
            // A joined stack keeps its sequence number, and `durable` is ignored for stacking
            // items.
            stack->amount += whole;
        } else {
            found->things.push_back(ItemStack{std::string(key), whole, nextSeq(save), std::nullopt});
        }
        return;
    }
    // One stack per item, so that each can wear and be found by its own number: a count of 3 makes
    // three stacks of amount 1.
    for (double n = 0; n < whole; ++n) {
        found->things.push_back(ItemStack{std::string(key), 1, nextSeq(save), durable});
    }
}

void useItem(GameSave& save, std::string_view box, std::string_view key, double num) {
    ItemBox* found = findBox(save, box);
    if (!found) return;
    auto stack = firstOf(*found, key);
    if (stack == found->things.end()) return;
    stack->amount -= num;
    // Taking 5 from a stack of 3 gives -2 and removes the stack; a second stack of the same key
    // stays as it was.
    if (stack->amount <= 0) found->things.erase(stack);
}

void useItems(GameSave& save, std::string_view box, const RequireList& list) {
    // Nothing here tests that the box covers the list, so a caller that needs the full price paid
    // has to check beforehand.
    for (const auto& entry : list) useItem(save, box, entry.key, entry.amount);
}

void useItemByPos(GameSave& save, std::string_view box, int pos, double num) {
    ItemBox* found = findBox(save, box);
    if (!found || pos < 1 || pos > static_cast<int>(found->things.size())) return;
    auto stack = found->things.begin() + (pos - 1);
    stack->amount -= num;
    if (stack->amount <= 0) found->things.erase(stack);
}

// The result points into the box's vector, so it must not be kept across a call that adds to or
// removes from that box.
std::optional<StackAt> getItem(const GameSave& save, std::string_view box, std::string_view key) {
    const ItemBox* found = findBox(save, box);
    if (!found) return std::nullopt;
    for (std::size_t i = 0; i < found->things.size(); ++i) {
        if (found->things[i].key == key) return StackAt{&found->things[i], static_cast<int>(i) + 1};
    }
    return std::nullopt;
}

std::optional<StackAt> getItemByPos(const GameSave& save, std::string_view box, int pos) {
    const ItemBox* found = findBox(save, box);
    if (!found || pos < 1 || pos > static_cast<int>(found->things.size())) return std::nullopt;
    return StackAt{&found->things[pos - 1], pos};
}

std::optional<StackAt> getItemBySeq(const GameSave& save, std::string_view box, int64_t seq) {
    const ItemBox* found = findBox(save, box);
    if (!found) return std::nullopt;
    for (std::size_t i = 0; i < found->things.size(); ++i) {
        if (found->things[i].seq == seq) return StackAt{&found->things[i], static_cast<int>(i) + 1};
    }
    return std::nullopt;
}

void addItemGet(GameSave& save, std::string_view box, const RequireList& list) {
    const staticData::Registry& data = staticData::get();
    for (const auto& entry : list) {
        if (!data.isStateKey(entry.key)) {
            addItem(save, box, entry.key, entry.amount);
            continue;
        }
        auto state = save.player.states.find(entry.key);
        // A state the player does not have is skipped; it is neither created nor put into the box.
        if (state == save.player.states.end()) continue;
        state->second.amount = std::min(state->second.amount + entry.amount, stateMax(state->second));
    }
}

double getMaxDurable(const GameSave& save, std::string_view key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    if (!row || !row->durable) return 0;
    const bool melee = row->weaponType && *row->weaponType == "melee";
    const int level = getScienceLevel(save, melee ? "durableUpdate" : "magicDurableUpdate");
    // A durable of 10 at level 1 gives 10 x 1.25 = 12.5, rounded to 13; at level 2 it gives 15.
    return roundHalfUp(*row->durable * (1 + 0.25 * level));
}

void durableChange(GameSave& save, const RequireList& list, bool isNegative) {
    const staticData::Registry& data = staticData::get();
    for (const auto& entry : list) {
        const staticData::ItemRow* row = data.item.find(entry.key);
        // Looked up again for each entry, after any breakage the previous entry caused.
        ItemBox* bag = findBox(save, "bag");
        if (!row || !row->durable || !bag) continue;
        auto stack = firstOf(*bag, entry.key);
        if (stack != bag->things.end()) {
            // With `isNegative` the amount is subtracted from the wear, which mends the item. The
            // slot is worked out just before the call, since an earlier entry may have removed a
            // stack and shifted the rest.
            wearItemByPos(save, "bag", posOf(*bag, stack), isNegative ? -entry.amount : entry.amount);
        }
    }
}

// Goes by sequence number because several stacks can share a key and slots shift, while the number
// stays with its stack.
void durableChangeSeq(GameSave& save, int64_t seq, double amount) {
    ItemBox* bag = findBox(save, "bag");
    if (!bag) return;
    auto stack = std::find_if(bag->things.begin(), bag->things.end(),
                              [&](const ItemStack& s) { return s.seq == seq; });
    if (stack == bag->things.end()) return;
    wearItemByPos(save, "bag", posOf(*bag, stack), amount);
}

void wearItemByPos(GameSave& save, std::string_view box, int pos, double amount) {
    ItemBox* found = findBox(save, box);
    if (!found || pos < 1 || pos > static_cast<int>(found->things.size())) return;
    auto stack = found->things.begin() + (pos - 1);
    const staticData::ItemRow* row = staticData::get().item.find(stack->key);
    // This test has to come before the comparison below: getMaxDurable gives 0 for an item that
    // does not wear, and any wear of 0 or more would then count as broken.
    if (!row || !row->durable) return;
    // `durable` on a stack counts wear upwards from 0, with a missing value meaning unused. At a
    // maximum of 10, wear 9 plus 1 reaches 10 and breaks the item.
    stack->durable = stack->durable.value_or(0) + amount;
    if (*stack->durable < getMaxDurable(save, stack->key)) return;
    // Copied before the erase, which destroys the stack that owns the string; recordBreak still
    // needs it.
    const std::string key = stack->key;
    found->things.erase(stack);
    recordBreak(save, key);
}

std::optional<std::string> getOneTorch(const GameSave& save) {
    // The order of this list is the order of preference when the bag holds several kinds.
    for (const char* torch : {staticData::itemKey::kTorch, staticData::itemKey::kDurabletorch,
                              staticData::itemKey::kBonestorch, staticData::itemKey::kKeeltorch}) {
        if (getItem(save, "bag", torch)) return std::string(torch);
    }
    return std::nullopt;
}

}  // namespace mdl
