#pragma once
// Rows of the fight tables: DUNGEON (bands of ten floors), MST (enemies),
// PREFIX (elite prefixes) and SKILL (the hero's skills).

#include <optional>
#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/util/LangText.h"

namespace staticData {

// One chest entry: for each item, count draws at `chance`.
struct ChestEntry {
    RequireList things;
    double chance = 0;
};

// One DUNGEON band: enemies by weight and chest entries in list order.
struct DungeonBand {
    RequireList mst;
    std::vector<ChestEntry> reward;
};

// One MST row.
struct MstRow {
    std::optional<lang::LangText> name;
    std::optional<double> maxHp;
    std::optional<double> damage;
    std::optional<double> range;
    std::optional<double> chaseChance;  // a fraction, or 100: fleeing fails
    RequireList reward;
    RequireList chanceGet;  // item -> chance
    std::optional<double> hpMul;
    bool finalboss = false;
};

// One PREFIX row.
struct PrefixRow {
    std::optional<lang::LangText> name;
    std::optional<double> buff;
};

// One SKILL row.
struct SkillRow {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    std::optional<lang::LangText> levelDesc;  // a format with one %d
    std::optional<double> buff;
    RequireList require;
    bool one = false;  // blessings: granted once, never raised
    std::optional<std::string> target;
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
DungeonBand parseDungeonBand(RowReader& in);
MstRow parseMstRow(RowReader& in);
PrefixRow parsePrefixRow(RowReader& in);
SkillRow parseSkillRow(RowReader& in);

}  // namespace staticData
