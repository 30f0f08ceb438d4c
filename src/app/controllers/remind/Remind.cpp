/*
 * Computes each badge from the current save at the moment it is asked, so no stored badge state
 * can go stale. The public functions fetch the save, pass it to a helper that decides, and then
 * set the badge if there is one. Built recipe buildings reuse the page counts of the recipe marks,
 * so their tile and their screen follow the same rule. hide is the one function here that writes
 * to the save.
 */
#include "app/controllers/remind/Remind.h"

#include <string>

#include "app/controllers/remind/RecipeMarks.h"
#include "app/models/achievement/Claims.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "engine/base/Log.h"

namespace ctr::remind {

namespace {

// An event without a progress entry counts as never opened.
bool opened(const mdl::GameSave& save, std::string_view eventKey) {
    auto found = save.event.value.find(eventKey);
    return found != save.event.value.end() && found->second.visited;
}

// A facility box whose cool-down is over (no cool-down counts as over).
bool cooledDown(const mdl::ItemBox* box) {
    // A missing box is never ready, whereas a box without a cd value is.
    return box && box->cd.value_or(0) <= 0;
}

bool anySlotReady(const mdl::GameSave& save, std::string_view building) {
    auto found = save.building.find(building);
    if (found == save.building.end() || !found->second.list) return false;
    const int size = found->second.size.value_or(0);
    for (const auto& [slot, product] : *found->second.list) {
        // Slots count from 1 and those beyond the building's size are ignored: with size 2, a
        // finished product in slot 3 shows nothing. A missing size is taken as 0, so no slot
        // qualifies.
        if (slot >= 1 && slot <= size && product.over) return true;
    }
    return false;
}

bool builtReady(const mdl::GameSave& save, std::string_view building) {
    if (building == "trap" || building == "farm" || building == "alco") return anySlotReady(save, building);
    if (building == "toilet") {
        const mdl::ItemBox* box = mdl::findBox(save, "shit");
        // Things left in the box keep the dot on even while the cool-down still runs.
        return cooledDown(box) || (box && !box->things.empty());
    }
    if (building == "well") {
        std::optional<mdl::StackAt> water = mdl::getItem(save, "well", "water");
        if (water && water->stack->amount > 0) return true;
        // Without water the shower can still light the dot, but only once its science is learned.
        return mdl::checkScience(save, "showerPlace") && cooledDown(mdl::findBox(save, "shower"));
    }
    // Called without clear, so asking for the tile's dot marks no recipe as seen.
    if (building == "makeTable") return page(Kind::Make, -1) > 0;
    if (building == "scienceTable") return page(Kind::Science, -1) > 0;
    if (building == "magicTable") return page(Kind::Magic, -1) > 0;
    if (building == "alchemyTable") return page(Kind::Alchemy, -1) > 0;
    return false;
}

bool buildShown(const mdl::GameSave& save, std::string_view building, int status) {
    if (status == kTileBuildable) {
        const staticData::BuildingRow* row = staticData::get().building.find(building);
        return row && mdl::checkRequireAll(save, row->require, 1) >= 1;
    }
    return status == kTileBuilt && builtReady(save, building);
}

bool placeShown(const mdl::GameSave& save, std::string_view placeKey) {
    auto state = save.place.places.find(placeKey);
    // Decided before the row is looked up, so a place without a save entry shows its dot even when
    // its key has no PLACE row.
    if (state == save.place.places.end() || !state->second.visited) return true;
    const staticData::PlaceRow* row = staticData::get().place.find(placeKey);
    if (!row) return false;
    // One unopened quest is enough. Quests opened but not yet done do not keep the marker's dot;
    // openQuests counts those.
    for (const std::string& offered : mdl::getEventValidList(save, row->event, placeKey)) {
        if (!opened(save, offered)) return true;
    }
    return false;
}

int openQuests(const mdl::GameSave& save) {
    int count = 0;
    for (const auto& entry : staticData::get().event) {
        // Open means visited and not in the set of done events. With 4 visited and 1 of them done,
        // the count is 3.
        if (!save.event.things.contains(entry.key) && opened(save, entry.key)) ++count;
    }
    return count;
}

void notRemindKey(std::string_view key) {
    engine::log::info("not remind key " + std::string(key));
}

}  // namespace

bool build(std::string_view building, int status, Badge* badge) {
    const bool shown = buildShown(mdl::current(), building, status);
    if (badge) badge->setVisible(shown);
    return shown;
}

bool place(std::string_view placeKey, Badge* badge) {
    const bool shown = placeShown(mdl::current(), placeKey);
    if (badge) badge->setVisible(shown);
    return shown;
}

bool event(std::string_view eventKey, Badge* badge) {
    const bool shown = !opened(mdl::current(), eventKey);
    if (badge) badge->setVisible(shown);
    return shown;
}

void show(std::string_view key, Badge& badge) {
    const mdl::GameSave& save = mdl::current();
    if (key == "upgradePlace") {
        badge.setVisible(mdl::checkScience(save, "upgradePlace") &&
                         !save.remind.upgradePlace.value_or(false));
    } else if (key == "event") {
        badge.setCount(openQuests(save));
    } else {
        // The badge is left as it was for an unknown key, neither hidden nor given a count.
        notRemindKey(key);
    }
}

void hide(std::string_view key) {
    if (key != "upgradePlace") return notRemindKey(key);
    mdl::GameSave& save = mdl::current();
    // Returning early keeps repeated visits from sending onPlayerData again. joinCamp resets this
    // mark, after which the next hide sets it and dispatches once more.
    if (save.remind.upgradePlace.value_or(false)) return;
    save.remind.upgradePlace = true;
    ::event::dispatch(::event::onPlayerData);
}

int successPage(int pageNumber, Badge* badge) {
    const int count = ::achievement::claimableCount(mdl::current(), pageNumber);
    if (badge) badge->setCount(count);
    return count;
}

void achievement(Badge& badge) {
    successPage(-1, &badge);
}

}  // namespace ctr::remind
