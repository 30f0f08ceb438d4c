// Goods against the whole game: every good must come into the bag some way
// in a game of one camp or the other, and must be good for something once
// there. A good nobody gives is a dead row; a good nothing needs, no rule
// acts on and no trader buys is clutter the player carries for nothing.

#include <array>

#include "app/models/staticData/Reach.h"
#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/ValidateParts.h"
#include "app/models/staticData/Worth.h"

namespace staticData {

namespace {

// Goods that come from outside the tables: the advert service hands out its
// reward bundle, and the bare hands are the fight's weapon when none is held.
constexpr std::array<std::string_view, 2> kGivenOutsideTables = {"AdReward", "noWeapon"};

// Goods types whose rows a rule acts on in the bag: worn, wielded, fired or opened.
constexpr std::array<std::string_view, 7> kActedOnTypes = {"weapon",    "equip",  "bullet",     "shopitem",
                                                           "shareitem", "aditem", "shopscience"};

bool isGoodsType(std::string_view type) {
    for (std::string_view goods : ruleKeys::goodsTypes()) {
        if (goods == type) return true;
    }
    return false;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::string_view listed : keys) {
        if (listed == key) return true;
    }
    return false;
}

// Every item some cost, want or bait of the tables asks for.
ReachSet neededItems(const Registry& d) {
    ReachSet needed;
    auto add = [&](const RequireList& list) {
        for (const Amount& entry : list) needed.insert(entry.key);
    };
    for (const auto* table : {&d.make, &d.alchemy, &d.magic}) {
        for (const auto& [key, row] : *table) add(row.require.value_or(RequireList{}));
    }
    for (const auto& [key, row] : d.science) add(row.require.value_or(RequireList{}));
    for (const CookRow& row : d.cook) {
        if (row.require) needed.insert(row.require->begin(), row.require->end());
    }
    for (const auto* table : {&d.crop, &d.alco}) {
        for (const auto& [key, row] : *table) add(row.require);
    }
    for (const auto& [key, row] : d.trap) add(row.require);
    for (const auto& [key, row] : d.building) add(row.require);
    for (const auto& [chain, levels] : d.buildingUpdate) {
        for (const auto& [level, row] : levels) add(row.require);
    }
    for (const auto& [key, row] : d.place) {
        for (const Spot& spot : row.resource) add(spot.require);
        if (row.pickRequire) add(*row.pickRequire);
    }
    if (d.value.player.collectRequire) add(*d.value.player.collectRequire);
    for (const auto& [key, row] : d.event) add(row.want);
    for (const auto& [key, row] : d.skill) add(row.require);
    for (const auto& [key, row] : d.item) {
        if (row.bullet) needed.insert(*row.bullet);
    }
    return needed;
}

// Whether the player can do anything with a good once it is in the bag.
bool hasUse(const Registry& d, const ReachSet& needed, const std::string& key, const ItemRow& row) {
    if (needed.count(key) || among(kActedOnTypes, *row.type)) return true;
    if (row.upgrade || row.durableRec || (row.canUse && row.effect)) return true;
    for (std::string_view named : ruleKeys::items()) {
        if (named == key) return true;
    }
    // Anything of worth that may be handed over can be bartered at the market.
    return !row.keep && itemWorth(d, key) > 0;
}

}  // namespace

void checkReach(Checker& check) {
    const Registry& d = check.data();
    ReachSet had;
    for (const char* camp : {"ice", "fire"}) {
        Reach reach = reachAll(d, camp);
        had.insert(reach.items.begin(), reach.items.end());
    }
    ReachSet needed = neededItems(d);
    for (const auto& [key, row] : d.item) {
        if (!row.type || !isGoodsType(*row.type) || among(kGivenOutsideTables, key)) continue;
        if (!had.count(key)) {
            check.report({"ITEM", key, ""}, "unreached",
                         "no place, recipe, trader or reward of either camp's game gives it");
        }
        if (!hasUse(d, needed, key, row)) {
            check.report({"ITEM", key, ""}, "unused",
                         "no cost or want needs it, no rule acts on it and it is worth nothing in barter");
        }
    }
}

}  // namespace staticData
