/*
 * Compares the icon map with the game data and with the installed icon set, in both directions.
 * sections() pairs each map section that belongs to a table with the keys that must have an icon
 * and with a test for whether a map key has a row. checkIcons goes through these pairs: it first
 * looks up the required keys in the map, then checks the section's entries against the set and the
 * rows. The textures section comes last and has no table behind it.
 */
#include "app/models/staticData/ValidateIcons.h"

#include <algorithm>
#include <functional>

#include "app/models/staticData/Checker.h"
#include "app/models/staticData/RuleKeys.h"
#include "engine/base/Log.h"

namespace staticData {
namespace {

// The body temperature's gauge (STATE "temp") may be mapped under this name instead.
constexpr const char* kTemperature = "temperature";

struct Section {
    const char* name;
    const char* table;
    std::vector<std::string> keys;  // the rows that must have an icon
    // Tests the other direction, from map key to row. It can accept more than `keys` holds: a
    // state without a pic needs no icon, yet may have one.
    std::function<bool(const std::string&)> hasRow;
};

template <class Row>
std::vector<std::string> keys(const Table<Row>& table) {
    std::vector<std::string> out;
    for (const auto& entry : table) out.push_back(entry.key);
    return out;
}

// The function holds a reference to the table and no copy, so the table must outlive it.
template <class Row>
std::function<bool(const std::string&)> rowOf(const Table<Row>& table) {
    return [&table](const std::string& key) { return table.contains(key); };
}

// "<list>.<n>" for every tab of every caption list, as many as its longest language has. Only the
// tab strips' lists: other lists of lines (the cover's licence lines) have no tabs.
std::vector<std::string> tabKeys(const UiTable& ui) {
    std::vector<std::string> out;
    const ruleKeys::Keys strips = ruleKeys::uiLists();
    for (const auto& entry : ui.lists) {
        if (std::find(strips.begin(), strips.end(), entry.key) == strips.end()) continue;
        const lang::LangTextList& list = entry.row;
        const size_t count = std::max({list.cn.size(), list.en.size(), list.tn.size()});
        // With 3, 4 and 3 captions in the three languages, the keys run from ".1" to ".4".
        for (size_t n = 1; n <= count; ++n) out.push_back(entry.key + "." + std::to_string(n));
    }
    return out;
}

std::vector<Section> sections(const Registry& data, const UiTable& ui) {
    std::vector<std::string> gauges;
    for (const auto& [key, row] : data.state)
        if (row.pic) gauges.push_back(key);
    std::vector<std::string> tabs = tabKeys(ui);
    // The list is captured by copy, because the local one is gone once the sections are returned.
    // The registry is captured by reference and belongs to the caller.
    auto isTab = [tabs](const std::string& key) {
        return std::find(tabs.begin(), tabs.end(), key) != tabs.end();
    };
    return {
        {"items", "ITEM", keys(data.item), rowOf(data.item)},
        {"buildings", "BUILDING", keys(data.building), rowOf(data.building)},
        {"monsters", "MST", keys(data.mst), rowOf(data.mst)},
        {"places", "PLACE", keys(data.place), rowOf(data.place)},
        {"professions", "PROFESSION", keys(data.profession), rowOf(data.profession)},
        {"gauges", "STATE", gauges,
         [&data](const std::string& key) { return key == kTemperature || data.state.contains(key); }},
        {"tabs", "UI", tabs, isTab},
    };
}

}  // namespace

Findings checkIcons(const Registry& data, const UiTable& ui, const engine::ui::IconMap& map,
                    const engine::ui::IconSet* set) {
    Findings out;
    if (!set) {
        engine::log::info("icons: the icon set is not installed; the icon check is skipped");
        return out;
    }
    const std::string mapFile = kIconMapFile;
    auto checkEntries = [&](const std::string& section, const std::function<bool(const std::string&)>& hasRow,
                            const std::string& table) {
        const auto* entries = map.section(section);
        // A section absent from the map has no entries to check. The keys that miss their icon
        // because of it are reported one by one in the loop below.
        if (!entries) return;
        for (const auto& [key, ref] : *entries) {
            const Place at{&out, mapFile, section + "." + key};
            if (!set->has(ref.icon))
                at.report("icon", "icon", "names no icon of the installed set: " + ref.icon);
            // An empty hasRow switches the row test off, which the textures section makes use of.
            if (hasRow && !hasRow(key))
                at.report("", "missing-row", "names no row of " + Checker::fileOf(table));
        }
    };
    for (const Section& s : sections(data, ui)) {
        for (const std::string& key : s.keys) {
            // "temp" is excused when the map has the gauge under its other name. The string_view
            // makes this a comparison of text; two plain char pointers would be compared by
            // address.
            const bool asTemperature =
                s.name == std::string_view("gauges") && key == "temp" && map.find("gauges", kTemperature);
            if (!map.find(s.name, key) && !asTemperature) {
                Place{&out, Checker::fileOf(s.table), key}.report(
                    "icon", "icon",
                    std::string("has no icon in ") + kIconMapFile + " (section " + s.name + ")");
            }
        }
        checkEntries(s.name, s.hasRow, s.table);
    }
    checkEntries("textures", {}, "");
    return out;
}

}  // namespace staticData
