// The shipped data set: it loads cleanly, it validates except for the listed
// known gaps, and its tables hold what the game design gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "DataHelpers.h"
#include "app/models/staticData/Validate.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Json.h"

namespace staticData {
namespace {

// Checks the shipped data as a whole: loading must give no findings, validation may give only
// those listed in known-missing.json, and the tables must keep their order and sizes.
// knownMissing() reads that list and the validation test compares it both ways with what
// checkAll() reports. The later tests compare counts and groupings with literals, so adding or
// removing a row means updating them.
const Registry& data() {
    return *test::shipped().registry;
}

std::vector<std::string> knownMissing() {
    auto text = engine::readFile(test::fixturePath("known-missing.json"));
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. After a
    // failure the code carries on with "[]", so the list is empty and each validation finding is
    // then reported as new.
    EXPECT_TRUE(text) << "tests/fixtures/data/known-missing.json cannot be read";
    auto list = engine::json::parse(text.value_or("[]"));
    EXPECT_TRUE(list && list->is_array());
    std::vector<std::string> ids;
    // The test is repeated because the EXPECT above does not stop the function.
    if (list && list->is_array()) {
        for (const auto& id : *list) ids.push_back(id.get<std::string>());
    }
    return ids;
}

TEST(ShippedData, LoadsWithoutFindings) {
    for (const Finding& finding : test::shipped().findings) ADD_FAILURE() << finding.toString();
}

// The known gaps are rows and texts that content still has to write. The list only
// shrinks: a gap that is closed must leave it, and no new finding may join it.
TEST(ShippedData, ValidatesExceptForTheKnownGaps) {
    std::vector<std::string> listed = knownMissing();
    std::set<std::string> allowed(listed.begin(), listed.end());
    // The set drops repeated ids, so a smaller size than the vector's reveals a duplicate entry.
    EXPECT_EQ(allowed.size(), listed.size()) << "an entry of known-missing.json is listed twice";
    std::set<std::string> found;
    for (const Finding& finding : checkAll(test::shipped())) {
        // The id is recorded before it is judged, and findings that share an id collapse into one.
        // The second loop needs the complete set to tell which listed gaps no longer occur.
        found.insert(finding.id());
        if (!allowed.count(finding.id())) ADD_FAILURE() << "new finding: " << finding.toString();
    }
    for (const std::string& id : listed) {
        if (!found.count(id)) ADD_FAILURE() << "fixed, remove it from known-missing.json: " << id;
    }
}

TEST(ShippedData, RowsKeepTheirFileOrder) {
    ASSERT_GE(data().item.size(), 2u);
    // "meleeHat" before "evilSword" is not alphabetical, so this fails if the table ever sorts its
    // keys.
    EXPECT_EQ(data().item.entries()[0].key, "meleeHat");
    EXPECT_EQ(data().item.entries()[1].key, "evilSword");
    EXPECT_EQ(data().sortOf("PLACE").front(), "home");
    EXPECT_EQ(data().sortOf("PLACE").back(), "dunguen");
}

TEST(ShippedData, TableSizes) {
    const Registry& d = data();
    struct Size {
        const char* table;
        std::size_t rows;
        std::size_t wantRows;
        std::size_t wantSort;
    };
    // Rows and sort entries are counted separately because they can differ: MAKE expects 61 rows
    // but 62 sorted keys.
    const Size sizes[] = {
        {"MAKE", d.make.size(), 61, 62},   {"ALCHEMY", d.alchemy.size(), 10, 11},
        {"MAGIC", d.magic.size(), 30, 31}, {"BUILDING", d.building.size(), 13, 13},
        {"TRADE", d.trade.size(), 31, 31}, {"CROP", d.crop.size(), 9, 9},
        {"ALCO", d.alco.size(), 4, 4},     {"TRAP", d.trap.size(), 6, 6},
        {"SKILL", d.skill.size(), 9, 9},   {"PROFESSION", d.profession.size(), 7, 7},
    };
    for (const Size& size : sizes) {
        EXPECT_EQ(size.rows, size.wantRows) << size.table;
        EXPECT_EQ(d.sortOf(size.table).size(), size.wantSort) << size.table;
    }
    EXPECT_EQ(d.sortOf("SCIENCE").size(), 68u);
    EXPECT_EQ(d.sortOf("PLACE").size(), 21u);
    EXPECT_EQ(d.placeLink.size(), 25u);
    EXPECT_EQ(d.sortOf("ACHIEVEMENT").size(), 60u);
    EXPECT_EQ(d.type.size(), 16u);
    EXPECT_EQ(d.state.size(), 8u);
    EXPECT_EQ(d.temp.size(), 7u);
    EXPECT_EQ(d.prefix.size(), 6u);
    EXPECT_EQ(d.dungeon.size(), 10u);
    EXPECT_EQ(d.guide.size(), 6u);
    EXPECT_EQ(d.tips.size(), 6u);
    std::size_t levels = 0;
    // Adds up the levels of all six chains. Of the 37 expected, 20 belong to bigBoxUpdate, which
    // leaves 17 for the other five.
    for (const auto& chain : d.buildingUpdate) levels += chain.row.size();
    EXPECT_EQ(d.buildingUpdate.size(), 6u);
    EXPECT_EQ(levels, 37u);
}

TEST(ShippedData, CookPagesAndSciences) {
    std::map<int, int> pages;
    std::map<std::string, int> sciences;
    for (const CookRow& row : data().cook) {
        // A row without a type would be counted on page 0, which the expected map lacks, so it
        // fails the comparison. Both groupings cover the same 60 rows: 13 + 16 + 18 + 13 and 13 +
        // 16 + 17 + 14.
        ++pages[row.type.value_or(0)];
        ++sciences[row.science.value_or("open")];
    }
    EXPECT_EQ(data().cook.size(), 60u);
    EXPECT_EQ(pages, (std::map<int, int>{{1, 13}, {2, 16}, {3, 18}, {4, 13}}));
    EXPECT_EQ(sciences, (std::map<std::string, int>{
                            {"open", 13}, {"cookup_1", 16}, {"cookup_2", 17}, {"cookup_3", 14}}));
}

TEST(ShippedData, TradersByKind) {
    std::map<std::string, std::vector<std::string>> byType;
    for (const std::string& key : data().sortOf("TRADE")) {
        // A trader without a type counts as "market". The three kinds add up to 20 + 7 + 4 = 31,
        // the full TRADE sort list, so no other kind can be present.
        byType[data().trade.find(key)->type.value_or("market")].push_back(key);
    }
    EXPECT_EQ(byType["market"].size(), 20u);
    EXPECT_EQ(byType["upgrade"].size(), 7u);
    EXPECT_EQ(byType["dungeon"], (std::vector<std::string>{"hpPotion", "healPotion", "psPotion", "scroll"}));
    for (const std::string& key : byType["dungeon"]) EXPECT_EQ(data().trade.find(key)->name->en, "Weirdo");
    // Stops the test before trades[0] and trades[2] are read from a shorter list.
    ASSERT_EQ(data().init.trades.size(), 3u);
    EXPECT_EQ(data().init.trades[0].trade, "wood");
    EXPECT_EQ(data().init.trades[2].max, 40);
}

}  // namespace
}  // namespace staticData
