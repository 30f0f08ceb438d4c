// The rows the game design fixes in full stay as it gives them: a balance edit
// to one of them fails here, naming the file, the row and the column. The
// expected rows live in tests/fixtures/data/fixed-rows.json, one entry per
// data file:
//   form      "plain" (default), "ordered" ([table, sort]) or "places" ([table, sort, links])
//   rows      row key -> the columns fixed; a string stands for a text's English entry
//   texts     key -> English entry, for tables whose rows are texts
//   whole     the file's whole value
//   allRows   the table holds these rows and no other
//   exact     each row holds these columns and no other
//   fields    columns fixed on every row listed, absence included
//   keyBy     a list table keyed by this column; order lists the keys in file order
//   unordered columns whose lists are compared as sets
//   sort, links  the sort list and the travel links, as they stand
// An empty list or map counts as an absent column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DataHelpers.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Json.h"

namespace staticData {
namespace {

using engine::json::Json;

bool blank(const Json* value) {
    return !value || value->is_null() || ((value->is_object() || value->is_array()) && value->empty());
}

const Json* field(const Json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string shown(const Json* value) {
    return value ? engine::json::dump(*value) : "nothing";
}

// Differences between a fixed value and the shipped one, each as "path: ...".
class Checker {
public:
    std::vector<std::string> found;

    void value(const Json& want, const Json& have, const std::string& path, bool unordered = false) {
        if (want.is_string() && have.is_object() && have.contains("en")) return value(want, have["en"], path);
        if (want.is_number() && have.is_number() && !want.is_boolean()) {
            if (std::abs(want.get<double>() - have.get<double>()) > 1e-9) differ(path, &want, &have);
        } else if (want.is_object() && have.is_object()) {
            columns(want, have, path, keysOf(want, have), {});
        } else if (want.is_array() && have.is_array()) {
            if (want.size() != have.size()) return differ(path, &want, &have);
            Json a = want, b = have;
            if (unordered) {
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
            }
            for (std::size_t i = 0; i < a.size(); ++i)
                value(a[i], b[i], path + "[" + std::to_string(i) + "]");
        } else if (want != have) {
            differ(path, &want, &have);
        }
    }

    // The listed columns of a row; a column absent on one side must be absent or empty on the other.
    void columns(const Json& want, const Json& have, const std::string& path,
                 const std::set<std::string>& keys, const std::set<std::string>& unordered) {
        for (const std::string& key : keys) {
            const Json* a = field(want, key);
            const Json* b = field(have, key);
            const std::string at = path + "." + key;
            if (!a || !b) {
                if (!blank(a) || !blank(b)) differ(at, a, b);
            } else {
                value(*a, *b, at, unordered.count(key) > 0);
            }
        }
    }

    static std::set<std::string> keysOf(const Json& a, const Json& b) {
        std::set<std::string> keys;
        for (const Json* object : {&a, &b}) {
            if (!object->is_object()) continue;
            for (auto it = object->begin(); it != object->end(); ++it) keys.insert(it.key());
        }
        return keys;
    }

    void differ(const std::string& path, const Json* want, const Json* have) {
        found.push_back(path + ": the data has " + shown(have) + ", the design gives " + shown(want));
    }
};

std::set<std::string> strings(const Json* list) {
    std::set<std::string> out;
    if (list && list->is_array()) {
        for (const Json& item : *list) out.insert(item.get<std::string>());
    }
    return out;
}

// Checks one data file's value against its entry of the fixture.
std::vector<std::string> check(const std::string& file, const Json& pin, const Json& data) {
    Checker checker;
    auto& found = checker.found;
    if (const Json* texts = field(pin, "texts")) {
        for (auto it = texts->begin(); it != texts->end(); ++it) {
            const Json* have = field(data, it.key());
            if (!have) {
                found.push_back(file + ": no text " + it.key());
            } else {
                checker.value(it.value(), *have, file + ": " + it.key());
            }
        }
        return found;
    }
    if (const Json* whole = field(pin, "whole")) {
        checker.value(*whole, data, file);
        return found;
    }
    const std::string form = pin.value("form", "plain");
    const std::size_t parts = form == "places" ? 3 : form == "ordered" ? 2 : 0;
    if (parts && !(data.is_array() && data.size() == parts)) return {file + ": not a " + form + " table"};
    Json table = parts ? data[0] : data;
    if (!table.is_object() && !(table.is_array() && field(pin, "keyBy")))
        return {file + ": not a table of rows"};
    if (const Json* sort = field(pin, "sort")) checker.value(*sort, data[1], file + ": the sort list");
    if (const Json* links = field(pin, "links")) checker.value(*links, data[2], file + ": the links");
    if (const Json* keyBy = field(pin, "keyBy")) {
        Json keyed = Json::object(), order = Json::array();
        for (const Json& row : table) {
            const std::string key = row.value(keyBy->get<std::string>(), "");
            order.push_back(key);
            keyed[key] = row;
            keyed[key].erase(keyBy->get<std::string>());
        }
        checker.value(pin["order"], order, file + ": the row order");
        table = keyed;
    }
    const Json& rows = pin["rows"];
    if (pin.value("allRows", false)) {
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (!rows.contains(it.key()))
                found.push_back(file + ": a row " + it.key() + " the design does not have");
        }
    }
    const std::set<std::string> fields = strings(field(pin, "fields"));
    const std::set<std::string> unordered = strings(field(pin, "unordered"));
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const Json* have = field(table, it.key());
        if (!have) {
            found.push_back(file + ": the row " + it.key() + " is missing");
            continue;
        }
        std::set<std::string> keys = pin.value("exact", false) ? Checker::keysOf(it.value(), *have)
                                                               : Checker::keysOf(it.value(), Json::object());
        keys.insert(fields.begin(), fields.end());
        checker.columns(it.value(), *have, file + ": " + it.key(), keys, unordered);
    }
    return found;
}

const Json& fixture() {
    static const Json pins = [] {
        auto text = engine::readFile(test::fixturePath("fixed-rows.json"));
        auto parsed = text ? engine::json::parse(*text) : std::nullopt;
        return parsed && parsed->is_object() ? *parsed : Json::object();
    }();
    return pins;
}

Json shippedFile(const std::string& file) {
    auto text = test::shippedFiles().read(file);
    auto parsed = text ? engine::json::parse(*text) : std::nullopt;
    return parsed ? *parsed : Json();
}

TEST(FixedRows, ShippedTablesHoldTheRowsAsGiven) {
    ASSERT_FALSE(fixture().empty()) << "tests/fixtures/data/fixed-rows.json cannot be read";
    for (auto it = fixture().begin(); it != fixture().end(); ++it) {
        const Json data = shippedFile(it.key());
        if (data.is_null()) {
            ADD_FAILURE() << "res/" << it.key() << " cannot be read";
            continue;
        }
        for (const std::string& finding : check(it.key(), it.value(), data))
            ADD_FAILURE() << "res/" << finding;
    }
    // The preset save ships empty, so a new game is built from the tables above.
    EXPECT_EQ(test::shippedFiles().read("data/init/USER_INIT.json"), std::optional<std::string>(""));
}

// Each edit to a fixed row is named; edits to what the design leaves open pass.
TEST(FixedRows, AnEditToAFixedRowIsNamed) {
    struct Case {
        const char* file;
        std::function<void(Json&)> edit;
        const char* named;  // empty: the edit passes
    };
    const Case cases[] = {
        {"data/const/TEMP.json", [](Json& d) { d["cold"]["require"]["full"] = 1; }, "cold.require.full"},
        {"data/fight/MST.json", [](Json& d) { d["skyLord"]["chaseChance"] = 0.3; }, "skyLord.chaseChance"},
        {"data/fight/MST.json", [](Json& d) { d["skyLord"]["hpMul"] = 2; }, ""},
        {"data/fight/MST.json", [](Json& d) { d["fireLord"]["chaseChance"] = 0.1; }, ""},
        {"data/fight/MST.json",
         [](Json& d) {
             d["skeleton"]["chanceGet"] = {{"bone", 0.5}};
         },
         "skeleton.chanceGet"},
        {"data/fight/MST.json", [](Json& d) { d["crow"]["name"]["en"] = "Crow"; }, "crow.name"},
        {"data/fight/MST.json", [](Json& d) { d["crow"]["name"]["cn"] = "乌鸦"; }, ""},
        {"data/fight/DUNGEON.json", [](Json& d) { d.erase("10"); }, "the row 10 is missing"},
        {"data/fight/DUNGEON.json", [](Json& d) { d["11"] = d["10"]; }, "a row 11"},
        {"data/fight/PREFIX.json", [](Json& d) { d["upper"]["buff"] = 0.1; }, "upper.buff"},
        {"data/build/ALCHEMY.json", [](Json& d) { d[0]["hpPotion"]["event"] = "tramp"; }, "hpPotion.event"},
        {"data/build/ALCHEMY.json", [](Json& d) { std::swap(d[1][0], d[1][1]); }, "the sort list"},
        {"data/build/MAKE.json", [](Json& d) { d[0]["axe"]["science"] = "tool"; }, "axe.science"},
        {"data/build/MAKE.json",
         [](Json& d) {
             d[0]["shortSword"]["require"] = {{"iron", 2}};
         },
         ""},
        {"data/build/COOK.json", [](Json& d) { std::swap(d[0]["require"][0], d[0]["require"][1]); }, ""},
        {"data/build/COOK.json", [](Json& d) { std::swap(d[0], d[1]); }, "the row order"},
        {"data/build/BUILDING_UPDATE.json",
         [](Json& d) { d["wellUpdate"]["wellDig_1"]["require"]["wood"] = 2; }, "wellDig_1.require.wood"},
        {"data/PLACE.json", [](Json& d) { d[2][0]["time"] = 2; }, "the links[0].time"},
        {"data/GUIDE.json", [](Json& d) { d[0][0]["pos"]["x"] = 0; }, "[0][0].pos.x"},
        {"data/init/BOX_INIT.json", [](Json& d) { d["bag"]["size"] = 20; }, "bag.size"},
        {"data/const/UI.json", [](Json& d) { d["die"]["en"] = "Dead"; }, "die"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " expecting " + (*c.named ? c.named : "no finding"));
        Json data = shippedFile(c.file);
        if (!check(c.file, fixture()[c.file], data).empty()) {
            ADD_FAILURE() << "the shipped file already differs";
            continue;
        }
        c.edit(data);
        const std::vector<std::string> found = check(c.file, fixture()[c.file], data);
        if (!*c.named) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        EXPECT_FALSE(found.empty());
        for (const std::string& finding : found)
            EXPECT_NE(finding.find(c.named), std::string::npos) << finding;
    }
}

}  // namespace
}  // namespace staticData
