// Checks of the text and tuning tables: interface texts (UI), the grouped
// values (VALUE), the hints (TIPS) and the hero's tables (STATE, TEMP,
// PROFESSION). Lists that rules index must have their full length.

#include <algorithm>
#include <initializer_list>
#include <set>

#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/TextFormat.h"
#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

// Lengths that checkList demands exactly: a longer list is a finding just as a shorter one is.
// kTabs applies to the caption lists in ruleKeys::uiTabLists, the two label counts to
// RESOURCE_AMOUNT and RESOURCE_CIRCLE.
constexpr std::size_t kTabs = 4;
constexpr std::size_t kAmountLabels = 7;
constexpr std::size_t kCircleLabels = 8;
// Entry counts of WELL_GET_PER_LEVEL and MAPUP_PER_LEVEL, compared in checkNumbers.
constexpr std::size_t kWellLevels = 7;
constexpr std::size_t kRouteLevels = 4;

// A text that rules fill as a format with the given placeholders, in every language.
void formatIs(Checker& check, const lang::LangText* text, std::string_view signature, const At& at) {
    // A null text passes, so callers can hand over a lookup's result untested; absence is reported
    // by the checks of required keys. Only the en text is read here, and the signature must match
    // as a whole, order included.
    if (text && placeholderSignature(text->en) != signature) {
        check.report(at, "format", "must hold the placeholders \"" + std::string(signature) + "\"");
    }
}

// A text filled by number, which may leave out arguments but never use more than it is given.
void formatWithin(Checker& check, const lang::LangText& text, std::initializer_list<std::string_view> allowed,
                  const At& at) {
    // Like formatIs this reads only en, but it accepts any one of several signatures. An empty
    // string among them admits a text without placeholders.
    std::string signature = placeholderSignature(text.en);
    for (std::string_view good : allowed) {
        if (signature == good) return;
    }
    check.report(at, "format", "holds placeholders \"" + signature + "\" that its arguments do not fill");
}

// A list per language: `length` entries each (when 0: at least one, as many as in en); one finding per list.
void checkList(Checker& check, const std::optional<lang::LangTextList>& list, std::size_t length,
               const At& at) {
    // Without this return the loop below would dereference an unset list.
    if (!check.require(list, at)) return;
    std::string wrong;
    // Collects the languages that are off into one string, so a list wrong in several of them
    // still gives a single finding.
    for (std::string_view lang : lang::kLanguages) {
        std::size_t size = list->get(lang).size();
        // With a fixed length en is tested like the rest. With 0, en sets the measure: if it has 5
        // entries and another language 4, only the 4 is named; if en is empty, the test on size
        // fails for every language.
        bool good = length ? size == length : size > 0 && size == list->en.size();
        if (!good) wrong += (wrong.empty() ? "" : ", ") + std::to_string(size) + " in " + std::string(lang);
    }
    if (wrong.empty()) return;
    std::string want = length ? std::to_string(length) + " entries in each language"
                              : "at least one entry, as many in each language";
    check.report(at, "length", "has " + wrong + "; needs " + want);
}

// `at` names the table and group and leaves its last part empty; each text's key is filled in
// there. Required keys are only looked up, while the text rules run over all rows, so extra rows
// are held to them too.
void checkTextTable(Checker& check, const Table<lang::LangText>& texts, ruleKeys::Keys required,
                    const At& at) {
    for (std::string_view key : required) {
        if (!texts.contains(key)) check.report({at.table, at.row, key}, "missing", "is required");
    }
    for (const auto& [key, text] : texts) {
        check.requireText(text, {at.table, at.row, key});
        check.sameFormat(text, {at.table, at.row, key});
    }
}

