/*
 * Reads workshop recipes and science rows from a RowReader, keeping absent columns absent.
 */
#include "app/models/staticData/RecipeRows.h"

namespace staticData {

namespace {

std::optional<int> readTab(RowReader& in) {
    auto tab = in.integer("type");
    if (!tab) return std::nullopt;
    return static_cast<int>(*tab);
}

}  // namespace

RecipeRow parseRecipeRow(RowReader& in) {
    RecipeRow row;
    // Not defaulted to an empty list: the reachability walk never makes a recipe without a cost
    // list but treats an empty one as free.
    row.require = in.amounts("require");
    row.timeNeed = in.number("timeNeed");
    row.type = readTab(in);
    row.science = in.string("science");
    row.event = in.string("event");
    return row;
}

ScienceRow parseScienceRow(RowReader& in) {
    ScienceRow row;
    row.require = in.amounts("require");
    row.timeNeed = in.number("timeNeed");
    row.type = readTab(in);
    row.science = in.string("science");
    row.building = in.string("building");
    row.event = in.string("event");
    if (auto hide = in.integer("hide")) {
        // Only 1 hides a row. A 0 is reported and leaves the row visible, as does leaving the
        // column out, though without a report.
        if (*hide != 1) in.report("hide", "range", "must be 1 when present");
        row.hide = *hide == 1;
    }
    return row;
}

}  // namespace staticData
