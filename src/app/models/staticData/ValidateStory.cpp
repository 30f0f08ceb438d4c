// Checks of the story tables: people and quests (EVENT), diary templates
// (MEMORY), tutorial stages (GUIDE) and achievements with their gifts.

#include <algorithm>
#include <set>

#include "app/models/staticData/Cycles.h"
#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/TextFormat.h"
#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

// Every page of a conversation is shown as it stands, so none may be empty in any language.
void checkPages(Checker& check, const std::optional<Pages>& pages, const std::string& key,
                std::string_view field) {
    // Unset pages are no finding here. Columns that must be there are demanded by the callers: d_1
    // in checkEvents, and d_2 for the grave in checkFlowColumns.
    if (!pages) return;
    if (pages->empty()) check.report({"EVENT", key, field}, "missing", "needs at least one page");
    for (std::size_t i = 0; i < pages->size(); ++i) {
        // Pages are numbered from 1 in findings, so the second page of d_1 is reported as
        // "d_1[2]".
        std::string at = std::string(field) + "[" + std::to_string(i + 1) + "]";
        check.requireText((*pages)[i], {"EVENT", key, at});
    }
}

// The flows of their own read captions and a monster that ordinary rows do without.
void checkFlowColumns(Checker& check, const std::string& key, const EventRow& row) {
    // These calls hand over the optional itself, so an unset column reaches the check, while the
    // loop in checkEvents passes over unset learn, btn and giveDesc.
    if (key == "graveEvent") {
        check.require(row.d2, {"EVENT", key, "d_2"});
        check.requireText(row.giveDesc, {"EVENT", key, "giveDesc"});
        check.requireText(row.btn, {"EVENT", key, "btn"});
        check.require(row.mst, {"EVENT", key, "mst"});
    }
    if (key == "iceTownEvent" || key == "fireTownEvent") check.requireText(row.btn, {"EVENT", key, "btn"});
}

// Starts with the events the rules name, goes on to the columns of each row, and ends with the
// prerequisite chains, which need the whole table.
void checkEvents(Checker& check) {
    const Registry& data = check.data();
    // The location says "rules" because the key comes from the rules' own list and may have no row
    // to point at.
    for (std::string_view key : ruleKeys::events()) check.need(Target::Event, key, {"rules", "", ""});
    for (const auto& [key, row] : data.event) {
        check.requireText(row.name, {"EVENT", key, "name"});
        check.requireText(row.desc, {"EVENT", key, "desc"});
        // d_1 is the one page list demanded of every event; d_0 and d_2 are checked only when set.
        check.require(row.d1, {"EVENT", key, "d_1"});
        checkPages(check, row.d0, key, "d_0");
        checkPages(check, row.d1, key, "d_1");
        checkPages(check, row.d2, key, "d_2");
        // Each pair holds a column's name and a pointer to its optional text, so one loop serves
        // three columns without copying the texts.
        for (auto [field, text] : {std::pair{"learn", &row.learn}, std::pair{"btn", &row.btn},
                                   std::pair{"giveDesc", &row.giveDesc}}) {
            if (*text) check.requireText(*text, {"EVENT", key, field});
        }
        checkFlowColumns(check, key, row);
        check.needItemsOrStates(row.want, {"EVENT", key, "want"});
        // A want is counted on the item's first stack: more than one of an item that wears
        // (one piece a stack) could never be handed over.
        for (const Amount& want : row.want) {
            // A want may also name a state, which has no item row here and is passed over. For an
            // item with durable set, a want of 2 is reported, since its one counted stack holds a
            // single piece.
            const ItemRow* item = data.item.find(want.key);
            if (item && item->durable && want.amount > 1)
                check.report({"EVENT", key, "want"}, "never-met",
                             "wants " + want.key + " x" + std::to_string(static_cast<int>(want.amount)) +
                                 ", but each piece is a stack of its own and only one stack counts");
        }
        check.needItemsOrStates(row.get, {"EVENT", key, "get"});
        if (row.event) check.need(Target::Event, *row.event, {"EVENT", key, "event"});
        // -1 is the lowest value accepted; 0 and above pass as well.
        if (row.forever) check.atLeast(static_cast<double>(*row.forever), -1, {"EVENT", key, "forever"});
        if (row.mst) check.need(Target::Monster, *row.mst, {"EVENT", key, "mst"});
        if (row.questType)
            check.wholeRange(static_cast<double>(*row.questType), 1, 2, {"EVENT", key, "quest_type"});
    }
    // An event names at most one other event as its prerequisite, so the walk is a chain that ends
    // at an unset column or a key without a row.
    auto prerequisite = [&](const std::string& key) {
        std::vector<std::string> next;
        if (const EventRow* row = data.event.find(key); row && row->event) next.push_back(*row->event);
        return next;
    };
    reportCycles(check, "EVENT", "event", findCycles(keysOf(data.event), prerequisite));
}