// Reads check.ui(), a table of its own beside the registry the other checks take from
// check.data(). Missing keys come first, then the form of the texts that exist, then the lists.
void checkUi(Checker& check) {
    const UiTable& ui = check.ui();
    for (std::string_view key : ruleKeys::uiTexts()) {
        if (!ui.texts.contains(key))
            check.report({"UI", key, ""}, "missing-row", "the interface reads this text");
    }
    for (const auto& [key, text] : ui.texts) {
        check.requireText(text, {"UI", key, ""});
        check.sameFormat(text, {"UI", key, ""});
    }
    // ui.text gives a pointer, and formatIs passes over a null one, so an absent text yields no
    // format finding.
    formatIs(check, ui.text("unlockChar2"), "%s", {"UI", "unlockChar2", ""});
    formatIs(check, ui.text("spendtime"), "%s", {"UI", "spendtime", ""});
    formatIs(check, ui.text("floor"), "%d", {"UI", "floor", ""});
    // The journal splits a diary header into day, hour and season words at its blanks.
    for (std::string_view key : {"dayDesc", "hourDesc", "spring", "summer", "autumn", "winter"}) {
        const lang::LangText* word = ui.text(key);
        if (!word) continue;
        for (std::string_view lang : lang::kLanguages) {
            if (word->get(lang).find(' ') != std::string::npos) {
                check.report({"UI", key, ""}, "text", "must hold no blank: it is one word of a diary header");
                // Leaves the language loop, so a word with a blank in several languages is
                // reported once.
                break;
            }
        }
    }
    // Absence is settled here, at the pointer. Passing *list then builds a temporary optional that
    // always has a value, so the require inside checkList cannot fail for these lists.
    auto needList = [&](std::string_view key, std::size_t length, std::string_view what) {
        const lang::LangTextList* list = ui.list(key);
        if (!list) {
            check.report({"UI", key, ""}, "missing-row", "the interface reads this " + std::string(what));
            return;
        }
        checkList(check, *list, length, {"UI", key, ""});
    };
    // uiTabLists only picks the lists that need exactly four captions; the loop runs over uiLists,
    // so a tabbed list must be named in both to be checked. The others pass 0 and need only as
    // many entries as en.
    const ruleKeys::Keys tabs = ruleKeys::uiTabLists();
    for (std::string_view key : ruleKeys::uiLists()) {
        bool tabbed = std::find(tabs.begin(), tabs.end(), key) != tabs.end();
        needList(key, tabbed ? kTabs : 0, "caption list");
    }
    for (std::string_view key : ruleKeys::uiLineLists()) needList(key, 0, "list of lines");
}

void checkDayParts(Checker& check, const ValueTable& value) {
    // Gathers only the parts that have both ends, for the coverage test after the loop.
    std::vector<std::pair<double, double>> windows;
    for (std::string_view key : ruleKeys::dayParts()) {
        const DayPart* part = value.time.find(key);
        std::string row = "TIME";
        if (!part) {
            check.report({"VALUE", row, key}, "missing", "is required");
            continue;
        }
        // Fields are reported with the part's key in front, as in key + ".from", because all the
        // parts share the TIME row.
        std::string at = std::string(key) + ".";
        check.require(part->from, {"VALUE", row, at + "from"});
        check.require(part->to, {"VALUE", row, at + "to"});
        check.requireText(part->name, {"VALUE", row, at + "name"});
        // The two rates are checked as chances, while runawayBuff has only a floor of 0 and no
        // ceiling.
        if (check.require(part->rateInMap, {"VALUE", row, at + "rateInMap"}))
            check.chance(part->rateInMap, {"VALUE", row, at + "rateInMap"});
        if (check.require(part->rateInCity, {"VALUE", row, at + "rateInCity"}))
            check.chance(part->rateInCity, {"VALUE", row, at + "rateInCity"});
        if (check.require(part->runawayBuff, {"VALUE", row, at + "runawayBuff"}))
            check.atLeast(part->runawayBuff, 0, {"VALUE", row, at + "runawayBuff"});
        check.require(part->mapColor, {"VALUE", row, at + "mapColor"});
        check.require(part->pic, {"VALUE", row, at + "pic"});
        check.requireText(part->desc, {"VALUE", row, at + "desc"});
        check.requireText(part->desc1, {"VALUE", row, at + "desc1"});
        check.requireText(part->desc2, {"VALUE", row, at + "desc2"});
        if (part->from && part->to) windows.emplace_back(*part->from, *part->to);
    }
    // With a part missing or an end unset, the day could not be covered anyway, and that gap is
    // already reported, so coverage is judged only when every window is known.
    if (windows.size() != ruleKeys::dayParts().size()) return;
    // The three windows [from, to) cover the day once.
    std::sort(windows.begin(), windows.end());
    // `hour` is where the previous window ended. [0,8), [8,20), [20,24) passes; with [9,20) in the
    // middle, 9 differs from 8 and the test fails.
    double hour = 0;
    bool covers = true;
    for (const auto& [from, to] : windows) {
        // The shared boundary must be the same number in both parts, which rules out gaps and
        // overlaps alike. Since to must exceed from, a window that runs past midnight, such as
        // [20,8), fails; it cannot be written as one part.
        covers = covers && from == hour && to > from;
        hour = to;
    }
    if (!covers || hour != 24)
        check.report({"VALUE", "TIME", ""}, "range", "the parts of the day must cover hours 0 to 24 once");
}

