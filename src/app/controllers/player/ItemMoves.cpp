/*
 * Moves item stacks between the boxes of the current save and between the bag and the worn
 * equipment, and takes in gifts and counted rewards. `moveItem` is the base of both register
 * collections, which call it silently for each stack and dispatch once at the end. Putting on and
 * taking off share `takeOff`, so a swap returns the old piece just as a plain removal does. Stack
 * positions count from 1, one more than the index in `things`. Checks come before the first
 * change, and an event goes out only after the change it reports.
 */
#include <algorithm>
#include <cmath>

#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/models/achievement/Claims.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "engine/base/Log.h"

namespace ctr::player {

namespace {

const staticData::ItemRow* itemRow(std::string_view key) {
    return staticData::get().item.find(key);
}

// Adds a stacking item's amount as it is (fractions included) to the box's stack of it, or as a new stack.
void addStacking(mdl::GameSave& save, mdl::ItemBox& box, const std::string& key, double amount) {
    auto same = std::find_if(box.things.begin(), box.things.end(),
                             [&](const mdl::ItemStack& s) { return s.key == key; });
    if (same != box.things.end()) {
        same->amount += amount;
    } else {
        // A new stack gets its own sequence number from the save, by which `dropBagStack` can find
        // it again after positions have shifted. It carries no wear value.
        box.things.push_back(mdl::ItemStack{key, amount, mdl::nextSeq(save), std::nullopt});
    }
}

// Moves whole register stacks into the bag, staying at a position a move has just emptied.
bool collectFrom(const char* boxKey) {
    mdl::GameSave& save = mdl::current();
    int pos = 1;
    for (;;) {
        const mdl::ItemBox* box = mdl::findBox(save, boxKey);
        if (!box || pos > static_cast<int>(box->things.size())) break;
        // A stack that leaves lets the next one slide into its position, so `pos` advances only
        // past a stack that stays. With A, B, C and no room for B: A goes from 1, B is refused at
        // 1, C goes from 2, and B is left. The last argument holds back the event of each single
        // move.
        if (!moveItem(boxKey, "bag", pos, std::nullopt, true)) ++pos;
    }
    const mdl::ItemBox* box = mdl::findBox(save, boxKey);
    return box && !box->things.empty();
}

void equipChanged() {
    event::dispatch(event::onEquipChange);
    event::dispatch(event::onItemChange);
    event::dispatch(event::Buildlist);
}

// Puts a worn item back into the bag. Unchecked: a swap frees the slot of the item put on in its place.
void takeOff(mdl::GameSave& save, decltype(mdl::GameSave::equip)::iterator worn) {
    // Copied out, because erasing the entry destroys the key that `worn` points to.
    const std::string key = worn->first;
    save.equip.erase(worn);
    mdl::addItem(save, "bag", key, 1);
    equipChanged();
}

}  // namespace

bool moveItem(std::string_view from, std::string_view to, int pos, std::optional<double> quantity,
              bool noEvent) {
    mdl::GameSave& save = mdl::current();
    mdl::ItemBox* source = mdl::findBox(save, from);
    mdl::ItemBox* target = mdl::findBox(save, to);
    if (!source || !target || source == target || pos < 1 || pos > static_cast<int>(source->things.size()))
        return false;
    // A copy, because `useItemByPos` below may remove the stack from its box while `mdt::moveItem`
    // still needs it.
    const mdl::ItemStack stack = source->things[pos - 1];
    const bool stacks = mdl::checkOverlaying(stack.key);
    const bool joins = stacks && std::any_of(target->things.begin(), target->things.end(),
                                             [&](const mdl::ItemStack& s) { return s.key == stack.key; });
    // A full box still accepts a stack that joins one it holds: with 20 of 20 cells taken, more of
    // a stacking item already there goes in, while a new kind or a piece that does not stack is
    // refused.
    if (static_cast<int>(target->things.size()) >= target->size && !joins) return false;
    // Asking for more than the stack holds moves what is there: 10 out of 4 moves 4. For an item
    // that does not stack, 2.7 becomes 2 and 0.7 becomes 0, which the test below refuses.
    double amount = quantity ? std::min(*quantity, stack.amount) : stack.amount;
    // Items that do not stack move as whole pieces, one stack each.
    if (!stacks) amount = std::floor(amount);
    // Written as a negation so that a NaN quantity is refused along with zero and negative ones.
    if (!(amount > 0)) return false;
    if (stacks) {
        addStacking(save, *target, stack.key, amount);
    } else {
        // Hands the wear on, so that a worn weapon does not arrive as new.
        mdl::addItem(save, to, stack.key, amount, stack.durable);
    }
    mdl::useItemByPos(save, from, pos, amount);
    mdt::moveItem(to, stack);
    if (!noEvent) event::dispatch(event::onItemChange);
    return true;
}

bool collectRegister() {
    const bool left = collectFrom("register");
    event::dispatch(event::onItemChange);
    return left;
}

bool DungeonRegister() {
    const bool left = collectFrom("dungeon_register");
    event::dispatch(event::onItemChange);
    event::dispatch(event::onBuildData);
    return left;
}

void clearRegister() {
    if (mdl::ItemBox* box = mdl::findBox(mdl::current(), "register")) box->things.clear();
}

void wearEquipment(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    const staticData::ItemRow* row = itemRow(key);
    // The item must lie in the bag, since that is where `useItem` takes it from at the end.
    if (!row || row->type != "equip" || !row->equipType || !mdl::getItem(save, "bag", key)) return;
    const std::string slot = *row->equipType;
    if (std::find(staticData::kEquipType.begin(), staticData::kEquipType.end(), slot) ==
        staticData::kEquipType.end())
        return;
    // `equip` is keyed by item and not by slot, so the piece in the slot is found by comparing the
    // `equipType` of each worn item's row.
    auto worn = std::find_if(save.equip.begin(), save.equip.end(), [&](const auto& entry) {
        const staticData::ItemRow* wornRow = itemRow(entry.first);
        return wornRow && wornRow->equipType == slot;
    });
    // The old piece comes off before the new one goes on, so a slot never holds two. `takeOff`
    // dispatches too, so during a swap listeners are called once with the slot empty and once more
    // with it filled.
    if (worn != save.equip.end()) takeOff(save, worn);
    save.equip[key] = key;
    mdl::useItem(save, "bag", key);
    equipChanged();
    memory::record(save, "wear", {row->name.value_or(lang::LangText{key, key, key})});
}

bool takeDownEquipment(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    auto worn = save.equip.find(key);
    if (worn == save.equip.end()) return false;
    // The bag never holds more stacks than its size: a full bag keeps the item worn.
    if (!mdl::checkAddItem(save, "bag", key)) {
        notice::pushMessageKey("bagfull");
        return false;
    }
    takeOff(save, worn);
    return true;
}

bool claimAchievement(const std::string& key) {
    if (!achievement::claim(mdl::current(), key)) return false;
    event::dispatch(event::onRemindChange);
    return true;
}

bool dropBagStack(const std::string& key, int pos, std::optional<int64_t> seq) {
    mdl::GameSave& save = mdl::current();
    mdl::ItemBox* bag = mdl::findBox(save, "bag");
    std::optional<mdl::StackAt> shown =
        seq ? mdl::getItemBySeq(save, "bag", *seq) : mdl::getItemByPos(save, "bag", pos);
    // A position may hold another stack by now, so the key is compared; a sequence number names
    // one stack and needs no such test.
    if (shown && !seq && shown->stack->key != key) shown.reset();
    if (!bag || !shown) return false;
    // Uses the position that was found and not the argument `pos`, which may be out of date when
    // the stack was looked up by sequence number.
    bag->things.erase(bag->things.begin() + (shown->pos - 1));
    event::dispatch(event::onItemChange);
    return true;
}

bool takeAchievementGift(const std::string& giftRow) {
    switch (achievement::takeGift(mdl::current(), giftRow)) {
        case achievement::GiftResult::Taken:
            event::dispatch(event::onItemChange);
            return true;
        case achievement::GiftResult::NotEnoughPoints:
            notice::pushMessageKey("achievementnotenough");
            return false;
        case achievement::GiftResult::BagFull:
            notice::pushMessageKey("bagfull");
            return false;
        case achievement::GiftResult::AlreadyTaken:
        case achievement::GiftResult::NoGift:
            break;
    }
    // The gift's cell shows no button for these; a stale popup finds nothing to take.
    engine::log::info("items: no gift to take for " + giftRow);
    return false;
}

void addBagItem(const std::string& key, double amount) {
    if (!mdl::checkAddItemList(mdl::current(), "bag", {{key, amount}})) {
        notice::pushMessageKey("bagfull");
        return;
    }
    mdl::addItem(mdl::current(), "bag", key, amount);
    event::dispatch(event::onItemChange);
}

void rewardRecord(const std::string& key, std::optional<double> time) {
    if (!itemRow(key)) {
        engine::log::warn("items: a reward record needs an item key, not " + key);
        return;
    }
    auto& rewards = mdr::data().reward;
    const double stamp = time.value_or(-1);
    // The count adds up, but only the latest time is kept: rewards stamped 100 and then 200 leave
    // count 2 and time 200, and a call without a time leaves -1.
    if (auto found = rewards.find(key); found != rewards.end()) {
        found->second.count += 1;
        found->second.time = stamp;
    } else {
        rewards[key] = mdr::RewardEntry{1, stamp};
    }
    mdr::save();
}

}  // namespace ctr::player