// Works from two sides: first the keys the diary records, with the number of arguments each is
// given, then every row of the table, including rows outside that list.
void checkMemory(Checker& check) {
    const Registry& data = check.data();
    for (const ruleKeys::KeyNumber& entry : ruleKeys::memory()) {
        const lang::LangText* text = data.memory.find(entry.key);
        if (!text) {
            check.report({"MEMORY", entry.key, ""}, "missing-row",
                         "the diary records this key and needs its template");
            continue;
        }
        // The highest number over all languages decides, so one translation that uses %s3 where
        // two arguments are given is enough for a finding. A text without numbered placeholders
        // stays at 0 and passes.
        int highest = 0;
        for (std::string_view lang : lang::kLanguages)
            highest = std::max(highest, highestNumberedPlaceholder(text->get(lang)));
        // Leaving arguments out is allowed: with three given, a text that stops at %s2 passes and
        // one that uses %s4 does not.
        if (highest > entry.number) {
            check.report({"MEMORY", entry.key, ""}, "format",
                         "uses %s" + std::to_string(highest) + " but is given " +
                             std::to_string(entry.number) + " arguments");
        }
    }
    for (const auto& [key, text] : data.memory) {
        check.requireText(text, {"MEMORY", key, ""});
        check.sameFormat(text, {"MEMORY", key, ""});
    }
}

// `stage` counts from 1, like the numbers in step.no, and `row` is the label used in findings,
// such as "2.3" for the third step of stage 2.
void checkGuideStep(Checker& check, const GuideStep& step, std::size_t stage, const std::string& row) {
    std::size_t stages = check.data().guide.size();
    bool pointing = step.view || step.dialog;
    bool completion = step.item || step.quest || step.event;
    // Equality catches both wrong forms at once: a step that does neither, and a step that does
    // both.
    if (pointing == completion) {
        check.report({"GUIDE", row, ""}, "form",
                     "a step either points (view or dialog) or completes (item, quest or event)");
    }
    // A place can stand in for the node only together with a view; a step with just a dialog needs
    // its node.
    if (pointing && !step.node && !(step.view && step.place)) {
        check.report({"GUIDE", row, "node"}, "missing",
                     "a pointing step needs a node (or, on a view, a place)");
    }
    if (completion && !step.no)
        check.report({"GUIDE", row, "no"}, "missing", "a completion step names the next stage");
    // Applies to pointing steps that carry a number too. With five stages, a step of stage 3 may
    // name 4, 5 or 6, where 6 is the end; 3 and 7 are reported. The casts keep the comparison
    // signed.
    if (step.no && !(*step.no > static_cast<int>(stage) && *step.no <= static_cast<int>(stages) + 1)) {
        check.report({"GUIDE", row, "no"}, "range", "must name a later stage, or the end of the tutorial");
    }
    if (step.place) check.need(Target::Place, *step.place, {"GUIDE", row, "place"});
    if (step.quest) check.need(Target::Event, *step.quest, {"GUIDE", row, "quest"});
    if (step.event) check.need(Target::Event, *step.event, {"GUIDE", row, "event"});
    if (step.item) check.needItems(*step.item, {"GUIDE", row, "item"});
    if (step.index) check.atLeast(static_cast<double>(*step.index), 1, {"GUIDE", row, "index"});
    check.positive(step.scale, {"GUIDE", row, "scale"});
}

// Checks each step by itself and then, per stage, that some step leads on.
void checkGuide(Checker& check) {
    const auto& guide = check.data().guide;
    if (guide.empty()) check.report({"GUIDE", "", ""}, "missing", "the tutorial needs its stages");
    for (std::size_t s = 0; s < guide.size(); ++s) {
        bool ends = false;
        for (std::size_t k = 0; k < guide[s].size(); ++k) {
            const GuideStep& step = guide[s][k];
            checkGuideStep(check, step, s + 1, std::to_string(s + 1) + "." + std::to_string(k + 1));
            ends = ends || step.no.has_value();
        }
        // One step with a number is enough, even if checkGuideStep found that number out of range.
        // A stage with no steps is reported here as well, because the inner loop never runs for
        // it.
        if (!ends)
            check.report({"GUIDE", std::to_string(s + 1), ""}, "missing",
                         "a stage never leads to the next one");
    }
}

