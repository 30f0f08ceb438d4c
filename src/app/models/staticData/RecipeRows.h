#pragma once
// Rows of the workshop recipe tables (MAKE, ALCHEMY, MAGIC: keyed by the
// product) and of SCIENCE (the mural's research, keyed by science key).

#include <optional>
#include <string>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"

namespace staticData {

// One recipe: materials of one unit of the row's product.
struct RecipeRow {
    std::optional<RequireList> require;
    std::optional<double> timeNeed;      // hours per unit
    std::optional<int> type;             // tab 1 to 4 (MAKE and MAGIC)
    std::optional<std::string> science;  // offered once learned
    std::optional<std::string> event;    // offered once completed
};

// One SCIENCE row.
struct ScienceRow {
    std::optional<RequireList> require;
    std::optional<double> timeNeed;
    std::optional<int> type;  // the mural's tab 1 to 4
    std::optional<std::string> science;
    std::optional<std::string> building;
    std::optional<std::string> event;
    bool hide = false;  // learned only by a direct grant
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
RecipeRow parseRecipeRow(RowReader& in);
ScienceRow parseScienceRow(RowReader& in);

}  // namespace staticData
