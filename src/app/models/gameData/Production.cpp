/*
 * Fills, ripens and empties the numbered slots in a building's list, and runs the producers that
 * work on item boxes. The add functions look up a design row, copy it into a slot and let `fill`
 * place it. Crops and brews then ripen in `grow` from that copy alone, while `productTrap` looks
 * its row up again by the slot's key. A finished slot is marked `over`, carries its yield in
 * `getKey` and `getValue`, and is skipped by later passes until `clearProductItem` erases it. The
 * well and the marsh-gas tank use no slots.
 */
#include "app/models/gameData/Production.h"

#include <algorithm>
#include <vector>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Random.h"

namespace mdl {

namespace {

SlotData copyOf(const staticData::ProduceRow& row) {
    SlotData data;
    data.timeNeed = row.timeNeed;
    data.timeMax = row.timeMax;
    data.require = row.require;
    data.itemGet = row.itemGet;
    // A row without an amount leaves the default of SlotData in place.
    if (row.itemAmount) data.itemAmount = *row.itemAmount;
    data.desc = row.desc;
    return data;
}

// A trap row's `itemGet` is a table to draw from, not one product, so it goes into `catches` and
// the slot's own `itemGet` stays at its default.
SlotData copyOf(const staticData::TrapRow& row) {
    SlotData data;
    data.require = row.require;
    data.catches = row.itemGet;
    data.chance = row.chance;
    data.science = row.science;
    data.desc = row.desc;
    return data;
}

// Puts a slot into the first empty place 1..size of a building's list.
bool fill(GameSave& save, std::string_view buildingKey, ProductSlot slot) {
    auto building = save.building.find(buildingKey);
    if (building == save.building.end()) return false;
    BuildingState& state = building->second;
    // The list may be absent until the first filling, so it is created here; a building without a
    // size then still gets an empty list and the call answers false.
    if (!state.list) state.list.emplace();
    for (int n = 1; n <= state.size.value_or(0); ++n) {
        if (state.list->contains(n)) continue;
        // The sequence number is taken once a free place is certain, so a full building uses none
        // up.
        slot.seq = nextSeq(save);
        state.list->emplace(n, std::move(slot));
        return true;
    }
    return false;
}

// The slots 1..size of a building that hold something.
std::vector<ProductSlot*> slotsOf(GameSave& save, std::string_view buildingKey) {
    // The pointers lead into the building's list, so no slot may be added or erased while a caller
    // still holds them.
    std::vector<ProductSlot*> slots;
    auto building = save.building.find(buildingKey);
    if (building == save.building.end() || !building->second.list) return slots;
    const int size = building->second.size.value_or(0);
    for (auto& [n, slot] : *building->second.list) {
        if (n >= 1 && n <= size) slots.push_back(&slot);
    }
    return slots;
}

// Adds the hours to each unfinished slot and answers whether one finished in this very call; slots
// finished earlier are skipped and do not count.
bool grow(GameSave& save, std::string_view buildingKey, double hours) {
    bool ready = false;
    for (ProductSlot* slot : slotsOf(save, buildingKey)) {
        if (slot->over) continue;
        slot->time = slot->time.value_or(0) + hours;
        // A slot without `timeMax` keeps gathering hours and does not finish here.
        if (!slot->data.timeMax || *slot->time < *slot->data.timeMax) continue;
        // Hours beyond the end are dropped: with `timeMax` 48, a slot at 40 that gains 10 is set
        // to 48, not 50.
        slot->time = *slot->data.timeMax;
        slot->over = true;
        slot->getKey = slot->data.itemGet;
        slot->getValue = slot->data.itemAmount;
        ready = true;
    }
    return ready;
}

// A building that is missing, or has no `own` value, counts as not owned.
bool owns(const GameSave& save, std::string_view buildingKey) {
    auto building = save.building.find(buildingKey);
    return building != save.building.end() && building->second.own.value_or(false);
}

}  // namespace

bool addCrop(GameSave& save, std::string_view key) {
    const staticData::ProduceRow* row = staticData::get().crop.find(key);
    if (!row) return false;
    return fill(save, "farm", ProductSlot{std::string(key), copyOf(*row), "crop", 0.0, {}, false, {}, {}});
}

bool addAlco(GameSave& save, std::string_view key) {
    const staticData::ProduceRow* row = staticData::get().alco.find(key);
    if (!row) return false;
    return fill(save, "alco", ProductSlot{std::string(key), copyOf(*row), "alco", 0.0, {}, false, {}, {}});
}

bool addTrap(GameSave& save, std::string_view key) {
    const staticData::TrapRow* row = staticData::get().trap.find(key);
    if (!row) return false;
    // Crops and brews start with 0.0 where a trap has an empty value: a trap does not ripen by
    // hours but by the roll in `productTrap`.
    return fill(save, "trap", ProductSlot{std::string(key), copyOf(*row), "trap", {}, {}, false, {}, {}});
}

// The pointer leads into the save and must not be used after the slot is cleared. `pos` is not
// compared with the building's size.
const ProductSlot* getProductItem(const GameSave& save, std::string_view buildingKey, int pos) {
    auto building = save.building.find(buildingKey);
    if (building == save.building.end() || !building->second.list) return nullptr;
    auto slot = building->second.list->find(pos);
    return slot == building->second.list->end() ? nullptr : &slot->second;
}

void clearProductItem(GameSave& save, std::string_view buildingKey, int pos) {
    auto building = save.building.find(buildingKey);
    if (building != save.building.end() && building->second.list) building->second.list->erase(pos);
}

void productCrop(GameSave& save, double hours) {
    grow(save, "farm", hours);
}

bool productAlco(GameSave& save, double hours) {
    return grow(save, "alco", hours);
}

void productTrap(GameSave& save) {
    if (!owns(save, "trap")) return;
    const staticData::Registry& data = staticData::get();
    // Each level adds half of the base, not half of the previous value: level 2 gives a factor of
    // 2, so a chance of 0.3 becomes 0.6.
    const double chanceFactor = 1 + 0.5 * getScienceLevel(save, "trapChance");
    const double getFactor = 1 + 0.5 * getScienceLevel(save, "trapGet");
    for (ProductSlot* slot : slotsOf(save, "trap")) {
        if (slot->over || slot->key == "antiRogue") continue;
        const staticData::TrapRow* row = data.trap.find(slot->key);
        if (!row) continue;
        // A row without a chance counts as 0. The catch is drawn after this roll succeeds, so a
        // failed roll leaves the slot set for the next call.
        if (engine::random().real() >= row->chance.value_or(0) * chanceFactor) continue;
        RandomThing caught = getRandomThing(row->itemGet);
        // A draw that yields no key also leaves the trap set.
        if (!caught.key) continue;
        slot->over = true;
        slot->getKey = caught.key;
        slot->getValue = caught.total * getFactor;
    }
}

void productWell(GameSave& save) {
    ItemBox* well = findBox(save, "well");
    if (!well || !owns(save, "well") || save.time.season == "winter") return;
    auto water = std::find_if(well->things.begin(), well->things.end(), [](const ItemStack& stack) {
        return stack.key == staticData::itemKey::kWater;
    });
    if (water == well->things.end()) {
        // `insert` can move the stacks, so the iterator must be replaced by the one it returns
        // before the amount is changed below.
        water = well->things.insert(well->things.begin(),
                                    ItemStack{staticData::itemKey::kWater, 0, nextSeq(save), std::nullopt});
    }
    const std::vector<double>& perLevel = staticData::get().value.wellGetPerLevel;
    const int level = getScienceLevel(save, "wellBonus");
    // Level 0 must leave here, because the index below is the level minus 1 on an unsigned type
    // and would wrap round.
    if (level < 1 || perLevel.empty()) return;
    // Level 1 reads the first entry, and levels past the table keep its last one: level 5 with
    // three entries reads index 2.
    water->amount += perLevel[std::min<std::size_t>(static_cast<std::size_t>(level), perLevel.size()) - 1];
}

void productMarshGas(GameSave& save, double time) {
    ItemBox* tank = findBox(save, "marshGasTank");
    if (!tank || !checkScience(save, staticData::itemKey::kMarshGasTank)) return;
    // The count is taken before anything is used up, so the yield follows the stacks present at
    // the start: 3 stacks with `time` 2 give 6 fertilizer, whatever their amounts.
    const auto stacks = static_cast<int>(tank->things.size());
    if (stacks < 1 || stacks > tank->size) return;
    // The keys are copied first because `useItem` works on the same box that the loop would
    // otherwise be walking through.
    std::vector<std::string> keys;
    for (const ItemStack& stack : tank->things) keys.push_back(stack.key);
    for (const std::string& key : keys) useItem(save, "marshGasTank", key, time);
    addItem(save, "marshGasTankGet", staticData::itemKey::kFertilizer, stacks * time);
}

}  // namespace mdl