// desc and action are asked of every room. battle and trap have further columns, chosen by the
// room's key, so a renamed key would drop those checks without a finding.
void checkRooms(Checker& check, const ValueTable& value) {
    for (std::string_view key : ruleKeys::dungeonRooms()) {
        const DungeonRoomText* room = value.dungeonRoom.find(key);
        if (!room) {
            check.report({"VALUE", "DUNGEON_ROOM", key}, "missing", "is required");
            continue;
        }
        std::string at = std::string(key) + ".";
        check.requireText(room->desc, {"VALUE", "DUNGEON_ROOM", at + "desc"});
        check.requireText(room->action, {"VALUE", "DUNGEON_ROOM", at + "action"});
        if (key == "battle") check.requireText(room->desc2, {"VALUE", "DUNGEON_ROOM", at + "desc2"});
        if (key == "trap") {
            check.requireText(room->trap, {"VALUE", "DUNGEON_ROOM", at + "trap"});
            // The trap line must hold %s1, while desc just below may do without it.
            if (room->trap) formatIs(check, &*room->trap, "%s1", {"VALUE", "DUNGEON_ROOM", at + "trap"});
            // The trap's text may name the item it shows, as %s1.
            if (room->desc)
                formatWithin(check, *room->desc, {"", "%s1"}, {"VALUE", "DUNGEON_ROOM", at + "desc"});
            // A missing loot list and an empty one are separate findings; the item and amount
            // checks run only when the list is there.
            if (check.require(room->get, {"VALUE", "DUNGEON_ROOM", at + "get"})) {
                if (room->get->empty())
                    check.report({"VALUE", "DUNGEON_ROOM", at + "get"}, "missing",
                                 "a trap must hold some loot");
                check.needItems(*room->get, {"VALUE", "DUNGEON_ROOM", at + "get"});
                for (const Amount& entry : *room->get)
                    check.positive(entry.amount, {"VALUE", "DUNGEON_ROOM", at + "get." + entry.key});
            }
        }
    }
    // A single text kept outside the room table, so the loop above does not reach it.
    check.requireText(value.dungeonInit, {"VALUE", "DUNGEON_ROOM", "init"});
}

