/*
 * Holds the table that describes the four recipe screens and the lookups that hide which design
 * table a screen reads. Science has its own row type, so the lookups handle it first and send the
 * other three through `recipes`, which share one row type. Listing takes the keys whose gates
 * pass, walks them in display order and filters by tab. Everything is read from static data and
 * the given save; nothing is changed.
 */
#include "app/views/Make/RecipeFamily.h"

#include <type_traits>

#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"

namespace views {

namespace {

using ctr::remind::Kind;

// Values follow the field order of RecipeFamily. Make has to stay first, since recipeFamily falls
// back to the first entry when no table matches.
const RecipeFamily kMembers[] = {
    {RecipeTable::Make, Kind::Make, "makeTable", "Make.MakeItem", "make_table", "make_page", "make", "Text_1",
     nullptr, "Text_2", true, true, true},
    {RecipeTable::Magic, Kind::Magic, "magicTable", "Magic.MagicItem", "magic_table", "magic_page", "magic",
     "Text_1", "Text_3", "Text_2", false, false, false},
    {RecipeTable::Alchemy, Kind::Alchemy, "alchemyTable", "Alchemy.AlchemyItem", nullptr, "alchemy_page",
     "alchemy", "Name", "Time", "Need", false, false, false},
    {RecipeTable::Science, Kind::Science, "scienceTable", "Science.ScienceItem", "science_table",
     "science_page", "science", "Text_1", nullptr, "Text_2", true, false, false},
};

const char* tableName(RecipeTable table) {
    switch (table) {
        case RecipeTable::Magic:
            return "MAGIC";
        case RecipeTable::Alchemy:
            return "ALCHEMY";
        case RecipeTable::Science:
            return "SCIENCE";
        default:
            return "MAKE";
    }
}

// Science must not reach this: it would fall through to the Make table.
const staticData::Table<staticData::RecipeRow>& recipes(RecipeTable table) {
    const staticData::Registry& data = staticData::get();
    return table == RecipeTable::Magic     ? data.magic
           : table == RecipeTable::Alchemy ? data.alchemy
                                           : data.make;
}

// Order comes from the sort list and membership from the valid list: with A, B, C sorted and B's
// gate failing, the result is A, C. A valid key absent from the sort list is not listed.
template <class Row>
std::vector<std::string> walk(const RecipeFamily& family, const mdl::GameSave& save,
                              const staticData::Table<Row>& rows, int tab) {
    const mdl::ValidList<Row> valid = mdl::getValidList(save, rows);
    std::vector<std::string> keys;
    for (const std::string& key : staticData::get().sortOf(tableName(family.table))) {
        auto found = valid.find(key);
        if (found == valid.end()) continue;
        const Row& row = *found->second;
        if (family.tabs && row.type != tab) continue;
        // Compiled for science rows only, so the recipe row type needs no `hide` field.
        if constexpr (std::is_same_v<Row, staticData::ScienceRow>) {
            if (row.hide || mdl::checkScience(save, key)) continue;
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

const RecipeFamily& recipeFamily(RecipeTable table) {
    for (const RecipeFamily& member : kMembers) {
        if (member.table == table) return member;
    }
    return kMembers[0];
}

std::vector<std::string> listedKeys(const RecipeFamily& family, const mdl::GameSave& save, int tab) {
    if (family.table == RecipeTable::Science) return walk(family, save, staticData::get().science, tab);
    return walk(family, save, recipes(family.table), tab);
}

const staticData::RequireList& recipeNeeds(RecipeTable table, const std::string& key) {
    // Static because the function returns a reference, which must outlive the call.
    static const staticData::RequireList none;
    if (table == RecipeTable::Science) {
        const staticData::ScienceRow* row = staticData::get().science.find(key);
        return row && row->require ? *row->require : none;
    }
    const staticData::RecipeRow* row = recipes(table).find(key);
    return row && row->require ? *row->require : none;
}

double recipeHours(RecipeTable table, const std::string& key) {
    if (table == RecipeTable::Science) {
        const staticData::ScienceRow* row = staticData::get().science.find(key);
        return row ? row->timeNeed.value_or(0) : 0;
    }
    const staticData::RecipeRow* row = recipes(table).find(key);
    return row ? row->timeNeed.value_or(0) : 0;
}

}  // namespace views
