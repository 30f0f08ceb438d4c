/*
 * Derives a building's standing from its table row and the ownership flags in the save, without
 * changing either.
 */
#include "app/views/Home/BuildingStatus.h"

#include <string_view>

#include "app/models/staticData/StaticData.h"

namespace views {

namespace {

bool owned(const mdl::GameSave& save, std::string_view key) {
    auto found = save.building.find(key);
    return found != save.building.end() && found->second.own.value_or(false);
}

}  // namespace

BuildingStatus buildingStatus(const mdl::GameSave& save, const std::string& key) {
    const staticData::BuildingRow* row = staticData::get().building.find(key);
    if (!row) return BuildingStatus::Locked;
    if (owned(save, key)) return BuildingStatus::Owned;
    // A prerequisite blocks only when the save has an entry for it that is not owned; with no
    // entry at all, the building counts as buildable.
    if (!row->building || !save.building.contains(*row->building) || owned(save, *row->building))
        return BuildingStatus::Buildable;
    return BuildingStatus::Locked;
}

}  // namespace views
