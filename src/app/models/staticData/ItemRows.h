#pragma once
// Rows of ITEM (every thing that can be held, worn or wielded, and every
// science and upgrade level) and of TYPE (the names of the goods types).

#include <optional>
#include <string>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/util/LangText.h"

namespace staticData {

// A value per weapon type, for the equipment columns `<type>Mul` and `hpTo_<type>`.
struct PerWeaponType {
    std::optional<double> melee;
    std::optional<double> shoot;
    std::optional<double> magic;
};

// `dmgTo`: on a hit the target state gains buff x the damage dealt.
struct DamageTo {
    std::string target;
    double buff = 0;
};

// One ITEM row; every column but name and type is optional.
struct ItemRow {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    std::optional<std::string> type;  // goods type, or the upgrade kind of a science or level key
    std::optional<double> value;      // barter worth of one unit
    std::optional<double> durable;    // base maximum wear: a wearing item
    bool keep = false;
    bool canUse = false;
    bool isDrink = false;
    std::optional<RequireList> effect;      // state changes on use
    std::optional<std::string> durableRec;  // repair item: melee, shoot, magic or unmagic
    std::optional<std::string> upgrade;     // skill raised by a `special` item
    std::optional<RequireList> require;     // attack cost of a weapon; contents of a bundle

    // Weapons.
    std::optional<std::string> weaponType;
    std::optional<double> damage;
    std::optional<double> range;
    std::optional<std::string> bullet;
    std::optional<double> curse;
    std::optional<double> fear;
    std::optional<double> frozen;
    std::optional<double> block;  // weapons: on a miss; equipment: each turn
    std::optional<DamageTo> dmgTo;

    // Equipment.
    std::optional<std::string> equipType;
    std::optional<double> agileInc;
    std::optional<double> runChanceMul;
    PerWeaponType weaponMul;  // meleeMul, shootMul, magicMul
    PerWeaponType hpTo;       // hpTo_melee, hpTo_shoot, hpTo_magic
    std::optional<double> dmgMul;
    std::optional<double> psToDef;
    std::optional<double> meleeCostDec;
    std::optional<double> magicCostDec;
    std::optional<double> frozenArm;
    std::optional<double> tempBuff;
    std::optional<double> tempDownMul;
    std::optional<double> tempUpMul;
    std::optional<RequireList> rec;  // states restored per hour while worn
    std::optional<double> collectSpeed;
    std::optional<double> rewardChanceMul;
    std::optional<double> battleChanceMul;
};

// One TYPE row: the shown name of a goods type.
struct TypeRow {
    std::optional<lang::LangText> name;
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
ItemRow parseItemRow(RowReader& in);
TypeRow parseTypeRow(RowReader& in);

}  // namespace staticData
