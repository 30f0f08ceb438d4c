// Checks of the workshop recipes (MAKE, ALCHEMY, MAGIC) and of the mural's
// research (SCIENCE): costs, tabs, unlocks, sort lists and cycles.

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "app/models/staticData/Cycles.h"
#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

using namespace std::string_view_literals;

// An infinite upper bound leaves only the lower one to bite where an amount has a floor but no
// ceiling.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Materials and hours of one unit; names the product and its unlocks.
void checkRecipeRow(Checker& check, std::string_view table, const std::string& key, const RecipeRow& row,
                    bool hasTabs) {
    // A recipe has no product column: the row's key is the product, so the key itself is looked up
    // as an item.
    check.need(Target::Item, key, {table, key, ""});
    // The cost list is optional and is dereferenced only when require returns true, so a row
    // without one skips the item and amount checks.
    if (check.require(row.require, {table, key, "require"})) {
        check.needItems(*row.require, {table, key, "require"});
        // The material's key goes into the location, so a bad amount of water is reported at
        // "require.water" and not at the whole list.
        for (const Amount& entry : *row.require) {
            check.wholeRange(entry.amount, 1, kNoLimit, {table, key, "require." + entry.key});
        }
    }
    if (check.require(row.timeNeed, {table, key, "timeNeed"}))
        check.atLeast(row.timeNeed, 0, {table, key, "timeNeed"});
    // hasTabs belongs to the table, not the row: checkRecipes passes true for MAKE and MAGIC and
    // false for ALCHEMY, where a set type is itself a finding.
    if (hasTabs) {
        if (check.require(row.type, {table, key, "type"})) {
            check.wholeRange(static_cast<double>(*row.type), 1, 4, {table, key, "type"});
        }
    } else if (row.type) {
        check.report({table, key, "type"}, "tab", "this table has no tabs");
    }
    // Both unlocks may be unset. When both are set, each reference is still checked before the
    // pair is reported, so one row can give several findings.
    if (row.science) check.need(Target::Learnable, *row.science, {table, key, "science"});
    if (row.event) check.need(Target::Event, *row.event, {table, key, "event"});
    if (row.science && row.event)
        check.report({table, key, "event"}, "range",
                     "a recipe is unlocked by a science or an event, not both");
}

// The tabs of a sort list run 1, 2, 3, 4: a row may not stand after a row of a later tab.
void checkTabOrder(Checker& check, std::string_view table, const Table<RecipeRow>& rows) {
    // Valid tabs start at 1, so 0 lets the first listed row pass whatever its tab.
    int tab = 0;
    for (const std::string& key : check.data().sortOf(table)) {
        const RecipeRow* row = rows.find(key);
        // Keys without a row or a tab leave the running tab as it was; checkSortList and
        // checkRecipeRow deal with those.
        if (!row || !row->type) continue;
        if (*row->type < tab) {
            check.report({table, key, "sort"}, "tab", "stands after a row of tab " + std::to_string(tab));
        }
        // The highest tab so far is kept, not the last one. With tabs 1, 3, 2, 2 both rows of tab
        // 2 are reported against 3; keeping the last tab would catch only the first of them.
        tab = std::max(tab, *row->type);
    }
}

// Checks the rows one by one and then the sort list as a whole; `rowless` is the one key that list
// may hold without a recipe.
void checkWorkshop(Checker& check, std::string_view table, const Table<RecipeRow>& rows, bool hasTabs,
                   std::string_view rowless) {
    for (const auto& entry : rows) {
        checkRecipeRow(check, table, entry.key, entry.row, hasTabs);
        // A product has one workshop recipe: the first table that has it is the one used.
        auto first = check.data().recipeFor(entry.key);
        // recipeFor settles on one table per product, and only rows in another table are reported.
        // If it answers MAKE for a product that ALCHEMY also has, the ALCHEMY row gets the
        // finding.
        if (first && first->table != table) {
            check.report({table, entry.key, ""}, "duplicate",
                         "is also a recipe of " + std::string(first->table));
        }
    }
    checkSortList(check, table, keysOf(rows), {std::string(rowless)});
    if (hasTabs) checkTabOrder(check, table, rows);
}

// The three tables are searched as one graph, because a recipe of one may need a product of
// another and a cycle can run across them.
void checkRecipeCycles(Checker& check) {
    const Registry& data = check.data();
    std::vector<std::string> products;
    for (const auto* table : {&data.make, &data.alchemy, &data.magic}) {
        for (const std::string& key : keysOf(*table)) products.push_back(key);
    }
    auto materials = [&](const std::string& product) {
        std::vector<std::string> next;
        auto recipe = data.recipeFor(product);
        if (!recipe || !recipe->row->require) return next;
        for (const Amount& entry : *recipe->row->require) {
            // Materials that no recipe makes cannot lie on a cycle and are dropped. If A needs B
            // and wood, and B needs A, the walk sees only A to B to A.
            if (data.recipeFor(entry.key)) next.push_back(entry.key);
        }
        return next;
    };
    // Cycles can start in different tables, so each is reported in a call of its own. The
    // recipeFor result needs no test here: products come from the tables, and materials passed the
    // filter above.
    for (const auto& cycle : findCycles(products, materials)) {
        reportCycles(check, data.recipeFor(cycle.front())->table, "require", {cycle});
    }
}

