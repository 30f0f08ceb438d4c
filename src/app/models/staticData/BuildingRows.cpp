/*
 * Builds building and upgrade rows field by field from a RowReader, whose keys must match those of
 * the data file.
 */
#include "app/models/staticData/BuildingRows.h"

namespace staticData {

BuildingRow parseBuildingRow(RowReader& in) {
    BuildingRow row;
    row.name = in.text("name");
    row.desc = in.text("desc");
    // Without amounts the row gets an empty list, so code that adds up the costs needs no check
    // for a missing one.
    row.require = in.amounts("require").value_or(RequireList{});
    row.timeNeed = in.number("timeNeed");
    row.building = in.string("building");
    row.view = in.string("view");
    row.node = in.string("node");
    row.position = in.point("position");
    row.action = in.text("action");
    return row;
}

UpgradeLevel parseUpgradeLevel(RowReader& in) {
    UpgradeLevel level;
    level.science = in.string("science");
    level.require = in.amounts("require").value_or(RequireList{});
    level.timeNeed = in.number("timeNeed");
    level.effect = in.number("effect");
    return level;
}

}  // namespace staticData
