#pragma once
// Validity lists: the design rows open to the player now. Each answers a map
// with the keys and rows of the input that pass; callers order it by the
// table's sort list.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"

namespace mdl {

// Rows of a table that pass, by key.
template <class Row>
using ValidList = std::map<std::string, const Row*, std::less<>>;

// The gates a content row may name; a gate it does not name (null) passes.
struct Gates {
    const std::string* science = nullptr;   // learned
    const std::string* event = nullptr;     // completed
    const std::string* building = nullptr;  // owned
};

// Whether every gate a row names passes.
bool isOpen(const GameSave& save, const Gates& gates);
// The gates of the content tables.
Gates gatesOf(const staticData::RecipeRow& row);
Gates gatesOf(const staticData::ScienceRow& row);
Gates gatesOf(const staticData::CookRow& row);
Gates gatesOf(const staticData::TrapRow& row);
Gates gatesOf(const staticData::TradeRow& row);
Gates gatesOf(const staticData::ProduceRow& row);

// Recipes, sciences, cooking, trap, trade, crop and brew rows whose science is learned, event completed and
// building owned (each only where the row names one).
template <class Row>
ValidList<Row> getValidList(const GameSave& save, const staticData::Table<Row>& table) {
    ValidList<Row> open;
    for (const auto& entry : table) {
        if (isOpen(save, gatesOf(entry.row))) open.emplace(entry.key, &entry.row);
    }
    return open;
}

// Whether a place, a gathering spot or a monster entry is open: science learned, `requireEvent`
// completed, `requireQuest` opened at least once, building owned, and no `season` field at all.
bool isPlaceOpen(const GameSave& save, const staticData::Availability& available);
// The open places.
ValidList<staticData::PlaceRow> getPlaceValidList(const GameSave& save,
                                                  const staticData::Table<staticData::PlaceRow>& places);
// The open gathering spots of a place, by their position in its list (from 1).
std::map<int, const staticData::Spot*> getPlaceValidList(const GameSave& save,
                                                         const std::vector<staticData::Spot>& spots);
// The open monster entries of a place.
ValidList<staticData::MonsterEntry> getPlaceValidList(
    const GameSave& save, const staticData::Table<staticData::MonsterEntry>& monsters);

// The events of a place that may be offered there (default: the current place), in list order:
// prerequisite completed; not completed, or repeatable (`forever` -1, or above the completions);
// at "ice" and "fire" only while no camp is chosen or that is the chosen camp.
std::vector<std::string> getEventValidList(const GameSave& save, const std::vector<std::string>& events,
                                           std::optional<std::string_view> place = std::nullopt);

// The achievements that count now: no gift rows, and a `require` only when claimed in this game.
ValidList<staticData::AchievementRow> getAchievementValidList(
    const GameSave& save, const staticData::Table<staticData::AchievementRow>& rows);

}  // namespace mdl
