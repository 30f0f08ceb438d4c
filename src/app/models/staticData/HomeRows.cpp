/*
 * Turns one table row, already wrapped in a RowReader, into a typed struct; the caller decides
 * afterwards whether to keep it.
 */
#include "app/models/staticData/HomeRows.h"

namespace staticData {

CookRow parseCookRow(RowReader& in) {
    CookRow row;
    // A missing name becomes an empty string here, while a missing ingredient list stays
    // distinguishable from an empty one.
    row.name = in.string("name").value_or("");
    row.require = in.strings("require");
    if (auto page = in.integer("type")) row.type = static_cast<int>(*page);
    row.science = in.string("science");
    return row;
}

ProduceRow parseProduceRow(RowReader& in) {
    ProduceRow row;
    row.timeNeed = in.number("timeNeed");
    row.timeMax = in.number("timeMax");
    // No requirement and an empty requirement list end up the same.
    row.require = in.amounts("require").value_or(RequireList{});
    row.itemGet = in.string("itemGet");
    if (auto amount = in.integer("itemAmount")) row.itemAmount = static_cast<int>(*amount);
    row.desc = in.text("desc");
    return row;
}

TrapRow parseTrapRow(RowReader& in) {
    TrapRow row;
    row.require = in.amounts("require").value_or(RequireList{});
    row.itemGet = in.amounts("itemGet").value_or(RequireList{});
    row.chance = in.number("chance");
    row.science = in.string("science");
    row.desc = in.text("desc");
    return row;
}

}  // namespace staticData
