#pragma once
// Rows of the home production tables: COOK (fire-pit recipes, a list),
// CROP and ALCO (farm and wine-barrel slots) and TRAP (baits and catches).

#include <optional>
#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/util/LangText.h"

namespace staticData {

// One fire-pit recipe: two different ingredients make one dish per serving.
struct CookRow {
    std::string name;                                 // the dish (item key)
    std::optional<std::vector<std::string>> require;  // the two ingredients
    std::optional<int> type;                          // page 1 to 4
    std::optional<std::string> science;
};

// One CROP or ALCO row: what fills a farm or wine-barrel slot.
struct ProduceRow {
    std::optional<double> timeNeed;  // hours to plant or set
    std::optional<double> timeMax;   // hours until ready, planting included
    RequireList require;
    std::optional<std::string> itemGet;
    std::optional<int> itemAmount;
    std::optional<lang::LangText> desc;  // label of a busy slot
};

// One TRAP row: a bait and what it may catch.
struct TrapRow {
    RequireList require;  // the bait
    RequireList itemGet;  // catch -> weight
    std::optional<double> chance;
    std::optional<std::string> science;
    std::optional<lang::LangText> desc;
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
CookRow parseCookRow(RowReader& in);
ProduceRow parseProduceRow(RowReader& in);
TrapRow parseTrapRow(RowReader& in);

}  // namespace staticData
