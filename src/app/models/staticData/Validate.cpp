/*
 * Runs the groups of data checks over a registry and its texts and gathers what they find into one
 * list. checkAll joins that list to the loader's own findings, and the first two functions are
 * helpers that report through a Checker.
 */
#include "app/models/staticData/Validate.h"

#include <algorithm>
#include <set>

#include "app/models/staticData/ValidateParts.h"

namespace staticData {

// Compares both ways: each sorted key needs a row unless it is in rowless, and each of rows must
// be sorted. A key listed three times is reported twice.
void checkSortList(Checker& check, std::string_view table, const std::vector<std::string>& rows,
                   const std::set<std::string, std::less<>>& rowless) {
    const std::vector<std::string>& sort = check.data().sortOf(table);
    std::set<std::string, std::less<>> seen;
    for (const std::string& key : sort) {
        if (!seen.insert(key).second) {
            check.report({table, key, "sort"}, "sort", "is listed twice in the sort list");
            continue;
        }
        if (rowless.count(key) == 0) check.need(Target::Row, key, {table, "", "sort"}, table);
    }
    for (const std::string& key : rows) {
        if (!seen.count(key)) check.report({table, key, "sort"}, "sort", "is missing from the sort list");
    }
}

void reportCycles(Checker& check, std::string_view table, std::string_view field,
                  const std::vector<std::vector<std::string>>& cycles) {
    // Each cycle must hold at least one key, as front() is read. Keys a and b give "a -> b -> a".
    for (const auto& cycle : cycles) {
        std::string path;
        for (const std::string& key : cycle) path += key + " -> ";
        path += cycle.front();
        check.report({table, cycle.front(), field}, "cycle", "needs itself: " + path);
    }
}

Findings validate(const Registry& data, const UiTable& ui, bool loadedWhole) {
    Findings findings;
    // The Checker is given this same list, so the test for empty below sees what the checks
    // reported.
    Checker check(data, ui, findings);
    checkItems(check);
    checkRecipes(check);
    checkHome(check);
    checkBuildings(check);
    checkWorld(check);
    checkStory(check);
    checkFight(check);
    checkTexts(check);
    check.finish();
    // Reach and use follow the whole game through every table: on data already at
    // fault they would only repeat that fault over dozens of goods.
    if (loadedWhole && findings.empty()) checkReach(check);
    return findings;
}

Findings checkAll(const LoadResult& loaded) {
    Findings all = loaded.findings;
    // A value of the wrong kind may be reported again by the validator as missing. These
    // file|row|field marks let the loop below drop that second report and keep other findings on
    // the same field.
    std::set<std::string> unreadable;
    for (const Finding& finding : loaded.findings) {
        if (finding.check == "kind")
            unreadable.insert(finding.file + "|" + finding.row + "|" + finding.field);
    }
    for (Finding& finding : validate(*loaded.registry, *loaded.ui, loaded.findings.empty())) {
        bool repeat = finding.check == "missing" &&
                      unreadable.count(finding.file + "|" + finding.row + "|" + finding.field);
        if (!repeat) all.push_back(std::move(finding));
    }
    return all;
}

}  // namespace staticData
