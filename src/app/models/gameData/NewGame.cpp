/*
 * Builds the starting save from the static presets and the place table, and fills gaps in a save.
 * newGameState reads only the registry it is given; init puts its result in place of the current
 * game and then runs initupdate, which adds only places, a sequence counter and a profession that
 * are absent.
 */
#include "app/models/gameData/NewGame.h"

#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {

namespace {

ItemBox boxOf(const staticData::BoxPreset& preset) {
    ItemBox box;
    box.size = preset.size;
    for (const auto& stack : preset.things) box.things.push_back(ItemStack{stack.key, stack.amount, {}, {}});
    box.learned.insert(preset.learned.begin(), preset.learned.end());
    box.cd = preset.cd;
    box.isDone = preset.isDone;
    return box;
}

BuildingState buildingOf(const staticData::BuildingPreset& preset) {
    BuildingState building;
    building.own = preset.own;
    building.hint = preset.hint;
    // An empty list that is present marks a building with slots, all of them empty; without a list
    // the building has none.
    if (preset.hasList) building.list.emplace();
    building.size = preset.size;
    return building;
}

}  // namespace

// Monsters, things and gathering spots stay absent, not empty, when the row has none.
PlaceState initPlace(const staticData::PlaceRow& row) {
    PlaceState place;
    if (!row.mst.empty()) {
        place.mst.emplace();
        for (const auto& entry : row.mst) {
            place.mst->emplace(entry.key, ResourcePool{entry.row.balancedAmount.value_or(0), 0});
        }
    }
    if (!row.things.empty()) place.things = row.things;
    if (!row.resource.empty()) {
        place.resource.emplace();
        // For a repeated key the last spot wins here, while emplace above keeps the first monster
        // entry.
        for (const staticData::Spot& spot : row.resource) {
            (*place.resource)[spot.key] = ResourcePool{static_cast<double>(spot.initAmount.value_or(0)), 0};
        }
    }
    return place;
}

GameSave newGameState(const staticData::Registry& data) {
    const staticData::Presets& presets = data.init;
    GameSave save;
    for (const auto& [key, state] : presets.states)
        save.player.states[key] = StateValue{state.amount, state.max};
    for (const auto& [key, building] : presets.buildings) save.building[key] = buildingOf(building);
    for (const auto& [key, box] : presets.boxes) save.box[key] = boxOf(box);
    save.robber = RobberState{presets.robber.lastDate, presets.robber.stoled, presets.robber.stoledAll,
                              presets.robber.robber};
    for (const auto& entry : data.place) save.place.places[entry.key] = initPlace(entry.row);
    // Must follow the loop, which would overwrite these marks with the plain row.
    PlaceState& home = save.place.places["home"];
    home.created = true;
    home.visited = true;
    save.place.curCity = "home";
    save.place.curPos = "home";
    for (const auto& offer : presets.trades) {
        save.trade.push_back(TradeOffer{offer.trade, static_cast<double>(offer.max), offer.time});
    }
    // No number has been given out yet.
    save.seqItem = 0;
    return save;
}

// Without preset states it answers false and leaves `save` untouched.
bool init(GameSave& save) {
    const staticData::Registry& data = staticData::get();
    if (data.init.states.empty()) return false;
    GameSave fresh = newGameState(data);
    // The player id is the only field carried over from the old game, so it must be copied before
    // `save` is replaced.
    fresh.playerid = save.playerid;
    services().prepareAchievements();
    allowOverwrite();
    save = std::move(fresh);
    initupdate(save);
    return true;
}

void initupdate(GameSave& save) {
    for (const auto& entry : staticData::get().place) {
        // Known places keep their progress; a place new to the table starts as in a new game.
        if (!save.place.places.contains(entry.key)) save.place.places[entry.key] = initPlace(entry.row);
    }
    if (!save.seqItem) save.seqItem = 0;
    services().migrateAchievements(save.achievement);
    if (!save.profession) save.profession = "beginner";
}

}  // namespace mdl
