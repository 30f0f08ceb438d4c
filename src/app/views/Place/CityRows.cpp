/*
 * Decides which rows a place shows by reading the save against the place's design row. The market
 * leaves early with a list of traders; any other place runs through a fixed series of checks, each
 * appending its own kind of row, so the order of the checks is the order on screen. An unknown
 * place gives no rows.
 */
#include "app/views/Place/CityRows.h"

#include "app/models/gameData/Clock.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"

namespace views {

namespace {

// Before a camp is chosen, both camps offer neither gathering nor enemies. After choosing "ice",
// "ice" can have the gathering and "fire" the enemies.
bool isCamp(const std::string& place) {
    return place == "ice" || place == "fire";
}

// Resources and scavenging: anywhere but a camp, and at the camp the player joined.
bool campWorks(const mdl::GameSave& save, const std::string& place) {
    return !isCamp(place) || (save.camp.choice && *save.camp.choice == place);
}

// Enemies: anywhere but a camp, and at the camp the player did not join once he chose.
bool campFights(const mdl::GameSave& save, const std::string& place) {
    return !isCamp(place) || (save.camp.choice && *save.camp.choice != place);
}

// A place with no record in the save, or a record without finds, counts as having none left.
bool findsLeft(const mdl::GameSave& save, const std::string& place) {
    auto state = save.place.places.find(place);
    if (state == save.place.places.end() || !state->second.things) return false;
    for (const staticData::Amount& find : *state->second.things) {
        if (find.amount > 0) return true;
    }
    return false;
}

std::vector<CityRow> marketRows(const mdl::GameSave& save) {
    std::vector<CityRow> rows;
    // The outer loop sets the order. A trader with two offers whose max is above 0 gets two rows.
    for (const std::string& trader : staticData::get().sortOf("TRADE")) {
        for (const mdl::TradeOffer& offer : save.trade) {
            if (offer.trade == trader && offer.max > 0) rows.push_back({"market", trader});
        }
    }
    return rows;
}

}  // namespace

std::vector<CityRow> cityRows(const mdl::GameSave& save, const std::string& place) {
    if (place == "market") return marketRows(save);
    std::vector<CityRow> rows;
    const staticData::PlaceRow* row = staticData::get().place.find(place);
    if (!row) return rows;
    if (row->entry == "dungeon" && mdl::isEventDone(save, staticData::eventKey::kGiveScroll))
        rows.push_back({"dungeon", {}});

    // Read even when people are hidden, since the away line appears only if somebody would be
    // there.
    const std::vector<std::string> people = mdl::getEventValidList(save, row->event, place);
    const mdl::DayPartRef part = mdl::getTimeData(save);
    // No day part found counts as people resting.
    const bool showPeople = part.part && part.part->showNPC;
    if (showPeople) {
        for (const std::string& event : people) rows.push_back({"event", event});
    } else if (!people.empty()) {
        rows.push_back({"away", {}});
    }

    const bool works = campWorks(save, place);
    if (works) {
        for (const auto& [position, spot] : mdl::getPlaceValidList(save, row->resource))
            rows.push_back({"resource", spot->key});
    }
    const bool mapKnown = mdl::isEventDone(save, staticData::eventKey::kMap1);
    if (!row->things.empty() && mapKnown && works && findsLeft(save, place))
        rows.push_back({"collect", "things"});
    // One row stands for all the enemies, so it carries no key.
    if (!row->mst.empty() && mapKnown && campFights(save, place) &&
        !mdl::getPlaceValidList(save, row->mst).empty())
        rows.push_back({"mst", {}});
    return rows;
}

}  // namespace views
