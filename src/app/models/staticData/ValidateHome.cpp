// Checks of the home production tables: the fire pit's recipes (COOK), the
// farm (CROP), the wine barrel (ALCO) and the traps (TRAP).

#include <limits>

#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Recipes are a plain list without keys, so the dish's name stands in for the row key in each
// place reported.
void checkCook(Checker& check) {
    for (const CookRow& row : check.data().cook) {
        std::string_view key = row.name;
        if (key.empty()) {
            check.report({"COOK", "", "name"}, "missing", "a recipe must name its dish");
            // Without a name, further findings could not say which recipe they mean, so the rest
            // of the row is skipped.
            continue;
        }
        check.need(Target::Item, key, {"COOK", key, "name"});
        if (check.require(row.require, {"COOK", key, "require"})) {
            const auto& pair = *row.require;
            // The size must be tested first: it keeps pair[0] and pair[1] from being read in a
            // shorter list. One ingredient, three ingredients, or the same one twice are all
            // reported.
            if (pair.size() != 2 || pair[0] == pair[1]) {
                check.report({"COOK", key, "require"}, "range",
                             "must name exactly two different ingredients");
            }
            // Every name given is looked up, even when their number is wrong.
            for (const std::string& ingredient : pair)
                check.need(Target::Item, ingredient, {"COOK", key, "require"});
        }
        if (check.require(row.type, {"COOK", key, "type"})) {
            check.wholeRange(static_cast<double>(*row.type), 1, 4, {"COOK", key, "type"});
        }
        if (row.science) check.need(Target::Learnable, *row.science, {"COOK", key, "science"});
    }
}

// Farm and wine barrel share one row type and so one check; `table` is the name their findings
// carry.
void checkProduce(Checker& check, std::string_view table, const Table<ProduceRow>& rows) {
    for (const auto& [key, row] : rows) {
        if (check.require(row.timeNeed, {table, key, "timeNeed"}))
            check.atLeast(row.timeNeed, 0, {table, key, "timeNeed"});
        if (check.require(row.timeMax, {table, key, "timeMax"})) {
            check.positive(row.timeMax, {table, key, "timeMax"});
            // A missing timeNeed does not end the row above, so it is tested again before it is
            // read. Equal times pass: 24 and 24 are fine, while a timeNeed of 24 with a timeMax of
            // 12 is reported.
            if (row.timeNeed && *row.timeNeed > *row.timeMax) {
                check.report({table, key, "timeMax"}, "range",
                             "is shorter than the hours of filling the slot");
            }
        }
        check.needItems(row.require, {table, key, "require"});
        if (check.require(row.itemGet, {table, key, "itemGet"}))
            check.need(Target::Item, *row.itemGet, {table, key, "itemGet"});
        if (check.require(row.itemAmount, {table, key, "itemAmount"})) {
            check.positive(static_cast<double>(*row.itemAmount), {table, key, "itemAmount"});
        }
        check.requireText(row.desc, {table, key, "desc"});
    }
    checkSortList(check, table, keysOf(rows));
}

void checkTraps(Checker& check) {
    for (const auto& [key, row] : check.data().trap) {
        check.needItems(row.require, {"TRAP", key, "require"});
        // An empty list needs its own test, because the loop below would find nothing in it to
        // check.
        if (row.itemGet.empty())
            check.report({"TRAP", key, "itemGet"}, "missing", "a trap must be able to catch something");
        check.needItems(row.itemGet, {"TRAP", key, "itemGet"});
        // A catch brings at least one whole item. How likely it is stands apart, in the trap's
        // single chance.
        for (const Amount& entry : row.itemGet) {
            check.wholeRange(entry.amount, 1, kNoLimit, {"TRAP", key, "itemGet." + entry.key});
        }
        if (check.require(row.chance, {"TRAP", key, "chance"}))
            check.chance(row.chance, {"TRAP", key, "chance"});
        if (row.science) check.need(Target::Learnable, *row.science, {"TRAP", key, "science"});
        check.requireText(row.desc, {"TRAP", key, "desc"});
    }
    checkSortList(check, "TRAP", keysOf(check.data().trap));
}

}  // namespace

void checkHome(Checker& check) {
    checkCook(check);
    checkProduce(check, "CROP", check.data().crop);
    checkProduce(check, "ALCO", check.data().alco);
    checkTraps(check);
}

}  // namespace staticData
