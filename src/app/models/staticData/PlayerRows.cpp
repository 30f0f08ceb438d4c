/*
 * Reads the rows of the hero's tables, for states, temperature bands and professions, by taking
 * named columns from a RowReader, with absent texts left empty and absent amount lists turned into
 * empty ones.
 */
#include "app/models/staticData/PlayerRows.h"

namespace staticData {

StateRow parseStateRow(RowReader& in) {
    StateRow row;
    row.name = in.text("name");
    row.pic = in.string("pic");
    row.desc = in.text("desc");
    return row;
}

TempRow parseTempRow(RowReader& in) {
    TempRow row;
    row.name = in.text("name");
    row.require = in.amounts("require").value_or(RequireList{});
    row.desc = in.text("desc");
    return row;
}

ProfessionRow parseProfessionRow(RowReader& in) {
    ProfessionRow row;
    row.name = in.text("name");
    row.desc = in.text("desc");
    row.effect = in.amounts("effect").value_or(RequireList{});
    if (const Json* require = in.take("require")) {
        // The requirement is a nested object, flattened to its single achievement key; the
        // sub-reader is finished on its own.
        RowReader sub(*require, in.place(), in.path("require."));
        row.requireAchievement = sub.string("achievement");
        sub.finish();
    }
    return row;
}

}  // namespace staticData
