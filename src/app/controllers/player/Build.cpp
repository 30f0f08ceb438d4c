#include "app/controllers/player/Build.h"

#include <cmath>
#include <string_view>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/player/ActionSteps.h"
#include "app/controllers/player/Time.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"

namespace ctr::player {

namespace {

// More bag slots than any grant carries: a larger number is a fault in the grant, not a bonus.
constexpr double kMostBagSlots = 1000;

// A building's name for the diary, or its key when the row has none.
mdl::MemoryArg buildingNameArg(std::string_view key) {
    const staticData::BuildingRow* row = staticData::get().building.find(key);
    if (row && row->name) return *row->name;
    return std::string(key);
}

// Whether every building of the save is owned (the build tile itself included).
bool everyBuildingOwned(const mdl::GameSave& save) {
    for (const auto& [key, state] : save.building) {
        if (!state.own.value_or(false)) return false;
    }
    return true;
}

void finishBuild(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    save.building[key].own = true;
    if (everyBuildingOwned(save)) save.building["build"].hide = true;
    dispatchChanges();
    achievement::updateProgress(save, "building", 1);
    memory::record(save, "build", {buildingNameArg(key)});
    init::checkSave();
}

// The one-shot achievements an upgrade may reach.
void completeUpgradeAchievements(mdl::GameSave& save) {
    if (mdl::checkScience(save, staticData::itemKey::kBed4))
        achievement::complete(save, staticData::achievementKey::kBedmax);
    if (mdl::checkScience(save, staticData::itemKey::kBigBoxSize20))
        achievement::complete(save, staticData::achievementKey::kBigBoxmax);
    if (mdl::checkScience(save, staticData::itemKey::kWellDig6) && save.time.season == "winter") {
        achievement::complete(save, staticData::achievementKey::kWellmax);
    }
}

void finishUpdate(const std::string& chain, const std::string& from, const std::string& to) {
    mdl::GameSave& save = mdl::current();
    mdl::learnScience(save, to);
    if (chain == "bigBoxUpdate") save.box["bigBox"].size += 4;
    dispatchChanges();
    completeUpgradeAchievements(save);
    if (chain == "toiletUpdate") {
        memory::record(save, "toiletUpdate", {buildingNameArg("toilet"), itemNameArg(to)});
    } else if (chain == "showerUpdate") {
        memory::record(save, "toiletUpdate", {buildingNameArg("well"), itemNameArg(to)});
    } else {
        memory::record(save, "buildingUpdate", {itemNameArg(from), itemNameArg(to)});
    }
    init::checkSave();
}

// Adds one slot to a farm, trap or wine-barrel building.
void addSlot(mdl::GameSave& save, const std::string& building) {
    std::optional<int>& size = save.building[building].size;
    size = size.value_or(0) + 1;
}

void finishScience(const std::string& key, std::optional<double> bagSlots) {
    mdl::GameSave& save = mdl::current();
    // A slot per level: a grant of a level already learned adds no second slot.
    const bool isNew = !mdl::checkScience(save, key);
    mdl::learnScience(save, key);
    const staticData::ItemRow* item = staticData::get().item.find(key);
    std::string_view type = item && item->type ? std::string_view(*item->type) : std::string_view();
    if (isNew && type == "farmSizeBonus") addSlot(save, "farm");
    if (isNew && type == "trapSizeBonus") addSlot(save, "trap");
    if (isNew && type == "alcoSizeBonus") addSlot(save, "alco");
    // A bag bonus adds the slots its grant carries; anything but a whole number above 0
    // (none, a fraction, NaN) would leave the bag with a size no box can have.
    if (type == "bagSizeBonus" && bagSlots && std::isfinite(*bagSlots) && *bagSlots >= 1 &&
        *bagSlots == std::floor(*bagSlots) && *bagSlots <= kMostBagSlots) {
        save.box["bag"].size += static_cast<int>(*bagSlots);
    }
    if (mdl::checkScience(save, staticData::itemKey::kHeatedBed))
        achievement::complete(save, staticData::achievementKey::kHeatedBedmax);
    dispatchChanges();
    if (type != "bagSizeBonus") memory::record(save, "science", {itemNameArg(key)});
    init::checkSave();
}

}  // namespace

void build(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    const staticData::BuildingRow* row = staticData::get().building.find(key);
    if (!row) return;
    auto state = save.building.find(key);
    if (state != save.building.end() && state->second.own.value_or(false)) return;
    if (mdl::checkRequireAll(save, row->require) == 0) return;
    mdl::useRequireAll(save, row->require, 1, true);
    addTime(row->timeNeed.value_or(0), "build", [key] { finishBuild(key); });
}

void buildingUpdate(const std::string& chain) {
    mdl::GameSave& save = mdl::current();
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(save, chain);
    if (!levels || !levels->next || !levels->nextRecord) return;
    const staticData::UpgradeLevel& next = *levels->nextRecord;
    if (mdl::checkRequireAll(save, next.require) == 0) return;
    mdl::useRequireAll(save, next.require, 1, true);
    addTime(next.timeNeed.value_or(0), chain,
            [chain, from = levels->current, to = *levels->next] { finishUpdate(chain, from, to); });
}

void science(const std::string& key, bool forced, std::optional<double> bagSlots) {
    const staticData::Registry& data = staticData::get();
    if (forced) {
        if (!data.isScienceKey(key)) return;
        finishScience(key, bagSlots);
        return;
    }
    mdl::GameSave& save = mdl::current();
    const staticData::ScienceRow* row = data.science.find(key);
    if (!row || mdl::checkScience(save, key)) return;
    const staticData::RequireList cost = row->require.value_or(staticData::RequireList{});
    if (mdl::checkRequireAll(save, cost) == 0) return;
    mdl::useRequireAll(save, cost);
    addTime(row->timeNeed.value_or(0), "science", [key, bagSlots] { finishScience(key, bagSlots); });
}

}  // namespace ctr::player