// Each block runs only if its group is present. An absent group is reported once by checkValue,
// and without these guards all its fields would be reported as well.
void checkNumbers(Checker& check, const ValueTable& value) {
    // Entries are checked even when the length is wrong, so a list can give both kinds of finding.
    // A MAPUP_PER_LEVEL of three entries reads "has 3 entries, needs 4".
    auto lengthIs = [&](const std::vector<double>& list, std::size_t length, std::string_view field) {
        if (list.size() != length) {
            check.report({"VALUE", "SCIENCE", field}, "length",
                         "has " + std::to_string(list.size()) + " entries, needs " + std::to_string(length));
        }
        for (double entry : list) check.positive(entry, {"VALUE", "SCIENCE", field});
    };
    if (value.groups.count("SCIENCE")) {
        lengthIs(value.wellGetPerLevel, kWellLevels, "WELL_GET_PER_LEVEL");
        lengthIs(value.mapupPerLevel, kRouteLevels, "MAPUP_PER_LEVEL");
    }
    if (value.groups.count("PLAYER")) {
        const PlayerValues& player = value.player;
        // This cost may name states as well as items, unlike the one of SLEEP_VIEW_REQUIRE below,
        // which is checked against items alone.
        if (check.require(player.collectRequire, {"VALUE", "PLAYER", "collect_require"})) {
            check.needItemsOrStates(*player.collectRequire, {"VALUE", "PLAYER", "collect_require"});
        }
        // One loop for three numbers with the same rule: each must be set, and 0 is accepted.
        for (auto [field, number] : {std::pair{"collect_timeNeed", player.collectTimeNeed},
                                     std::pair{"hp_dec_by_ps", player.hpDecByPs},
                                     std::pair{"san_dec_per_hour", player.sanDecPerHour}}) {
            if (check.require(number, {"VALUE", "PLAYER", field}))
                check.atLeast(number, 0, {"VALUE", "PLAYER", field});
        }
    }
    if (value.groups.count("STOLE")) {
        // stole and chance are checked as chances. day must be above 0, while the two increases
        // may be 0.
        const StoleValues& stole = value.stole;
        if (check.require(stole.stole, {"VALUE", "STOLE", "stole"}))
            check.chance(stole.stole, {"VALUE", "STOLE", "stole"});
        if (check.require(stole.day, {"VALUE", "STOLE", "day"}))
            check.positive(stole.day, {"VALUE", "STOLE", "day"});
        if (check.require(stole.chance, {"VALUE", "STOLE", "chance"}))
            check.chance(stole.chance, {"VALUE", "STOLE", "chance"});
        if (check.require(stole.hpinc, {"VALUE", "STOLE", "hpinc"}))
            check.atLeast(stole.hpinc, 0, {"VALUE", "STOLE", "hpinc"});
        if (check.require(stole.dmginc, {"VALUE", "STOLE", "dmginc"}))
            check.atLeast(stole.dmginc, 0, {"VALUE", "STOLE", "dmginc"});
    }
    // The group test stands first, so require is not even called when the FIGHT group is absent.
    if (value.groups.count("FIGHT") && check.require(value.fightTimeNeed, {"VALUE", "FIGHT", "timeNeed"})) {
        check.atLeast(value.fightTimeNeed, 0, {"VALUE", "FIGHT", "timeNeed"});
    }
    // Must be above 0, where the fight's timeNeed may be 0.
    if (value.groups.count("COOK_REQUIRE") &&
        check.require(value.cookTimeNeed, {"VALUE", "COOK_REQUIRE", "timeNeed"})) {
        check.positive(value.cookTimeNeed, {"VALUE", "COOK_REQUIRE", "timeNeed"});
    }
    if (value.groups.count("SLEEP_VIEW_REQUIRE")) {
        const SleepViewValues& sleep = value.sleepView;
        if (check.require(sleep.science, {"VALUE", "SLEEP_VIEW_REQUIRE", "science"})) {
            check.need(Target::Learnable, *sleep.science, {"VALUE", "SLEEP_VIEW_REQUIRE", "science"});
        }
        // What is spent and what is gained differ in kind: require is checked against items,
        // canGet against states.
        if (check.require(sleep.require, {"VALUE", "SLEEP_VIEW_REQUIRE", "require"})) {
            check.needItems(*sleep.require, {"VALUE", "SLEEP_VIEW_REQUIRE", "require"});
        }
        if (check.require(sleep.canGet, {"VALUE", "SLEEP_VIEW_REQUIRE", "canGet"})) {
            check.needStates(*sleep.canGet, {"VALUE", "SLEEP_VIEW_REQUIRE", "canGet"});
        }
        // Only its presence is checked; no range is set for the temperature, so a negative value
        // is no finding.
        check.require(sleep.propsTemp, {"VALUE", "SLEEP_VIEW_REQUIRE", "props.temp"});
    }
}

