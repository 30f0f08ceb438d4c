/*
 * Applies the world's changes at the end of a day, entered through handleDayOver once for each
 * midnight. The rules share nothing but the save, so their order decides what each one sees:
 * resources regrow by the season stored there, and the thief comes last, to boxes and traps as
 * production left them. Chance enters through the engine's random source, which sets the market's
 * offers, the timing of a theft and its size.
 */
#include "app/models/gameData/DailyRules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"
#include "engine/base/Random.h"

namespace mdl {

namespace {

double seasonFactor(std::string_view season) {
    if (season == "spring") return 5;
    if (season == "summer") return 1;
    if (season == "autumn") return 0.5;
    // Winter, and any name not listed above, stops regrowth.
    return 0;
}

void regrow(GameSave& save) {
    const staticData::Registry& data = staticData::get();
    const double factor = seasonFactor(save.time.season);
    for (auto& [placeKey, place] : save.place.places) {
        const staticData::PlaceRow* row = data.place.find(placeKey);
        if (!place.resource || !row) continue;
        for (auto& [poolKey, pool] : *place.resource) {
            const staticData::Spot* spot = nullptr;
            for (const staticData::Spot& candidate : row->resource) {
                if (candidate.key == poolKey) spot = &candidate;
            }
            if (!spot) continue;
            // `count` carries the fraction from day to day. A circle of 0.5 in autumn adds 0.25 a
            // day, so the amount rises by 1 on the fourth day and the count returns to 0.
            pool.count += spot->circle.value_or(0) * factor;
            const double whole = std::floor(pool.count);
            pool.amount += whole;
            pool.count -= whole;
        }
    }
}

void refreshMarket(GameSave& save) {
    int lowest = 1;
    int highest = 3;
    for (const char* beacon : {staticData::itemKey::kBeacon, staticData::itemKey::kBeacon2}) {
        // Each beacon moves both ends of the range: 1 to 3 offers without one, 3 to 5 with both.
        if (checkScience(save, beacon)) ++lowest, ++highest;
    }
    double factor = 1;
    for (const char* stock : {staticData::itemKey::kBeaconMax1, staticData::itemKey::kBeaconMax2,
                              staticData::itemKey::kBeaconMax3, staticData::itemKey::kBeaconMax4}) {
        // Adds up rather than multiplying: all four give 1 + 4 x 0.5 = 3 times the stock.
        if (checkScience(save, stock)) factor += 0.5;
    }
    const int64_t count = engine::random().between(lowest, highest);
    std::vector<const staticData::Table<staticData::TradeRow>::Entry*> candidates;
    for (const auto& entry : staticData::get().trade) {
        // Rows that carry a type are kept out of the daily draw.
        if (!entry.row.type) candidates.push_back(&entry);
    }
    // Yesterday's offers go, whether or not they were used up.
    save.trade.clear();
    // The second condition ends the draw when fewer rows than `count` exist, and keeps the index
    // range below from becoming 0 to -1.
    for (int64_t n = 0; n < count && !candidates.empty(); ++n) {
        const auto pick = static_cast<std::size_t>(
            engine::random().between(0, static_cast<int64_t>(candidates.size()) - 1));
        const auto& chosen = *candidates[pick];
        // Removed once drawn, so the same row cannot be offered twice on one day.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        save.trade.push_back(TradeOffer{chosen.key, chosen.row.max.value_or(0) * factor, std::nullopt});
    }
}

void decayDungeon(GameSave& save) {
    for (int floor = 1;; ++floor) {
        auto degree = save.dungeon.stairData.find(floor);
        // The walk ends at the first floor without an entry, so floors beyond a gap keep their
        // degree.
        if (degree == save.dungeon.stairData.end()) break;
        degree->second = std::max(0.0, degree->second - 1);
    }
}

// The thief trap that catches a coming thief: the first set antiRogue trap not yet ready.
bool catchThief(GameSave& save) {
    auto trap = save.building.find("trap");
    if (trap == save.building.end() || !trap->second.list) return false;
    for (int n = 1; n <= trap->second.size.value_or(0); ++n) {
        // Trap slots are numbered from 1; an empty slot, another kind of trap or one already
        // sprung is passed over.
        auto slot = trap->second.list->find(n);
        if (slot == trap->second.list->end() || slot->second.key != "antiRogue" || slot->second.over)
            continue;
        const staticData::TrapRow* row = staticData::get().trap.find("antiRogue");
        std::vector<std::string> keys;
        if (row) {
            for (const auto& entry : row->itemGet) keys.push_back(entry.key);
        }
        // Set before the reward is drawn, so the trap is spent on this thief even when there is
        // nothing to draw.
        slot->second.over = true;
        if (auto key = getRandom(keys)) {
            slot->second.getKey = *key;
            // A drawn key comes from this row's own list, so `row` is not null here.
            slot->second.getValue = staticData::amountOf(row->itemGet, *key);
        }
        trap->second.hint = true;
        return true;
    }
    return false;
}

// Takes food, cooked food and materials from one box; answers the loot. Each stack loses what
// was drawn for it, so two stacks of one item never lose more than the loot records.
RequireList stealFrom(GameSave& save, std::string_view boxKey, double share) {
    RequireList loot;
    ItemBox* box = findBox(save, boxKey);
    if (!box) return loot;
    const staticData::Registry& data = staticData::get();
    std::vector<ItemStack> kept;
    for (ItemStack& stack : box->things) {
        const staticData::ItemRow* row = data.item.find(stack.key);
        const std::string type = row && row->type ? *row->type : "";
        if (type == "food" || type == "cooked" || type == "met") {
            // The square root makes large stacks lose a smaller part. With a share of 0.5 and a
            // random value of 0.5, a stack of 16 loses 0.5 x 4 x 1 = 2, and one of 100 loses 5.
            const double draw =
                roundHalfUp(share * std::sqrt(stack.amount) * (0.5 + engine::random().real()));
            // Limits the loss to what is there, and the loot records this limited number, so both
            // sides agree.
            const double taken = std::min(draw, stack.amount);
            if (taken > 0) {
                addTo(loot, {{stack.key, taken}});
                stack.amount -= taken;
                if (stack.amount <= 0) continue;  // taken whole
            }
        }
        // Survivors are moved over in their old order with their sequence numbers, though their
        // slots close up.
        kept.push_back(std::move(stack));
    }
    box->things = std::move(kept);
    return loot;
}

void thiefVisit(GameSave& save, int day) {
    const staticData::StoleValues& stole = staticData::get().value.stole;
    const int level = getScienceLevel(save, "lockUpdate");
    const int guard = getScienceLevel(save, "securityBox");
    // Each level of the guard takes a tenth off what is left: level 2 gives 0.9 x 0.9 = 0.81 of
    // the share.
    const double share = stole.stole.value_or(0) * std::pow(0.9, guard);
    const double u1 = engine::random().real();
    const double u2 = engine::random().real();
    // The two random values pull in opposite directions, so the deadline scatters around the base
    // plus the lock level. With a base of 5, level 2 and values 0.9 and 0.4 it is 5 + 2 + 1.5 =
    // 8.5, and the thief comes if 9 days have passed. It is drawn afresh each day.
    const double deadline = stole.day.value_or(0) + level + 3 * u1 - 3 * u2;
    if (!(day - save.robber.lastDate > deadline)) return;
    // Set before the outcome is known, so a caught or waiting thief starts the wait anew just as a
    // theft does.
    save.robber.lastDate = day;
    if (catchThief(save)) return;
    if (save.place.curCity == "home") {
        // With the player at home nothing is taken here; the visit is left as a flag in the save.
        save.robber.waiting = true;
        return;
    }
    for (const char* box : {"bigBox", "cooker", "well", "marshGasTank"}) {
        const RequireList loot = stealFrom(save, box, share);
        // The loot goes into two separate tallies, and neither is cleared here. A box the save
        // lacks yields an empty list and adds nothing.
        addTo(save.robber.stoled, loot);
        addTo(save.robber.stoledAll, loot);
    }
}

}  // namespace

// Relies on the diary being in day order, since it cuts off the front and stops at the first entry
// recent enough. On day 25 entries before day 15 go, and day 15 itself stays.
void dropOldMemory(GameSave& save, int today) {
    auto keep = save.memory.begin();
    while (keep != save.memory.end() && keep->time.day < today - 10) ++keep;
    save.memory.erase(save.memory.begin(), keep);
}

void handleDayOver(GameSave& save, int day) {
    regrow(save);
    dropOldMemory(save, day);
    productMarshGas(save, 1);
    productWell(save);
    productTrap(save);
    refreshMarket(save);
    decayDungeon(save);
    thiefVisit(save, day);
}

}  // namespace mdl