// The mural's tabs by what an entry does: an upgrade of a home building stands on the Home tab,
// and the Arms tab holds only entries that open a weapon, equipment or bullet recipe.
constexpr int kArmsTab = 2;
constexpr int kHomeTab = 3;
// The sv suffix makes the deduced element type string_view, which the parameter of listed
// requires; plain literals would not match it.
constexpr std::array kHomeKinds = {"cookup"sv, "heatedBed"sv, "farmSizeBonus"sv, "trapSizeBonus"sv,
                                   "alcoSizeBonus"sv};
constexpr std::array kArmsTypes = {"weapon"sv, "equip"sv, "bullet"sv};

// An unset value is on no list.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::optional<std::string>& value) {
    return value && std::find(list.begin(), list.end(), *value) != list.end();
}

// A science opens a recipe when the recipe names it in its science column. The kind comes from the
// product's item row, so a product without one does not count.
bool opensArms(const Registry& data, const std::string& science) {
    for (const auto* table : {&data.make, &data.magic, &data.alchemy}) {
        for (const auto& [product, recipe] : *table) {
            const ItemRow* item = data.item.find(product);
            if (recipe.science == science && item && listed(kArmsTypes, item->type)) return true;
        }
    }
    return false;
}

// A missing tab is left to checkScience, and hidden entries are exempt from both tab rules. The
// rules run one way: other entries may stand on Home, and one that opens a weapon may stand
// outside Arms. An entry gets one finding at most, so a "cookup" on tab 2 is told only about Home.
void checkScienceTab(Checker& check, const std::string& key, const ScienceRow& row) {
    if (!row.type || row.hide) return;
    const ItemRow* item = check.data().item.find(key);
    if (item && listed(kHomeKinds, item->type) && *row.type != kHomeTab)
        check.report({"SCIENCE", key, "type"}, "tab", "upgrades a home building: its tab is Home (3)");
    else if (*row.type == kArmsTab && !opensArms(check.data(), key))
        check.report({"SCIENCE", key, "type"}, "tab",
                     "opens no weapon, equipment or bullet: not an Arms (2) entry");
}

void checkScience(Checker& check) {
    const Registry& data = check.data();
    for (const auto& [key, row] : data.science) {
        At at{"SCIENCE", key, ""};
        check.need(Target::Item, key, at);
        if (check.require(row.require, {"SCIENCE", key, "require"})) {
            check.needItems(*row.require, {"SCIENCE", key, "require"});
            for (const Amount& entry : *row.require) {
                check.wholeRange(entry.amount, 1, kNoLimit, {"SCIENCE", key, "require." + entry.key});
            }
        }
        if (check.require(row.timeNeed, {"SCIENCE", key, "timeNeed"})) {
            check.atLeast(row.timeNeed, 0, {"SCIENCE", key, "timeNeed"});
        }
        if (check.require(row.type, {"SCIENCE", key, "type"})) {
            check.wholeRange(static_cast<double>(*row.type), 1, 4, {"SCIENCE", key, "type"});
        }
        checkScienceTab(check, key, row);
        if (row.science) check.need(Target::Learnable, *row.science, {"SCIENCE", key, "science"});
        if (row.building) check.need(Target::Building, *row.building, {"SCIENCE", key, "building"});
        if (row.event) check.need(Target::Event, *row.event, {"SCIENCE", key, "event"});
    }
    // Every science key, listed or not yet written, needs its item row for name and kind.
    for (const std::string& key : data.sortOf("SCIENCE"))
        check.need(Target::Item, key, {"SCIENCE", "", "sort"});
    // No exception is passed here, unlike the workshops, so a listed science must have its row.
    checkSortList(check, "SCIENCE", keysOf(data.science));
    // An entry names at most one prerequisite, so the walk is a chain; a key without a row ends
    // it.
    auto prerequisite = [&](const std::string& key) {
        std::vector<std::string> next;
        if (const ScienceRow* row = data.science.find(key); row && row->science)
            next.push_back(*row->science);
        return next;
    };
    reportCycles(check, "SCIENCE", "science", findCycles(keysOf(data.science), prerequisite));
}

}  // namespace

void checkRecipes(Checker& check) {
    const Registry& data = check.data();
    // Each workshop's sort list names one product the design leaves without a recipe.
    checkWorkshop(check, "MAKE", data.make, true, "fastShoe");
    checkWorkshop(check, "ALCHEMY", data.alchemy, false, "water");
    checkWorkshop(check, "MAGIC", data.magic, true, "curseStaff");
    // Runs once after the three workshops, since it covers all their tables together.
    checkRecipeCycles(check);
    checkScience(check);
}

}  // namespace staticData