// Covers the groups made of texts, as checkNumbers covers those made of numbers. FIGHT is split
// between the two: its lines are checked here and its timeNeed there.
void checkGroupTexts(Checker& check, const ValueTable& value) {
    auto has = [&](std::string_view group) { return value.groups.count(group) > 0; };
    // A text of a group; `format` names the placeholders the rules fill it with, when they do.
    auto text = [&](std::string_view group, std::string_view field,
                    const std::optional<lang::LangText>& entry, std::string_view format = {}) {
        // An absent group ends the check quietly, since checkValue reports it. The calls further
        // down therefore need no has() test around them.
        if (!has(group)) return;
        check.requireText(entry, {"VALUE", group, field});
        if (entry) check.sameFormat(*entry, {"VALUE", group, field});
        // An empty `format` means that no signature is asked for, not that the text must be free
        // of placeholders.
        if (entry && !format.empty()) formatIs(check, &*entry, format, {"VALUE", group, field});
    };
    // The ids are fixed by the rules, so the table must repeat them exactly. An absent key and a
    // wrong number share one finding, which states the id expected.
    if (has("NOTICE")) {
        for (const ruleKeys::KeyNumber& notice : ruleKeys::notices()) {
            const double* id = value.notice.find(notice.key);
            if (!id || *id != notice.number) {
                check.report({"VALUE", "NOTICE", notice.key}, "range",
                             "must be the template id " + std::to_string(notice.number));
            }
        }
    }
    // Each list must be equally long in all languages, but the two are checked apart, so there may
    // be more first names than last names.
    if (has("LANGNAME")) {
        checkList(check, value.firstName, 0, {"VALUE", "LANGNAME", "FirstName"});
        checkList(check, value.lastName, 0, {"VALUE", "LANGNAME", "LastName"});
    }
    if (has("TIME")) checkDayParts(check, value);
    if (has("season")) checkTextTable(check, value.season, ruleKeys::seasonTexts(), {"VALUE", "season", ""});
    if (has("FIGHT")) {
        checkTextTable(check, value.fightText, ruleKeys::fightTexts(), {"VALUE", "FIGHT", ""});
        // The fight lines are filled with two arguments at most, by number.
        for (const auto& [key, line] : value.fightText)
            formatWithin(check, line, {"", "%s1", "%s2", "%s1,%s2"}, {"VALUE", "FIGHT", key});
    }
    if (has("MESSAGE")) {
        checkTextTable(check, value.message, ruleKeys::messages(), {"VALUE", "MESSAGE", ""});
        // find gives a null for an absent message, which formatIs passes over.
        formatIs(check, value.message.find("achievedone"), "%s", {"VALUE", "MESSAGE", "achievedone"});
        formatIs(check, value.message.find("needtool"), "%s", {"VALUE", "MESSAGE", "needtool"});
    }
    if (has("WAIT_KEY"))
        checkTextTable(check, value.waitKey, ruleKeys::waitKeys(), {"VALUE", "WAIT_KEY", ""});
    // Group names are matched letter by letter, so this spelling must stay the same here and in
    // kGroups.
    if (has("DEADTH_REASON"))
        checkTextTable(check, value.deathReason, ruleKeys::deathReasons(), {"VALUE", "DEADTH_REASON", ""});
    if (has("DUNGEON_ROOM")) checkRooms(check, value);
    // In the calls from here on, the last argument is the signature the rules fill, and calls
    // without one ask for no format. A dotted field such as "btnName.shower" names a nested entry.
    text("TRADEINFO", "empty", value.tradeInfo.empty, "%s");
    text("TRADEINFO", "notEnough", value.tradeInfo.notEnough);
    text("TRADEINFO", "enough", value.tradeInfo.enough, "%d,%s");
    text("TRADEINFO", "more", value.tradeInfo.more, "%d,%s");
    text("TOILETVIEW_INFO", "btnName.shit", value.toiletView.btnShit);
    text("TOILETVIEW_INFO", "btnName.shower", value.toiletView.btnShower);
    text("TOILETVIEW_INFO", "cooldown", value.toiletView.cooldown, "%d");
    text("WELL_INFO", "well_in_winter", value.wellInWinter);
    // A string comes first and a number second, the reverse of the trade lines; a text with the
    // two swapped does not match.
    text("SHOP", "format_get_products", value.shop.formatGetProducts, "%s,%d");
    text("SHOP", "get_reward", value.shop.getReward);
    text("SHOP", "ready_ads", value.shop.readyAds);
    // Exact lengths, unlike the name lists above, which pass 0.
    if (has("RESOURCE_AMOUNT"))
        checkList(check, value.resourceAmount, kAmountLabels, {"VALUE", "RESOURCE_AMOUNT", ""});
    if (has("RESOURCE_CIRCLE"))
        checkList(check, value.resourceCircle, kCircleLabels, {"VALUE", "RESOURCE_CIRCLE", ""});
}

