// Checks of ITEM and TYPE: names, types, the columns of weapons, equipment
// and bundles, the upgrade kinds that rules count, and the items rules name.

#include <algorithm>

#include "app/models/staticData/Constants.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

bool among(ruleKeys::Keys keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool isBundle(std::string_view type) {
    return type == "shopitem" || type == "shareitem" || type == "aditem" || type == "shopscience";
}

// Reads the row's type without testing it, so it may be called only for a row that has one; the
// caller makes sure through isBundle.
void checkBundle(Checker& check, std::string_view key, const ItemRow& row) {
    At at{"ITEM", key, "require"};
    if (!row.require || row.require->empty()) {
        check.report(at, "missing", "a bundle must name its contents");
        return;
    }
    for (const Amount& entry : *row.require) {
        // A shopscience bundle holds things to learn, the other bundle types hold items, so the
        // same key is looked up in a different place.
        if (*row.type == "shopscience") {
            check.need(Target::Learnable, entry.key, at);
        } else {
            check.need(Target::Item, entry.key, at);
        }
        check.positive(entry.amount, {"ITEM", key, "require." + entry.key});
    }
}

// Runs for every item and not just for weapons: a column such as block or fear must be in range
// wherever it is filled in. Only the last part depends on the type.
void checkWeapon(Checker& check, std::string_view key, const ItemRow& row) {
    if (row.weaponType && !among(ruleKeys::weaponTypes(), *row.weaponType)) {
        check.report({"ITEM", key, "weaponType"}, "range", "must be melee, shoot or magic");
    }
    check.atLeast(row.damage, 0, {"ITEM", key, "damage"});
    if (row.bullet) check.need(Target::Item, *row.bullet, {"ITEM", key, "bullet"});
    check.atLeast(row.curse, 0, {"ITEM", key, "curse"});
    check.chance(row.fear, {"ITEM", key, "fear"});
    check.chance(row.frozen, {"ITEM", key, "frozen"});
    check.chance(row.block, {"ITEM", key, "block"});
    if (row.dmgTo && !check.data().isStateKey(row.dmgTo->target)) {
        check.report({"ITEM", key, "dmgTo.target"}, "state-key", "must name a state");
    }
    // Comparing an optional with a text is false when it is empty, so an item without a type is
    // not taken for a weapon.
    if (row.type == "weapon") {
        check.require(row.damage, {"ITEM", key, "damage"});
        check.require(row.range, {"ITEM", key, "range"});
        // A weapon's require is checked here alone; checkItemRow leaves weapons out, so that its
        // faults are not found twice.
        if (row.require) check.needItemsOrStates(*row.require, {"ITEM", key, "require"});
    }
}

// Like checkWeapon, this sees every item and checks whichever columns are present.
void checkEquipment(Checker& check, std::string_view key, const ItemRow& row) {
    // The order matters: equipType is demanded only of the type equip, and it is read only after
    // require() has found it.
    if (row.type == "equip" && check.require(row.equipType, {"ITEM", key, "equipType"}) &&
        std::find(kEquipType.begin(), kEquipType.end(), *row.equipType) == kEquipType.end()) {
        check.report({"ITEM", key, "equipType"}, "range", "must be head, neck, body, hand or foot");
    }
    check.atLeast(row.runChanceMul, 0, {"ITEM", key, "runChanceMul"});
    check.atLeast(row.dmgMul, 0, {"ITEM", key, "dmgMul"});
    check.chance(row.psToDef, {"ITEM", key, "psToDef"});
    check.chance(row.meleeCostDec, {"ITEM", key, "meleeCostDec"});
    check.chance(row.magicCostDec, {"ITEM", key, "magicCostDec"});
    check.chance(row.frozenArm, {"ITEM", key, "frozenArm"});
    check.atLeast(row.tempDownMul, 0, {"ITEM", key, "tempDownMul"});
    check.atLeast(row.tempUpMul, 0, {"ITEM", key, "tempUpMul"});
    if (row.rec) check.needStates(*row.rec, {"ITEM", key, "rec"});
    check.chance(row.collectSpeed, {"ITEM", key, "collectSpeed"});
    check.atLeast(row.rewardChanceMul, 0, {"ITEM", key, "rewardChanceMul"});
    check.atLeast(row.battleChanceMul, 0, {"ITEM", key, "battleChanceMul"});
}

void checkItemRow(Checker& check, const std::string& key, const ItemRow& row) {
    const Registry& data = check.data();
    // Lists such as require may name items and states side by side, so a key that is both would be
    // ambiguous.
    if (data.isStateKey(key)) check.report({"ITEM", key, ""}, "state-key", "is also a STATE key");
    check.requireText(row.name, {"ITEM", key, "name"});
    // A missing type ends the test at its first part. Learnable keys are exempt, since their types
    // are kinds of upgrade and need not be among the goods types.
    if (check.require(row.type, {"ITEM", key, "type"}) && !check.isLearnable(key) &&
        !among(ruleKeys::goodsTypes(), *row.type)) {
        check.report({"ITEM", key, "type"}, "type",
                     "is " + *row.type + ", must be one of the sixteen goods types");
    }
    check.atLeast(row.value, 0, {"ITEM", key, "value"});
    check.positive(row.durable, {"ITEM", key, "durable"});
    if (row.effect) check.needStates(*row.effect, {"ITEM", key, "effect"});
    // Takes the weapon types and one word more, "unmagic", which is not itself a weapon type.
    if (row.durableRec && *row.durableRec != "unmagic" && !among(ruleKeys::weaponTypes(), *row.durableRec)) {
        check.report({"ITEM", key, "durableRec"}, "range", "must be melee, shoot, magic or unmagic");
    }
    if (row.upgrade) check.need(Target::Skill, *row.upgrade, {"ITEM", key, "upgrade"});
    // Three cases for require: a bundle must have it and lists its contents, a weapon's is left to
    // checkWeapon, and all others may name items or states. A row without a type falls under the
    // last case, because an empty optional differs from "weapon".
    if (row.type && isBundle(*row.type)) {
        checkBundle(check, key, row);
    } else if (row.require && row.type != "weapon") {
        check.needItemsOrStates(*row.require, {"ITEM", key, "require"});
    }
    checkWeapon(check, key, row);
    checkEquipment(check, key, row);
}

// First the keys that rules count must exist and carry the right kind. Then the keys of two kinds
// are counted in the table itself, so that rows the rules do not name are included.
void checkUpgradeKinds(Checker& check) {
    const Registry& data = check.data();
    for (const ruleKeys::UpgradeKind& kind : ruleKeys::upgradeKinds()) {
        for (std::string_view key : kind.keys) {
            const ItemRow* row = data.item.find(key);
            if (!row) {
                check.need(Target::Item, key, {"rules", "", ""});
            } else if (row->type && *row->type != kind.kind) {
                check.report({"ITEM", key, "type"}, "type",
                             "must be the upgrade kind " + std::string(kind.kind));
            }
        }
    }
    // Levels that index a tuning list may not outgrow it.
    struct Indexed {
        std::string_view kind;
        std::size_t limit;
        std::string_view list;
    };
    // The limits differ by one: a mapup list of 6 entries covers 5 levels, a well list of 6 covers
    // 6. The test for an empty list comes before the subtraction, as 0 - 1 in an unsigned type
    // would wrap round to a huge limit.
    const Indexed indexed[] = {
        {"mapup", data.value.mapupPerLevel.empty() ? 0 : data.value.mapupPerLevel.size() - 1,
         "MAPUP_PER_LEVEL"},
        {"wellBonus", data.value.wellGetPerLevel.size(), "WELL_GET_PER_LEVEL"},
    };
    for (const Indexed& entry : indexed) {
        // With a limit of 0 nothing is counted and nothing is reported.
        if (entry.limit == 0) continue;
        std::size_t count = 0;
        std::string last;
        for (const auto& item : data.item) {
            // `last` ends up as the last key of the kind in table order. With 7 keys and a limit
            // of 5 there is one finding, at the seventh key, and not one for each key too many.
            if (item.row.type == entry.kind) {
                ++count;
                last = item.key;
            }
        }
        if (count > entry.limit) {
            check.report({"ITEM", last, "type"}, "range",
                         std::to_string(count) + " keys of kind " + std::string(entry.kind) + ", but VALUE " +
                             std::string(entry.list) + " covers " + std::to_string(entry.limit) + " levels");
        }
    }
}

void checkRuleItems(Checker& check) {
    const Registry& data = check.data();
    for (std::string_view key : ruleKeys::items()) check.need(Target::Item, key, {"rules", "", ""});
    // A missing row is passed over here; these tests only judge the type of a row that exists.
    if (const ItemRow* bare = data.item.find(itemKey::kNoWeapon)) {
        if (bare->type != "weapon")
            check.report({"ITEM", itemKey::kNoWeapon, "type"}, "type", "the bare hands must be a weapon");
        // checkWeapon lets weaponType be absent; for the bare hands it is demanded.
        check.require(bare->weaponType, {"ITEM", itemKey::kNoWeapon, "weaponType"});
    }
    if (const ItemRow* advert = data.item.find(itemKey::kAdReward); advert && advert->type != "aditem") {
        check.report({"ITEM", itemKey::kAdReward, "type"}, "type",
                     "the advert reward must be an aditem bundle");
    }
}

}  // namespace

void checkItems(Checker& check) {
    const Registry& data = check.data();
    // TYPE must hold exactly the goods types: this loop finds types without a row, the next one
    // rows without a type.
    for (std::string_view key : ruleKeys::goodsTypes()) {
        if (!data.type.contains(key))
            check.report({"TYPE", key, ""}, "missing-row", "a goods type needs its row");
    }
    for (const auto& entry : data.type) {
        check.requireText(entry.row.name, {"TYPE", entry.key, "name"});
        if (!among(ruleKeys::goodsTypes(), entry.key)) {
            check.report({"TYPE", entry.key, ""}, "type", "is not one of the sixteen goods types");
        }
    }
    // Rows are checked one at a time first, then the rules that span several rows.
    for (const auto& entry : data.item) checkItemRow(check, entry.key, entry.row);
    checkUpgradeKinds(check);
    checkRuleItems(check);
}

}  // namespace staticData
