/*
 * Closing steps of an action: the item, building and player events go out in that order, and item
 * keys become diary names through the static item table.
 */
#include "app/controllers/player/ActionSteps.h"

#include <string>

#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace ctr::player {

void dispatchChanges() {
    ::event::dispatch(::event::onItemChange);
    ::event::dispatch(::event::onBuildData);
    ::event::dispatch(::event::onPlayerData);
}

mdl::MemoryArg itemNameArg(std::string_view key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    if (row && row->name) return *row->name;
    return std::string(key);
}

}  // namespace ctr::player
