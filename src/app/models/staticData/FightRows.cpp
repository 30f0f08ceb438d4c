/*
 * Builds rows column by column from a RowReader. Single values keep absence as an empty optional,
 * while amount lists turn it into an empty list, so code using a row cannot tell an absent list
 * from an empty one.
 */
#include "app/models/staticData/FightRows.h"

namespace staticData {

DungeonBand parseDungeonBand(RowReader& in) {
    DungeonBand band;
    band.mst = in.amounts("mst").value_or(RequireList{});
    if (const Json* reward = in.take("reward")) {
        if (!reward->is_array()) {
            in.report("reward", "kind", "must be a list of chest entries {things, chance}");
            // The enemies read above are kept even when the reward column is unusable.
            return band;
        }
        for (std::size_t i = 0; i < reward->size(); ++i) {
            // Positions count from 1 in the path, so the first entry's fields are named under
            // reward[1].
            RowReader entry((*reward)[i], in.place(), in.path("reward[" + std::to_string(i + 1) + "]."));
            for (std::string_view field : {"things", "chance"}) {
                if (entry.ok() && !entry.present(field))
                    entry.report(field, "missing", "a chest entry needs it");
            }
            auto things = entry.amounts("things");
            auto chance = entry.number("chance");
            entry.finish();
            // An entry lacking either value is dropped, but only after finish() has run on it, and
            // later entries are still read. The rest keep their file order, which chestEntries()
            // relies on when it walks the list backwards.
            if (!things || !chance) continue;
            band.reward.push_back(ChestEntry{*things, *chance});
        }
    }
    return band;
}

MstRow parseMstRow(RowReader& in) {
    MstRow row;
    row.name = in.text("name");
    row.maxHp = in.number("maxHp");
    row.damage = in.number("damage");
    row.range = in.number("range");
    row.chaseChance = in.number("chaseChance");
    row.reward = in.amounts("reward").value_or(RequireList{});
    row.chanceGet = in.amounts("chanceGet").value_or(RequireList{});
    row.hpMul = in.number("hpMul");
    row.finalboss = in.flag("finalboss");
    return row;
}

PrefixRow parsePrefixRow(RowReader& in) {
    return PrefixRow{in.text("name"), in.number("buff")};
}

SkillRow parseSkillRow(RowReader& in) {
    SkillRow row;
    row.name = in.text("name");
    row.desc = in.text("desc");
    row.levelDesc = in.text("levelDesc");
    row.buff = in.number("buff");
    row.require = in.amounts("require").value_or(RequireList{});
    row.one = in.flag("one");
    row.target = in.string("target");
    return row;
}

}  // namespace staticData
