#pragma once
// Rows of BUILDING (the twelve home buildings and the build module) and of
// BUILDING_UPDATE (the upgrade chains: chain -> level key -> level).

#include <optional>
#include <string>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/models/staticData/Table.h"
#include "app/util/LangText.h"

namespace staticData {

// One BUILDING row.
struct BuildingRow {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    RequireList require;                   // building cost
    std::optional<double> timeNeed;        // hours
    std::optional<std::string> building;   // prerequisite building
    std::optional<std::string> view;       // screen a built tile opens
    std::optional<std::string> node;       // tile layout; no tile without it
    std::optional<Point> position;         // tile position on the home screen
    std::optional<lang::LangText> action;  // the mural's OK caption
};

// One level of an upgrade chain; the level key is a science key.
struct UpgradeLevel {
    std::optional<std::string> science;  // the level it follows
    RequireList require;
    std::optional<double> timeNeed;
    std::optional<double> effect;  // beds: sleep multiplier
};

// An upgrade chain: level key -> level, in file order.
using UpgradeChain = Table<UpgradeLevel>;

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
BuildingRow parseBuildingRow(RowReader& in);
UpgradeLevel parseUpgradeLevel(RowReader& in);

}  // namespace staticData
