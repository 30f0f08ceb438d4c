/*
 * Runs both field actions in two halves: a check that starts the clock through addTime, and a
 * finish that addTime is handed as a callback. Gathering pays and takes its unit from the pool
 * before the hours are added, while scavenging draws its finds first and leaves both the payment
 * and the place's stock to the finish. Each finish fetches the current save anew, puts the goods
 * into the register box, may start an ambush and dispatches the change events. The cost helpers
 * serve the checks and the payments alike, so a change to one shifts both.
 */
#include "app/controllers/player/Gathering.h"

#include <cmath>
#include <vector>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/player/ActionSteps.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "engine/base/Random.h"

namespace ctr::player {

namespace {

const staticData::PlaceRow* currentPlace(const mdl::GameSave& save) {
    return staticData::get().place.find(save.place.curCity);
}

const staticData::Spot* spotOf(const staticData::PlaceRow& place, const std::string& key) {
    for (const staticData::Spot& spot : place.resource) {
        if (spot.key == key) return &spot;
    }
    return nullptr;
}

// The field's ambush: due with the day part's chance; a torch in the bag keeps it away and
// wears by `torchWear` hours whenever there is a chance at all. The fight runs on its own.
void ambush(double torchWear) {
    mdl::GameSave& save = mdl::current();
    const staticData::DayPart* part = mdl::getTimeData(save).part;
    double rate = part ? part->rateInCity.value_or(0) : 0;
    bool due = engine::random().real() < rate;
    if (rate > 0) {
        if (std::optional<std::string> torch = mdl::getOneTorch(save)) {
            due = false;
            mdl::durableChange(save, {{*torch, torchWear}});
        }
    }
    // Tested only after the torch has worn, so the torch pays for the hours even when the roll was
    // negative or no fight controller exists.
    fight::FightApi* fights = fight::controller();
    if (!due || !fights) return;
    std::optional<std::string> enemy = fights->getNightRandomMst();
    if (!enemy) return;
    // The host is looked up when the callback runs, not captured here, because the scene may be
    // another one by then.
    fights->tofight(enemy, mdl::KeySet{}, [](bool) {
        if (screens::DialogHost* scene = screens::host()) scene->onBagShowNow(true);
    });
}

// The worn equipment's item keys.
std::vector<std::string> wornItems(const mdl::GameSave& save) {
    std::vector<std::string> worn;
    for (const auto& [key, same] : save.equip) worn.push_back(key);
    return worn;
}

void finishResource(const staticData::Spot& spot) {
    mdl::GameSave& save = mdl::current();
    // The torch wears by the spot's own hours, not by the shortened hours that resourceHours gives
    // for the wait.
    ambush(spot.timeNeed.value_or(0));
    mdl::addItemGet(save, "register", spot.things);
    dispatchChanges();
    for (const staticData::Amount& thing : spot.things)
        memory::record(save, "resource", {itemNameArg(thing.key)});
}

// Looks through every place of the save, not just the current one. A place whose things are unset
// is passed over, so it does not hold back the achievement.
bool anythingLeftToScavenge(const mdl::GameSave& save) {
    for (const auto& [key, state] : save.place.places) {
        if (!state.things) continue;
        for (const staticData::Amount& thing : *state.things) {
            if (thing.amount > 0) return true;
        }
    }
    return false;
}

void finishCollect(const std::string& placeKey, const staticData::RequireList& finds, double hours) {
    mdl::GameSave& save = mdl::current();
    const staticData::PlaceRow* place = staticData::get().place.find(placeKey);
    // The cost is taken here, after the hours; collect only tested that it could be paid.
    if (place) mdl::useRequire(save, scavengeCost(*place));
    mdl::addItemGet(save, "register", finds);
    // The finds were drawn from a copy, so the real stock shrinks only now, matched by key: 3
    // units with 2 found leave 1, and an entry that reaches 0 is removed.
    if (std::optional<staticData::RequireList>& stock = save.place.places[placeKey].things) {
        for (const staticData::Amount& found : finds) {
            for (staticData::Amount& left : *stock) {
                if (left.key == found.key) left.amount -= found.amount;
            }
        }
        std::erase_if(*stock, [](const staticData::Amount& left) { return left.amount <= 0; });
    }
    // Comes after the cost is paid, since that payment may lower the states. A dead player meets
    // no ambush, yet the events still go out.
    bool dead = checkDeath().has_value();
    ::event::dispatch(::event::onBuildData);
    if (!dead) ambush(hours);
    ::event::dispatch(::event::onItemChange);
    ::event::dispatch(::event::onPlayerData);
    // Must follow the stock's reduction above, or the last unit found would still count as left.
    if (!anythingLeftToScavenge(save)) achievement::complete(save, "thingsall");
}

}  // namespace

staticData::RequireList resourceCost(const staticData::Spot& spot) {
    return mdl::getResourceRequire(mdl::current(), spot.require);
}

double resourceHours(const staticData::Spot& spot) {
    std::vector<std::string> worn = wornItems(mdl::current());
    return staticData::getResourceTimeNeed(staticData::get(), spot.timeNeed.value_or(0), worn);
}

// Tests each tool entry by itself and skips other goods and unknown keys, so an empty result does
// not mean that the whole cost can be paid.
std::optional<std::string> missingTool(const staticData::RequireList& cost) {
    const mdl::GameSave& save = mdl::current();
    for (const staticData::Amount& entry : cost) {
        const staticData::ItemRow* item = staticData::get().item.find(entry.key);
        if (!item || item->type != "tool") continue;
        if (mdl::checkRequire(save, staticData::RequireList{entry}) == 0) return entry.key;
    }
    return std::nullopt;
}

staticData::RequireList scavengeCost(const staticData::PlaceRow& place) {
    // A cost of its own that is present but empty still wins over the default and makes scavenging
    // free.
    if (place.pickRequire) return *place.pickRequire;
    return staticData::get().value.player.collectRequire.value_or(staticData::RequireList{});
}

void resource(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    const staticData::PlaceRow* place = currentPlace(save);
    const staticData::Spot* spot = place ? spotOf(*place, key) : nullptr;
    if (!spot || !mdl::isPlaceOpen(save, spot->available)) return;
    // The cost tested is the one charged: after the reduction, from the bag and the states.
    staticData::RequireList cost = resourceCost(*spot);
    if (mdl::checkRequire(save, cost) == 0) return;
    std::optional<mdl::Pools>& pools = save.place.places[save.place.curCity].resource;
    // Without pools for the place, or with the spot's pool absent or used up, the call ends here
    // with nothing paid.
    if (!pools) return;
    auto pool = pools->find(key);
    if (pool == pools->end() || pool->second.amount <= 0) return;
    pool->second.amount -= 1;
    mdl::useRequire(save, cost, 1, true);
    // The spot is copied into the callback, so the finish does not depend on the local pointer.
    addTime(resourceHours(*spot), "resource_" + key, [found = *spot] { finishResource(found); });
}

void collect() {
    mdl::GameSave& save = mdl::current();
    const staticData::PlaceRow* place = currentPlace(save);
    if (!place) return;
    auto state = save.place.places.find(save.place.curCity);
    if (state == save.place.places.end() || !state->second.things) return;
    const staticData::RequireList& stock = *state->second.things;
    // This draw serves only to learn the total and whether anything can be drawn; its key is not
    // among the finds.
    mdl::RandomThing first = mdl::getRandomThing(stock);
    if (!first.key || first.total <= 0) return;
    if (mdl::checkRequire(save, scavengeCost(*place)) == 0) return;
    staticData::RequireList finds;
    // Each draw takes its unit out of what is left, so a find never comes more often than the
    // place holds it, and a place holding fewer units than draws gives up all it has.
    staticData::RequireList left = stock;
    // A total of 25 gives 2 + 3 = 5 draws, and a total of 2 still gives 3, where the break below
    // ends the loop once nothing is left.
    int draws = static_cast<int>(std::floor(first.total / 10)) + 3;
    for (int i = 0; i < draws; ++i) {
        mdl::RandomThing drawn = mdl::getRandomThing(left);
        if (!drawn.key) break;
        mdl::addTo(finds, {{*drawn.key, 1}});
        for (staticData::Amount& unit : left) {
            if (unit.key == *drawn.key) unit.amount -= 1;
        }
        std::erase_if(left, [](const staticData::Amount& unit) { return unit.amount <= 0; });
    }
    double hours = staticData::get().value.player.collectTimeNeed.value_or(0);
    // Finds and hours are fixed now and captured by value, along with the place key, so the finish
    // settles the place where the work began.
    addTime(hours, "collect",
            [placeKey = save.place.curCity, finds, hours] { finishCollect(placeKey, finds, hours); });
}

}  // namespace ctr::player