// Handles two kinds of row that share only the page: gifts, which end at the early return, and
// ordinary achievements. `signs` is filled across calls, so the caller must pass the same set for
// the whole table.
void checkAchievementRow(Checker& check, const std::string& key, const AchievementRow& row,
                         std::set<std::string>& signs) {
    const Registry& data = check.data();
    if (check.require(row.page, {"ACHIEVEMENT", key, "page"})) {
        check.wholeRange(static_cast<double>(*row.page), 1, 4, {"ACHIEVEMENT", key, "page"});
    }
    if (row.isGift()) {
        if (check.require(row.key, {"ACHIEVEMENT", key, "key"}))
            check.need(Target::Item, *row.key, {"ACHIEVEMENT", key, "key"});
        if (check.require(row.count, {"ACHIEVEMENT", key, "count"})) {
            check.wholeRange(row.count, 1, 1e9, {"ACHIEVEMENT", key, "count"});
        }
        // The page's points bar runs to 300.
        if (check.require(row.percent, {"ACHIEVEMENT", key, "percent"})) {
            check.range(row.percent, 1, 300, {"ACHIEVEMENT", key, "percent"});
        }
        // The first row with a sign keeps it and later ones are reported. A sign equal to an
        // achievement's key is refused too, and a sign that breaks both rules gives one finding.
        if (check.require(row.sign, {"ACHIEVEMENT", key, "sign"})) {
            // Signs and achievement keys share the claim record.
            if (!signs.insert(*row.sign).second || data.achievement.contains(*row.sign)) {
                check.report({"ACHIEVEMENT", key, "sign"}, "duplicate",
                             "claim key " + *row.sign + " is already taken");
            }
        }
        // The columns below belong to ordinary achievements, so a gift is not asked for a name,
        // type or points.
        return;
    }
    check.requireText(row.name, {"ACHIEVEMENT", key, "name"});
    check.requireText(row.desc, {"ACHIEVEMENT", key, "desc"});
    check.require(row.type, {"ACHIEVEMENT", key, "type"});
    if (check.require(row.point, {"ACHIEVEMENT", key, "point"}))
        check.atLeast(row.point, 0, {"ACHIEVEMENT", key, "point"});
    check.atLeast(row.num, 0, {"ACHIEVEMENT", key, "num"});
    // mst is demanded only of this type; an unset type compares unequal and skips the check.
    if (row.type == "killmst" && check.require(row.mst, {"ACHIEVEMENT", key, "mst"})) {
        check.need(Target::Monster, *row.mst, {"ACHIEVEMENT", key, "mst"});
    }
    // The kind is optional, but once it is set num becomes required. The message spells the kinds
    // out, so it must follow any change to ruleKeys::weaponTypes.
    if (row.weapontype) {
        auto types = ruleKeys::weaponTypes();
        if (std::find(types.begin(), types.end(), *row.weapontype) == types.end()) {
            check.report({"ACHIEVEMENT", key, "weapontype"}, "range", "must be melee, shoot or magic");
        }
        check.require(row.num, {"ACHIEVEMENT", key, "num"});
    }
    if (row.require) check.need(Target::Achievement, *row.require, {"ACHIEVEMENT", key, "require"});
    if (row.event) check.need(Target::Event, *row.event, {"ACHIEVEMENT", key, "event"});
}

void checkAchievements(Checker& check) {
    const Registry& data = check.data();
    for (std::string_view key : ruleKeys::achievements())
        check.need(Target::Achievement, key, {"rules", "", ""});
    // Lives for the whole loop so that each gift's sign is compared with those of the rows before
    // it.
    std::set<std::string> signs;
    std::vector<std::string> ordinary;
    for (const auto& [key, row] : data.achievement) {
        checkAchievementRow(check, key, row, signs);
        // Gifts are kept out of the keys given to checkSortList, which would otherwise demand that
        // they be listed.
        if (!row.isGift()) ordinary.push_back(key);
    }
    checkSortList(check, "ACHIEVEMENT", ordinary);
    // `ordinary` holds no gifts, so this loop is what tells a listed gift apart from a key that
    // has no row at all.
    for (const std::string& key : data.sortOf("ACHIEVEMENT")) {
        if (const AchievementRow* row = data.achievement.find(key); row && row->isGift()) {
            check.report({"ACHIEVEMENT", key, "sort"}, "sort", "a gift row stands on no list");
        }
    }
    // The require column names at most one earlier achievement; a ring of them would leave each
    // waiting for another.
    auto prerequisite = [&](const std::string& key) {
        std::vector<std::string> next;
        if (const AchievementRow* row = data.achievement.find(key); row && row->require)
            next.push_back(*row->require);
        return next;
    };
    reportCycles(check, "ACHIEVEMENT", "require", findCycles(keysOf(data.achievement), prerequisite));
}

}  // namespace

// The four checks hand nothing to one another; each reads the tables through `check`.
void checkStory(Checker& check) {
    checkEvents(check);
    checkMemory(check);
    checkGuide(check);
    checkAchievements(check);
}

}  // namespace staticData
