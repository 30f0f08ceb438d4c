#pragma once
// Rows of the hero's tables: STATE (the six states and the two day parts
// shown beside them), TEMP (temperature bands) and PROFESSION.

#include <optional>
#include <string>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/util/LangText.h"

namespace staticData {

// One STATE row; a key with a row is a state key in amount maps.
struct StateRow {
    std::optional<lang::LangText> name;
    std::optional<std::string> pic;  // gauge icon (state rows only)
    std::optional<lang::LangText> desc;
};

// One TEMP row: a band of body temperature and what it drains per hour.
struct TempRow {
    std::optional<lang::LangText> name;
    RequireList require;
    std::optional<lang::LangText> desc;
};

// One PROFESSION row.
struct ProfessionRow {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    RequireList effect;                             // factor name -> number; empty for the beginner
    std::optional<std::string> requireAchievement;  // chosen once this achievement is complete
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
StateRow parseStateRow(RowReader& in);
TempRow parseTempRow(RowReader& in);
ProfessionRow parseProfessionRow(RowReader& in);

}  // namespace staticData
