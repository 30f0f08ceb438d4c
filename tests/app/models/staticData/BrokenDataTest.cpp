// The validator on broken data: each fixture under tests/fixtures/data/broken
// changes one thing in the shipped data (a JSON patch, a raw text, or a
// missing file), and exactly the expected finding must appear, once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DataHelpers.h"
#include "app/models/staticData/Validate.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Json.h"

namespace staticData {
namespace {

using engine::json::Json;

// The shipped files with the one file of a fixture changed.
FileSource patchedFiles(const std::string& fixture) {
    // The fixture is itself JSON: "file" names the target, and "text", "patch" or "missing" says
    // what happens to it. Since "file" is read with at(), a fixture without it throws instead of
    // testing unchanged data.
    auto text = engine::readFile(test::fixturePath("broken/" + fixture + ".json"));
    if (!text) throw std::runtime_error("missing fixture " + fixture);
    Json fixtureJson = Json::parse(*text);
    std::string target = fixtureJson.at("file").get<std::string>();
    FileSource shipped = test::shippedFiles();
    std::optional<std::string> replaced;
    if (fixtureJson.contains("text")) {
        // Taken as it is and not parsed here, so a fixture can supply text that is not JSON at
        // all.
        replaced = fixtureJson["text"].get<std::string>();
    } else if (fixtureJson.contains("patch")) {
        // The patch is applied to the shipped file as it is now. Replacing or removing something
        // that is no longer there throws, so a fixture that has fallen behind the data fails with
        // an error and does not quietly test nothing.
        replaced = Json::parse(shipped.read(target).value()).patch(fixtureJson["patch"]).dump();
    }
    bool missing = fixtureJson.value("missing", false);
    // The reader captures by value because it is called after this function has returned. The
    // exists function is passed on unchanged, so a missing file shows through read alone.
    return FileSource{
        [=](const std::string& relative) -> std::optional<std::string> {
            if (relative != target) return shipped.read(relative);
            // An empty optional is how a source says that a file is not there, which differs from
            // a file with empty text.
            if (missing) return std::nullopt;
            return replaced;
        },
        shipped.exists,
    };
}

// A set folds repeated ids into one. That suits the baseline, where only membership counts; the
// fresh findings are gathered in a vector instead, so that a repeat is noticed.
std::set<std::string> ids(const Findings& findings) {
    std::set<std::string> result;
    for (const Finding& finding : findings) result.insert(finding.id());
    return result;
}

// The fixture is a file name without its folder and ending; the finding is a complete id. Both
// point to literals, so copies of a case stay valid for the whole run.
struct Case {
    const char* fixture;
    const char* finding;
};

// An id reads as file, row, field and, in brackets, the check, with the parts that do not apply
// left out: a file that is not JSON has no row, and a missing row has no field. The file in the id
// is where the finding is reported; nothing compares it with the file the fixture changes. A new
// fixture needs a line here to be run.
const Case kCases[] = {
    {"item-durable-kind", "res/data/ITEM.json: row evilSword: field durable (kind)"},
    {"item-unknown-field", "res/data/ITEM.json: row evilSword: field durabel (unknown-field)"},
    {"text-language-missing", "res/data/ITEM.json: row evilSword: field name (kind)"},
    {"item-state-key", "res/data/ITEM.json: row hp (state-key)"},
    {"item-goods-type", "res/data/ITEM.json: row evilSword: field type (type)"},
    {"item-chance-range", "res/data/ITEM.json: row meleeHat: field frozenArm (range)"},
    {"item-equip-slot", "res/data/ITEM.json: row meleeHat: field equipType (range)"},
    {"item-bullet-unknown", "res/data/ITEM.json: row moonShot (missing-row)"},
    {"bundle-empty", "res/data/ITEM.json: row AdReward: field require (missing)"},
    {"item-unreached", "res/data/ITEM.json: row moonPearl (unreached)"},
    {"item-unused", "res/data/ITEM.json: row dullPebble (unused)"},
    {"recipe-names-unknown-item", "res/data/ITEM.json: row unobtainium (missing-row)"},
    {"recipe-cycle", "res/data/build/MAKE.json: row knife: field require (cycle)"},
    {"sort-row-unlisted", "res/data/build/MAKE.json: row axe: field sort (sort)"},
    {"sort-listed-twice", "res/data/TRADE.json: row gold: field sort (sort)"},
    {"tab-range", "res/data/build/MAGIC.json: row ghostHat: field type (range)"},
    {"tab-order", "res/data/build/MAKE.json: row arrow: field sort (tab)"},
    {"science-prerequisite-missing", "res/data/build/SCIENCE.json: row makeSpeed_9 (missing-row)"},
    {"science-cycle", "res/data/build/SCIENCE.json: row makeSpeed_2: field science (cycle)"},
    {"science-tab-home", "res/data/build/SCIENCE.json: row cookup_1: field type (tab)"},
    {"science-tab-arms", "res/data/build/SCIENCE.json: row collectDec_1: field type (tab)"},
    {"place-sort-without-row", "res/data/PLACE.json: row atlantis (missing-row)"},
    {"link-unknown-place", "res/data/PLACE.json: row lemuria (missing-row)"},
    {"monster-weight", "res/data/PLACE.json: row town: field night_mst.crow.balancedAmount (range)"},
    {"place-sample-column", "res/data/PLACE.json: row mine: field thingsDesc[3] (wrong-column)"},
    {"place-monster-unknown", "res/data/fight/MST.json: row nightmare (missing-row)"},
    {"event-prerequisite-missing", "res/data/EVENT.json: row nobody (missing-row)"},
    {"event-cycle", "res/data/EVENT.json: row thief: field event (cycle)"},
    {"monster-hp", "res/data/fight/MST.json: row skeleton: field maxHp (range)"},
    {"monster-damage-missing", "res/data/fight/MST.json: row crow: field damage (missing)"},
    {"dungeon-band-missing", "res/data/fight/DUNGEON.json: row 7 (missing-row)"},
    {"dungeon-band-extra", "res/data/fight/DUNGEON.json: row 11 (range)"},
    {"chest-never-yields", "res/data/fight/DUNGEON.json: row 9: field reward (never-yields)"},
    {"band-only-final-boss", "res/data/fight/DUNGEON.json: row 10: field mst (never-yields)"},
    {"achievement-require-missing", "res/data/ACHIEVEMENT.json: row kill9999 (missing-row)"},
    {"gift-count", "res/data/ACHIEVEMENT.json: row gift75: field count (range)"},
    {"gift-sign-taken", "res/data/ACHIEVEMENT.json: row gift75: field sign (duplicate)"},
    {"amount-labels-short", "res/data/const/VALUE.json: row RESOURCE_AMOUNT (length)"},
    {"trader-good-worthless", "res/data/TRADE.json: row winterWater: field give (worth)"},
    {"ui-text-missing", "res/data/const/UI.json: row continue (missing-row)"},
    {"ui-tab-list-length", "res/data/const/UI.json: row cook_table (length)"},
    {"memory-placeholder", "res/data/MEMORY.json: row build (format)"},
    {"format-languages-differ", "res/data/fight/SKILL.json: row melee: field levelDesc (format)"},
    {"building-cycle", "res/data/build/BUILDING.json: row sleepPlace: field building (cycle)"},
    {"chain-fork", "res/data/build/BUILDING_UPDATE.json: row wellUpdate.wellDig_3: field science (range)"},
    {"chain-unlearnable-start",
     "res/data/build/BUILDING_UPDATE.json: row showerUpdate.showerPlace: field science (range)"},
    {"box-unknown-item", "res/data/ITEM.json: row stik (missing-row)"},
    {"state-preset-range", "res/data/init/PLAYER_STATE_INIT.json: row hp: field amount (range)"},
    {"trade-preset-unknown", "res/data/TRADE.json: row nobody (missing-row)"},
    {"guide-next-stage", "res/data/GUIDE.json: row 1.5: field no (range)"},
    {"cook-pair", "res/data/build/COOK.json: row jam: field require (range)"},
    {"crop-amount", "res/data/build/CROP.json: row wheatCrop: field itemAmount (range)"},
    {"trap-chance", "res/data/build/TRAP.json: row meatTrap: field chance (range)"},
    {"event-want-unstackable", "res/data/EVENT.json: row misteryQuest_1: field want (never-met)"},
    {"spot-tool-unstackable", "res/data/PLACE.json: row mine: field resource[3].require (never-met)"},
    {"file-not-json", "res/data/init/TRADE_INIT.json (json)"},
    {"file-wrong-form", "res/data/build/ALCO.json (form)"},
    {"file-missing", "res/data/init/ROBBER_INIT.json (missing-file)"},
};

// The findings of the shipped data, which every fixture's new finding must be beside.
const std::set<std::string>& baseline() {
    // Loading and checking the shipped data is done on the first call and kept, so further cases
    // in the same process reuse it. The static also keeps the returned reference valid.
    static const std::set<std::string> found = ids(checkAll(test::shipped()));
    return found;
}

// One case per fixture, so the cases run side by side.
class EachFault : public testing::TestWithParam<Case> {};

TEST_P(EachFault, IsReportedOnce) {
    const Case& c = GetParam();
    // The whole data set is loaded and every check run, not just the one the fixture aims at. A
    // fault that sets off a second finding elsewhere therefore fails the case.
    Findings findings = checkAll(loadAll(patchedFiles(c.fixture)));
    std::vector<std::string> fresh;
    for (const Finding& finding : findings) {
        // Findings are matched by id and not by message. A fixture whose id is already among the
        // shipped findings would count as old and leave nothing fresh, so each fixture needs a
        // spot the shipped data has no such finding for.
        if (!baseline().count(finding.id())) fresh.push_back(finding.toString() + " [" + finding.id() + "]");
    }
    // Must stop the test when it fails, because front() on an empty vector is undefined. Two
    // entries with the same id also fail here, which is what "once" means.
    ASSERT_EQ(fresh.size(), 1u) << c.fixture << " gave new findings: " << testing::PrintToString(fresh);
    // The square brackets are part of the search, so the id has to match from end to end. Without
    // them an expected id could be found inside a longer one, or in the message.
    EXPECT_NE(fresh.front().find(std::string("[") + c.finding + "]"), std::string::npos)
        << c.fixture << ": " << fresh.front();
}

INSTANTIATE_TEST_SUITE_P(BrokenData, EachFault, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "item-durable-kind" becomes item_durable_kind. The names
                             // must also be unique, so two fixtures may not differ in just a
                             // hyphen and an underscore.
                             std::string name = info.param.fixture;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Checks the wording a person reads, which the cases above only print when they fail. The id ends
// in the name of the check, "(kind)", while this text ends in the explanation, "must be a number".
TEST(BrokenData, FindingsNameFileRowAndField) {
    Findings findings = checkAll(loadAll(patchedFiles("item-durable-kind")));
    // Takes the first finding of this check without setting the baseline aside, so it relies on
    // the shipped data having no "kind" finding ahead of it.
    auto found =
        std::find_if(findings.begin(), findings.end(), [](const Finding& f) { return f.check == "kind"; });
    // Asserted because the end iterator must not be dereferenced in the next line.
    ASSERT_NE(found, findings.end());
    EXPECT_EQ(found->toString(), "res/data/ITEM.json: row evilSword: field durable: must be a number");
}

}  // namespace
}  // namespace staticData
