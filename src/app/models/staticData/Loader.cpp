/*
 * Fills the Registry from the design files and collects faults as findings instead of stopping at
 * the first. A static list pairs each registry file with its form and a parse function; loadAll
 * walks it, and loadTable reads the JSON, unwraps the form and hands the table part on. Below
 * that, readRows and its list-shaped siblings build a RowReader per entry, parse it and keep what
 * passed. One Findings list is shared by pointer through every Place, so it must outlive the load.
 * The registry is linked after its tables are filled, and the interface texts are loaded
 * separately into a UiTable.
 */
#include "app/models/staticData/Loader.h"

#include <functional>

namespace staticData {

namespace {

using Parse = std::function<void(const Json& table, const Place& at, Registry& out)>;

// Pairs a file's description with the function that moves its contents into the registry. Since
// the signature is the same for all tables, loadTable needs to know the form but not the row type.
struct TableReader {
    TableFile file;
    Parse parse;  // reads the table part of the file (the first element of the ordered forms)
};

// Shared loop for tables keyed by name. The outer reader carries the table's place, each inner one
// a place with the row key. A row that fails its checks is left out while the others are still
// added, so one bad row does not cost the whole table.
template <class Row, class Fn>
void readRows(const Json& table, const Place& at, Table<Row>& out, Fn parse) {
    RowReader rows(table, at);
    for (const std::string& key : rows.keys()) {
        RowReader in(*rows.take(key), Place{at.out, at.file, key});
        Row row = parse(in);
        // Must follow the parse function, which takes the known columns; what is left over can
        // then be recognised as unknown.
        in.finish();
        if (in.ok()) out.add(key, std::move(row));
    }
}

// A list-shaped table: `each` gets every element with its 1-based position.
template <class Fn>
void readList(const Json& table, const Place& at, Fn each) {
    if (!table.is_array()) {
        at.report("", "form", "must be a list");
        return;
    }
    // Positions start at 1 for findings, so table[0] is passed on as entry 1.
    for (std::size_t i = 0; i < table.size(); ++i) each(table[i], i + 1);
}

// Reads two nested levels, chain and then level, and names a level's findings "chain.level". A
// faulty level is skipped while its neighbours stay: if the second of three fails, the chain is
// added with the first and third.
void readUpgradeChains(const Json& table, const Place& at, Registry& out) {
    RowReader chains(table, at);
    for (const std::string& chainKey : chains.keys()) {
        Place chainAt{at.out, at.file, chainKey};
        RowReader levels(*chains.take(chainKey), chainAt);
        UpgradeChain chain;
        for (const std::string& levelKey : levels.keys()) {
            RowReader in(*levels.take(levelKey), Place{at.out, at.file, chainKey + "." + levelKey});
            UpgradeLevel level = parseUpgradeLevel(in);
            in.finish();
            if (in.ok()) chain.add(levelKey, std::move(level));
        }
        // This test concerns the chain's own reader; faults inside a level were dealt with by that
        // level's reader above.
        if (levels.ok()) out.buildingUpdate.add(chainKey, std::move(chain));
    }
}

void readCook(const Json& table, const Place& at, Registry& out) {
    readList(table, at, [&](const Json& entry, std::size_t n) {
        // Recipes are named by their dish in findings; the position stands in when it is missing.
        std::string label = std::string("#").append(std::to_string(n));
        // The checks run in this order because operator[] on a const JSON value needs an object
        // that holds the key, and get needs a string. The label is chosen before parsing so that
        // findings from the parse already carry it.
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
            label = entry["name"].get<std::string>();
        }
        RowReader in(entry, Place{at.out, at.file, label});
        CookRow row = parseCookRow(in);
        in.finish();
        if (in.ok()) out.cook.push_back(std::move(row));
    });
}

// Reads a list of stages, each a list of steps. Findings use 1-based file positions, so the first
// step of the second stage is row "2.1".
void readGuide(const Json& table, const Place& at, Registry& out) {
    readList(table, at, [&](const Json& stage, std::size_t s) {
        GuideStage steps;
        Place stageAt{at.out, at.file, std::to_string(s)};
        if (!stage.is_array()) {
            stageAt.report("", "form", "a stage must be a list of steps");
        } else {
            for (std::size_t k = 0; k < stage.size(); ++k) {
                RowReader in(stage[k],
                             Place{at.out, at.file, std::to_string(s) + "." + std::to_string(k + 1)});
                GuideStep step = parseGuideStep(in);
                in.finish();
                // A faulty step is dropped and later ones move up, so an index into the stored
                // steps can differ from the number in a finding.
                if (in.ok()) steps.push_back(std::move(step));
            }
        }
        // Runs for a malformed stage too, adding an empty step list, so stage numbers keep
        // matching the file: if stage 2 is not a list, guide[1] is empty and stage 3 is still
        // guide[2].
        out.guide.push_back(std::move(steps));
    });
}

// Rows here are bare texts rather than objects, so readText handles the value directly with an
// empty field name, and the finding names just the row.
void readTexts(const Json& table, const Place& at, Table<lang::LangText>& out) {
    RowReader rows(table, at);
    for (const std::string& key : rows.keys()) {
        if (auto text = readText(*rows.take(key), Place{at.out, at.file, key}, "")) out.add(key, *text);
    }
}

// Handles the third part of the PLACE file. A link without a usable result is skipped, and "link
// 1" in a finding means links[0].
void readLinks(const Json& links, const Place& at, Registry& out) {
    if (!links.is_array()) {
        at.report("links", "form", "must be a list of links {key, time}");
        return;
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        RowReader in(links[i], Place{at.out, at.file, "link " + std::to_string(i + 1)});
        auto link = parsePlaceLink(in);
        in.finish();
        if (link) out.placeLink.push_back(std::move(*link));
    }
}

const std::vector<TableReader>& readers() {
    using F = FileForm;
    // Built once on first use and kept for the whole run, so references to it stay valid. The
    // order here is the order of loading, and therefore of the findings and of tableFiles().
    static const std::vector<TableReader> all = {
        {{"BUILDING_INIT", "data/init/BUILDING_INIT.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) {
             readRows(t, at, r.init.buildings, parseBuildingPreset);
         }},
        {{"PLAYER_STATE_INIT", "data/init/PLAYER_STATE_INIT.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) {
             readRows(t, at, r.init.states, parseStatePreset);
         }},
        {{"BOX_INIT", "data/init/BOX_INIT.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.init.boxes, parseBoxPreset); }},
        {{"TRADE_INIT", "data/init/TRADE_INIT.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) {
             readList(t, at, [&](const Json& entry, std::size_t n) {
                 RowReader in(entry, Place{at.out, at.file, std::string("#").append(std::to_string(n))});
                 TradeOfferPreset offer = parseTradeOfferPreset(in);
                 in.finish();
                 if (in.ok()) r.init.trades.push_back(std::move(offer));
             });
         }},
        {{"ROBBER_INIT", "data/init/ROBBER_INIT.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) {
             // This file is a single record, not a table of rows, so one reader covers it with an
             // empty row key, and the result is stored without asking ok().
             RowReader in(t, at);
             r.init.robber = parseRobberPreset(in);
             in.finish();
         }},
        {{"BUILDING_UPDATE", "data/build/BUILDING_UPDATE.json", F::Plain}, readUpgradeChains},
        {{"COOK", "data/build/COOK.json", F::Plain}, readCook},
        {{"STATE", "data/const/STATE.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.state, parseStateRow); }},
        {{"TEMP", "data/const/TEMP.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.temp, parseTempRow); }},
        {{"TYPE", "data/const/TYPE.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.type, parseTypeRow); }},
        {{"VALUE", "data/const/VALUE.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { r.value = parseValueTable(t, at); }},
        {{"TIPS", "data/const/TIPS.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) {
             readList(t, at, [&](const Json& entry, std::size_t n) {
                 // A tip that cannot be read is skipped but still counted: with the second of
                 // three faulty, the finding says row "2" and tips holds two entries.
                 if (auto tip = readText(entry, Place{at.out, at.file, std::to_string(n)}, ""))
                     r.tips.push_back(*tip);
             });
         }},
        {{"ITEM", "data/ITEM.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.item, parseItemRow); }},
        {{"EVENT", "data/EVENT.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.event, parseEventRow); }},
        {{"MEMORY", "data/MEMORY.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readTexts(t, at, r.memory); }},
        {{"GUIDE", "data/GUIDE.json", F::Plain}, readGuide},
        {{"MST", "data/fight/MST.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.mst, parseMstRow); }},
        {{"DUNGEON", "data/fight/DUNGEON.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.dungeon, parseDungeonBand); }},
        {{"PREFIX", "data/fight/PREFIX.json", F::Plain},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.prefix, parsePrefixRow); }},
        {{"BUILDING", "data/build/BUILDING.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.building, parseBuildingRow); }},
        {{"MAKE", "data/build/MAKE.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.make, parseRecipeRow); }},
        {{"ALCHEMY", "data/build/ALCHEMY.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.alchemy, parseRecipeRow); }},
        {{"MAGIC", "data/build/MAGIC.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.magic, parseRecipeRow); }},
        {{"SCIENCE", "data/build/SCIENCE.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.science, parseScienceRow); }},
        {{"ALCO", "data/build/ALCO.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.alco, parseProduceRow); }},
        {{"CROP", "data/build/CROP.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.crop, parseProduceRow); }},
        {{"TRAP", "data/build/TRAP.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.trap, parseTrapRow); }},
        {{"TRADE", "data/TRADE.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.trade, parseTradeRow); }},
        {{"SKILL", "data/fight/SKILL.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.skill, parseSkillRow); }},
        {{"ACHIEVEMENT", "data/ACHIEVEMENT.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) {
             readRows(t, at, r.achievement, parseAchievementRow);
         }},
        {{"PROFESSION", "data/const/PROFESSION.json", F::Ordered},
         [](const Json& t, const Place& at, Registry& r) {
             readRows(t, at, r.profession, parseProfessionRow);
         }},
        {{"PLACE", "data/PLACE.json", F::Places},
         [](const Json& t, const Place& at, Registry& r) { readRows(t, at, r.place, parsePlaceRow); }},
    };
    return all;
}

// The file's value, or nothing (reported) when it cannot be read or is not JSON.
std::optional<Json> readJson(const FileSource& files, std::string_view path, const Place& at) {
    std::optional<std::string> text = files.read(std::string(path));
    if (!text) {
        at.report("", "missing-file", "cannot be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> value = engine::json::parse(*text, &error);
    if (!value) at.report("", "json", "is not valid JSON: " + error);
    return value;
}

// Loads one table in steps that each may end it early: read, check the form, parse. A failure is
// recorded in the findings and leaves the other tables unaffected.
void loadTable(const TableReader& reader, const FileSource& files, Registry& out, Findings& findings) {
    Place at{&findings, fileLabel(reader.file.path), ""};
    std::optional<Json> value = readJson(files, reader.file.path, at);
    if (!value) return;
    if (reader.file.form == FileForm::Plain) {
        reader.parse(*value, at, out);
        return;
    }
    // The element count must match exactly: an Ordered file with three elements is reported and
    // none of it is parsed.
    std::size_t parts = reader.file.form == FileForm::Places ? 3 : 2;
    if (!value->is_array() || value->size() != parts) {
        at.report("", "form",
                  parts == 3 ? "must be [table, sort list, link list]" : "must be [table, sort list]");
        return;
    }
    reader.parse((*value)[0], at, out);
    // The sort list is stored under the table's name as written. It is not compared with the rows
    // here, so it can still name a row that was dropped above; a faulty sort list in turn does not
    // undo the parsed table.
    if (auto sort = readStrings((*value)[1], at, "sort"))
        out.sort[std::string(reader.file.name)] = std::move(*sort);
    if (parts == 3) readLinks((*value)[2], at, out);
}

}  // namespace

const std::vector<TableFile>& tableFiles() {
    static const std::vector<TableFile> files = [] {
        std::vector<TableFile> list;
        for (const TableReader& reader : readers()) list.push_back(reader.file);
        // The interface texts have no entry in readers(), because they go into a UiTable and not
        // the Registry, so they are appended by hand.
        list.push_back(TableFile{"UI", kUiFile, FileForm::Plain});
        return list;
    }();
    return files;
}

std::shared_ptr<const UiTable> loadUi(const FileSource& files, Findings& findings) {
    Place at{&findings, fileLabel(kUiFile), ""};
    std::optional<Json> value = readJson(files, kUiFile, at);
    // Null tells the caller that loading failed, with the reason already in the findings; an empty
    // JSON object gives an empty table instead.
    if (!value) return nullptr;
    if (!value->is_object()) {
        at.report("", "form", "must be a map of key to text");
        return nullptr;
    }
    return std::make_shared<const UiTable>(parseUiTable(*value, at));
}

LoadResult loadAll(const FileSource& files) {
    LoadResult result;
    auto registry = std::make_shared<Registry>();
    for (const TableReader& reader : readers()) loadTable(reader, files, *registry, result.findings);
    // Linking derives lookups from the tables, so it has to come after the loop. It runs even when
    // some files failed, and so has to cope with empty tables.
    registry->link();
    // From here on the registry is shared as const, so changes must be made before this line.
    result.registry = std::move(registry);
    result.ui = loadUi(files, result.findings);
    // Replaces a failed load with an empty table to keep the promise that ui is never null.
    if (!result.ui) result.ui = std::make_shared<const UiTable>();
    return result;
}

}  // namespace staticData
