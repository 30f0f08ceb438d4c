/*
 * Tests and pays amount maps against the player's states and boxes, and keeps the states within
 * their limits. `checkRequire` changes nothing and answers how often a price can be paid;
 * `useRequire` pays without testing, so a caller that must not underpay has to ask first. Every
 * change of a state made here ends in `playerStateCheck`, which turns a stamina deficit into
 * health loss. `checkDeath` runs that step again before it reads the states, so its tests see
 * values already clamped.
 */
#include "app/models/gameData/Requirements.h"

#include <algorithm>
#include <cmath>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/Worth.h"

namespace mdl {

namespace {

// The pointer leads into the save, so callers change the state in place; null means the player
// lacks it.
StateValue* findState(GameSave& save, std::string_view key) {
    auto found = save.player.states.find(key);
    return found == save.player.states.end() ? nullptr : &found->second;
}

double firstAmount(const GameSave& save, std::string_view box, std::string_view key) {
    auto stack = getItem(save, box, key);
    return stack ? stack->stack->amount : 0;
}

// Pays up to `owed` of an item from one box's first stack; answers what is still owed.
double payFrom(GameSave& save, std::string_view boxKey, std::string_view key, double owed, bool wear) {
    ItemBox* box = findBox(save, boxKey);
    if (!box) return owed;
    auto stack = std::find_if(box->things.begin(), box->things.end(),
                              [&](const ItemStack& s) { return s.key == key; });
    if (stack == box->things.end()) return owed;
    if (wear) {
        // Positions count from 1, hence the + 1. The whole debt goes to this one tool as wear, and
        // the 0 returned below keeps the bin from being charged too.
        wearItemByPos(save, boxKey, static_cast<int>(stack - box->things.begin()) + 1, owed);
        return 0;
    }
    // A stack that is too small is used up and the rest handed back: 3 held for 5 owed removes the
    // stack and returns 2, which `useRequireAll` then seeks in the bin.
    if (stack->amount < owed) {
        owed -= stack->amount;
        box->things.erase(stack);
        return owed;
    }
    stack->amount -= owed;
    // An emptied stack is removed, so paying the exact amount leaves no stack of 0 behind.
    if (stack->amount <= 0) box->things.erase(stack);
    return 0;
}

}  // namespace

double stateMax(const StateValue& state) {
    return state.max.value_or(100);
}

int64_t checkRequire(const GameSave& save, const RequireList& list, double num, bool bAll) {
    const staticData::Registry& data = staticData::get();
    // Starting from the limit makes it the answer when no entry restricts the count, and also the
    // upper bound for large stocks.
    int64_t times = kNoLimit;
    for (const auto& entry : list) {
        const double need = entry.amount * num;
        double have = 0;
        if (data.isStateKey(entry.key)) {
            auto state = save.player.states.find(entry.key);
            have = state == save.player.states.end() ? 0 : state->second.amount;
            if (need == 0) continue;
        } else {
            have = firstAmount(save, "bag", entry.key) + (bAll ? firstAmount(save, "bigBox", entry.key) : 0);
            // This stands before the test for a need of 0, so an item must be held even when none
            // of it is used up; a state with a need of 0 is passed over.
            if (have == 0) return 0;
            if (need == 0) continue;
        }
        // With 7 held and 2 needed this entry allows 3 payments; the scarcest entry decides.
        times = std::min(times, static_cast<int64_t>(std::floor(have / need)));
    }
    return times;
}

int64_t checkRequireAll(const GameSave& save, const RequireList& list, double num) {
    return checkRequire(save, list, num, true);
}

void useRequire(GameSave& save, const RequireList& list, double num, bool durable, bool bAll) {
    const staticData::Registry& data = staticData::get();
    for (const auto& entry : list) {
        const double need = entry.amount * num;
        if (data.isStateKey(entry.key)) {
            // The state may drop below 0 here; the check after the loop settles that once all
            // entries are paid.
            if (StateValue* state = findState(save, entry.key)) state->amount -= need;
            continue;
        }
        const staticData::ItemRow* row = data.item.find(entry.key);
        // Wear needs both the caller's flag and an item row with `durable`; other items in the
        // same list are still used up.
        const bool wear = durable && row && row->durable;
        double owed = payFrom(save, "bag", entry.key, need, wear);
        if (bAll && owed > 0) payFrom(save, "bigBox", entry.key, owed, wear);
    }
    playerStateCheck(save);
}

void useRequireAll(GameSave& save, const RequireList& list, double num, bool durable) {
    useRequire(save, list, num, durable, true);
}

RequireList getResourceRequire(const GameSave& save, const RequireList& cost) {
    const staticData::Registry& data = staticData::get();
    // Each level multiplies again: level 2 gives 0.64, so a state cost of 10 becomes 6.4 and is
    // rounded to 6. Item entries keep their amounts.
    const double factor = std::pow(0.8, getScienceLevel(save, "collectDec"));
    RequireList out = cost;
    for (auto& entry : out) {
        if (data.isStateKey(entry.key)) entry.amount = roundHalfUp(entry.amount * factor);
    }
    return out;
}

void playerStateChange(GameSave& save, const RequireList& list, double hours, bool isNegative, bool nocheck) {
    const staticData::Registry& data = staticData::get();
    for (const auto& entry : list) {
        if (!data.isStateKey(entry.key)) continue;
        StateValue* state = findState(save, entry.key);
        if (!state) continue;
        state->amount += (isNegative ? -1 : 1) * entry.amount * hours;
        // `nocheck` lifts the upper limit alone; the check for values below 0 still runs after the
        // loop.
        if (!nocheck) state->amount = std::min(state->amount, stateMax(*state));
    }
    playerStateCheck(save);
}

void playerStateUse(GameSave& save, const RequireList& list, bool isNegative) {
    // The flag is turned round because a cost subtracts by default, while `playerStateChange` adds
    // by default.
    playerStateChange(save, list, 1, !isNegative);
    durableChange(save, list);
}

void playerStateCheck(GameSave& save) {
    StateValue* san = findState(save, "san");
    if (san && san->amount < 0) san->amount = 0;
    StateValue* ps = findState(save, "ps");
    StateValue* hp = findState(save, "hp");
    // Stamina must be settled before health is clamped below, since its deficit can push health
    // under 0. With -4 stamina and a factor of 0.5, health loses 2. Setting stamina to 0
    // afterwards keeps a repeated call from charging the same deficit again.
    if (ps && ps->amount < 0) {
        if (hp) hp->amount += ps->amount * staticData::get().value.player.hpDecByPs.value_or(0);
        ps->amount = 0;
    }
    for (const char* key : {"hp", "full", "moist"}) {
        StateValue* state = findState(save, key);
        if (state && state->amount < 0) state->amount = 0;
    }
}

std::optional<std::string> checkDeath(GameSave& save) {
    playerStateCheck(save);
    auto amount = [&](std::string_view key) -> std::optional<double> {
        const StateValue* state = findState(save, key);
        return state ? std::optional<double>(state->amount) : std::nullopt;
    };
    // Health is tested before hunger and thirst, so when several states are at 0 the first match
    // names the cause and the later achievements are not completed. A state the player lacks
    // causes no death.
    if (auto hp = amount("hp"); hp && *hp <= 0) {
        const std::string_view band = staticData::getTempDesc(amount("temp").value_or(0));
        const bool freezing = band == "cold" || band == "veryCold";
        // The comparison with exactly 0 works because the check above has already raised negative
        // stamina to 0.
        return amount("ps").value_or(0) == 0 && freezing ? "frozen" : "health";
    }
    if (auto full = amount("full"); full && *full <= 0) {
        services().completeAchievement(staticData::achievementKey::kDead3);
        return "hunger";
    }
    if (auto moist = amount("moist"); moist && *moist <= 0) {
        services().completeAchievement(staticData::achievementKey::kDead2);
        return "thirsty";
    }
    return std::nullopt;
}

double getValue(std::string_view key) {
    return staticData::itemWorth(staticData::get(), key);
}

double getRegisterValue(const GameSave& save) {
    const ItemBox* box = findBox(save, "register");
    if (!box) return 0;
    double worth = 0;
    // Worth is per single item, so each stack counts its worth times its amount.
    for (const ItemStack& stack : box->things) worth += getValue(stack.key) * stack.amount;
    return worth;
}

}  // namespace mdl
