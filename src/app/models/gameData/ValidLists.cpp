/*
 * Filters design data down to what the given save allows right now. Content rows turn into Gates
 * through gatesOf() and are judged by isOpen(), while places, spots and monsters carry an
 * Availability that isPlaceOpen() judges; events and achievements have rules of their own. The
 * save is only read. The maps hold pointers into the tables or vector passed in, so that input
 * must outlive the result and stay unchanged while it is used.
 */
#include "app/models/gameData/ValidLists.h"

#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {

namespace {

// A building without an entry in the save, or with `own` unset, counts as not owned.
bool owns(const GameSave& save, std::string_view building) {
    auto found = save.building.find(building);
    return found != save.building.end() && found->second.own.value_or(false);
}

bool visited(const GameSave& save, std::string_view event) {
    auto found = save.event.value.find(event);
    return found != save.event.value.end() && found->second.visited;
}

// The pointer leads into the row's own optional, so a Gates value must not outlive the row it was
// made from.
const std::string* gate(const std::optional<std::string>& value) {
    return value ? &*value : nullptr;
}

}  // namespace

bool isOpen(const GameSave& save, const Gates& gates) {
    if (gates.science && !checkScience(save, *gates.science)) return false;
    if (gates.event && !isEventDone(save, *gates.event)) return false;
    return !gates.building || owns(save, *gates.building);
}

Gates gatesOf(const staticData::RecipeRow& row) {
    return Gates{gate(row.science), gate(row.event), nullptr};
}

Gates gatesOf(const staticData::ScienceRow& row) {
    return Gates{gate(row.science), gate(row.event), gate(row.building)};
}

Gates gatesOf(const staticData::CookRow& row) {
    return Gates{gate(row.science), nullptr, nullptr};
}

Gates gatesOf(const staticData::TrapRow& row) {
    return Gates{gate(row.science), nullptr, nullptr};
}

Gates gatesOf(const staticData::TradeRow&) {
    return Gates{};
}

// Crop and brew rows name no gate today; the farm and the barrel still ask through the valid list.
Gates gatesOf(const staticData::ProduceRow&) {
    return Gates{};
}

bool isPlaceOpen(const GameSave& save, const staticData::Availability& available) {
    if (available.hasSeason) return false;
    if (available.science && !checkScience(save, *available.science)) return false;
    if (available.requireEvent && !isEventDone(save, *available.requireEvent)) return false;
    // `requireQuest` is looked up among the events as well, but asks for the `visited` flag where
    // `requireEvent` asks for completion.
    if (available.requireQuest && !visited(save, *available.requireQuest)) return false;
    return !available.building || owns(save, *available.building);
}

ValidList<staticData::PlaceRow> getPlaceValidList(const GameSave& save,
                                                  const staticData::Table<staticData::PlaceRow>& places) {
    ValidList<staticData::PlaceRow> open;
    for (const auto& entry : places) {
        if (isPlaceOpen(save, entry.row.available)) open.emplace(entry.key, &entry.row);
    }
    return open;
}

std::map<int, const staticData::Spot*> getPlaceValidList(const GameSave& save,
                                                         const std::vector<staticData::Spot>& spots) {
    std::map<int, const staticData::Spot*> open;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Closed spots still use up their number: when the first of three spots is closed, the map
        // holds the keys 2 and 3, so a key always leads back to the same spot of the full list.
        if (isPlaceOpen(save, spots[i].available)) open.emplace(static_cast<int>(i) + 1, &spots[i]);
    }
    return open;
}

ValidList<staticData::MonsterEntry> getPlaceValidList(
    const GameSave& save, const staticData::Table<staticData::MonsterEntry>& monsters) {
    ValidList<staticData::MonsterEntry> open;
    for (const auto& entry : monsters) {
        if (isPlaceOpen(save, entry.row.available)) open.emplace(entry.key, &entry.row);
    }
    return open;
}

std::vector<std::string> getEventValidList(const GameSave& save, const std::vector<std::string>& events,
                                           std::optional<std::string_view> place) {
    const staticData::Registry& data = staticData::get();
    const std::string_view where = place.value_or(save.place.curCity);
    const bool campPlace = where == "ice" || where == "fire";
    // With "fire" chosen, asking for "ice" answers an empty list; before any choice both places go
    // on to the checks below.
    if (campPlace && save.camp.choice && *save.camp.choice != where) return {};
    std::vector<std::string> open;
    for (const std::string& key : events) {
        const staticData::EventRow* row = data.event.find(key);
        // A key that the event table does not know is passed over, so callers may look up every
        // answered key there.
        if (!row) continue;
        if (row->event && !isEventDone(save, *row->event)) continue;
        const int forever = row->forever.value_or(0);
        auto progress = save.event.value.find(key);
        const int64_t count = progress == save.event.value.end() ? 0 : progress->second.count.value_or(0);
        // A completed event stays only while it may repeat. With `forever` 3 it is offered at 2
        // completions and dropped at 3; with -1 it always stays; with 0 or no value one completion
        // ends it.
        if (isEventDone(save, key) && forever != -1 && !(forever > 0 && forever > count)) continue;
        open.push_back(key);
    }
    return open;
}

ValidList<staticData::AchievementRow> getAchievementValidList(
    const GameSave& save, const staticData::Table<staticData::AchievementRow>& rows) {
    ValidList<staticData::AchievementRow> open;
    for (const auto& entry : rows) {
        if (entry.row.isGift()) continue;
        // The required achievement is looked up in this game's save, not in the lasting marks of
        // the settings save.
        if (entry.row.require && !save.achievement.click.contains(*entry.row.require)) continue;
        open.emplace(entry.key, &entry.row);
    }
    return open;
}

}  // namespace mdl