// Reports absent groups first; the two checks after it rely on that and skip such groups in
// silence.
void checkValue(Checker& check) {
    const ValueTable& value = check.data().value;
    // A group that checkNumbers or checkGroupTexts reads must be listed here too, or its absence
    // would go unnoticed.
    static constexpr std::string_view kGroups[] = {
        "NOTICE",
        "LANGNAME",
        "TIME",
        "SCIENCE",
        "season",
        "PLAYER",
        "STOLE",
        "FIGHT",
        "MESSAGE",
        "WAIT_KEY",
        "DEADTH_REASON",
        "DUNGEON_ROOM",
        "COOK_REQUIRE",
        "SLEEP_VIEW_REQUIRE",
        "TRADEINFO",
        "TOILETVIEW_INFO",
        "WELL_INFO",
        "RESOURCE_AMOUNT",
        "RESOURCE_CIRCLE",
        "SHOP",
    };
    for (std::string_view group : kGroups) {
        if (!value.groups.count(group))
            check.report({"VALUE", group, ""}, "missing-row", "the rules read this group");
    }
    checkNumbers(check, value);
    checkGroupTexts(check, value);
}

void checkPlayerTables(Checker& check) {
    const Registry& data = check.data();
    auto states = ruleKeys::states();
    // Every row the rules read must exist, but a picture is demanded only of keys that are also in
    // ruleKeys::states().
    for (std::string_view key : ruleKeys::stateRows()) {
        const StateRow* row = data.state.find(key);
        if (!row) {
            check.report({"STATE", key, ""}, "missing-row", "the rules read this row");
            continue;
        }
        if (std::find(states.begin(), states.end(), key) != states.end())
            check.require(row->pic, {"STATE", key, "pic"});
    }
    // Runs over the whole table, so rows the rules do not name need their texts too.
    for (const auto& [key, row] : data.state) {
        check.requireText(row.name, {"STATE", key, "name"});
        check.requireText(row.desc, {"STATE", key, "desc"});
    }
    for (std::string_view key : ruleKeys::tempBands()) {
        if (!data.temp.contains(key))
            check.report({"TEMP", key, ""}, "missing-row", "the rules read this band");
    }
    for (const auto& [key, row] : data.temp) {
        check.requireText(row.name, {"TEMP", key, "name"});
        check.requireText(row.desc, {"TEMP", key, "desc"});
        // A band's require may name states only, and an amount of 0 is accepted.
        check.needStates(row.require, {"TEMP", key, "require"});
        for (const Amount& entry : row.require)
            check.atLeast(entry.amount, 0, {"TEMP", key, "require." + entry.key});
    }
    // The effect keys a profession may use. A new factor must be added here, or each row that uses
    // it is reported. The set is static, so it is built once.
    static const std::set<std::string_view> kFactors = {"damage", "hp", "eat", "run", "injury", "ps"};
    // The last argument names the table to search, since Target::Row by itself does not say which
    // one.
    for (std::string_view key : ruleKeys::professions())
        check.need(Target::Row, key, {"rules", "", ""}, "PROFESSION");
    for (const auto& [key, row] : data.profession) {
        check.requireText(row.name, {"PROFESSION", key, "name"});
        check.requireText(row.desc, {"PROFESSION", key, "desc"});
        for (const Amount& factor : row.effect) {
            if (!kFactors.count(factor.key))
                check.report({"PROFESSION", key, "effect." + factor.key}, "range",
                             "is not a factor of the rules");
        }
        if (row.requireAchievement) {
            check.need(Target::Achievement, *row.requireAchievement,
                       {"PROFESSION", key, "require.achievement"});
        }
    }
    // No exception is passed, so each listed profession needs a row and each row a place on the
    // list.
    checkSortList(check, "PROFESSION", keysOf(data.profession));
}

}  // namespace

void checkTexts(Checker& check) {
    checkUi(check);
    checkValue(check);
    const auto& tips = check.data().tips;
    if (tips.empty()) check.report({"TIPS", "", ""}, "missing", "leaving home draws one of the hints");
    // Hints have no keys, so a finding names them by position from 1: tips[0] is reported as row
    // "1".
    for (std::size_t i = 0; i < tips.size(); ++i)
        check.requireText(tips[i], {"TIPS", std::to_string(i + 1), ""});
    checkPlayerTables(check);
}

}  // namespace staticData
