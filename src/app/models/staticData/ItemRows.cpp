/*
 * Reads ITEM and TYPE rows column by column from a RowReader. Weapon and equipment columns are
 * read whatever the row's type says, so a column that is absent simply leaves its optional empty.
 */
#include "app/models/staticData/ItemRows.h"

namespace staticData {

namespace {

// Builds the three column names from the text around the weapon type: "" and "Mul" give meleeMul,
// "hpTo_" and "" give hpTo_melee.
PerWeaponType readPerWeapon(RowReader& in, std::string_view before, std::string_view after) {
    auto field = [&](std::string_view type) {
        return std::string(before) + std::string(type) + std::string(after);
    };
    return PerWeaponType{in.number(field("melee")), in.number(field("shoot")), in.number(field("magic"))};
}

std::optional<DamageTo> readDamageTo(RowReader& in) {
    const Json* value = in.take("dmgTo");
    if (!value) return std::nullopt;
    // The nested reader keeps the row's place and puts "dmgTo." before its field names, so a
    // finding points at the inner field.
    RowReader sub(*value, in.place(), in.path("dmgTo."));
    auto target = sub.string("target");
    auto buff = sub.number("buff");
    sub.finish();
    // Leaving here keeps a fault already noted by the nested reader from being reported again as a
    // missing value.
    if (!sub.ok()) return std::nullopt;
    // Half a pair is of no use: a target without a buff is reported and yields nothing.
    if (!target || !buff) {
        in.report("dmgTo", "missing", "needs a target state and a buff");
        return std::nullopt;
    }
    return DamageTo{*target, *buff};
}

}  // namespace

ItemRow parseItemRow(RowReader& in) {
    ItemRow row;
    row.name = in.text("name");
    row.desc = in.text("desc");
    row.type = in.string("type");
    row.value = in.number("value");
    row.durable = in.number("durable");
    row.keep = in.flag("keep");
    row.canUse = in.flag("canUse");
    row.isDrink = in.flag("isDrink");
    // The amount lists of an item stay optional, so an absent column can be told from an empty
    // list.
    row.effect = in.amounts("effect");
    row.durableRec = in.string("durableRec");
    row.upgrade = in.string("upgrade");
    row.require = in.amounts("require");

    row.weaponType = in.string("weaponType");
    row.damage = in.number("damage");
    row.range = in.number("range");
    row.bullet = in.string("bullet");
    row.curse = in.number("curse");
    row.fear = in.number("fear");
    row.frozen = in.number("frozen");
    row.block = in.number("block");
    row.dmgTo = readDamageTo(in);

    row.equipType = in.string("equipType");
    row.agileInc = in.number("agileInc");
    row.runChanceMul = in.number("runChanceMul");
    row.weaponMul = readPerWeapon(in, "", "Mul");
    row.hpTo = readPerWeapon(in, "hpTo_", "");
    row.dmgMul = in.number("dmgMul");
    row.psToDef = in.number("psToDef");
    row.meleeCostDec = in.number("meleeCostDec");
    row.magicCostDec = in.number("magicCostDec");
    row.frozenArm = in.number("frozenArm");
    row.tempBuff = in.number("tempBuff");
    row.tempDownMul = in.number("tempDownMul");
    row.tempUpMul = in.number("tempUpMul");
    row.rec = in.amounts("rec");
    row.collectSpeed = in.number("collectSpeed");
    row.rewardChanceMul = in.number("rewardChanceMul");
    row.battleChanceMul = in.number("battleChanceMul");
    return row;
}

TypeRow parseTypeRow(RowReader& in) {
    return TypeRow{in.text("name")};
}

}  // namespace staticData
