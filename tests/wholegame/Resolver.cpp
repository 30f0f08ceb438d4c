#include "wholegame/Resolver.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/player/Items.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "wholegame/Pilot.h"
#include "wholegame/Upkeep.h"

namespace wholegame {

namespace {

// Most actions one obtain may take before it gives up.
constexpr int kActionLimit = 400;
// Most waits for regrowth one obtain makes: the mine's vein gives about an iron a day.
constexpr int kWaitLimit = 2;
// Water the well keeps for the winter, when it is frozen and nothing grows back: 30 days at
// 30 to 48 moisture a day, 15 a water.
constexpr double kWinterWater = 80;

bool contains(const staticData::RequireList& list, const std::string& key) {
    for (const staticData::Amount& entry : list) {
        if (entry.key == key && entry.amount > 0) return true;
    }
    return false;
}

// The workshop building and the table of a recipe.
struct Workshop {
    const char* building;
    const staticData::Table<staticData::RecipeRow>* table;
    ctr::player::Workshop kind;
};

}  // namespace

bool Resolver::isState(const std::string& key) const {
    return pilot_.data().isStateKey(key);
}

double Resolver::heldNow(const std::string& key) const {
    return pilot_.held(key);
}

void Resolver::tend() {
    if (upkeep_) upkeep_->tend();
}

bool Resolver::reachable(const std::string& place) const {
    return !upkeep_ || upkeep_->inReach(place);
}

void Resolver::roomFor(const std::string& key) {
    if (pilot_.freeSlots() > 1 || pilot_.bag(key) > 0) return;
    if (!pilot_.owns("bigBox")) return;
    pilot_.travel("home");
    pilot_.stash();
}

double Resolver::have(const std::string& key) const {
    return pilot_.held(key) + static_cast<double>(pilot_.save().equip.count(key));
}

bool Resolver::obtain(const std::string& key, double amount, bool patient) {
    if (have(key) >= amount) return true;
    if (resolving_.count(key)) return false;
    impatient_ += patient ? 0 : 1;
    resolving_.insert(key);
    bool ok = false;
    int idle = 0;
    for (int action = 0; action < kActionLimit; ++action) {
        if (have(key) >= amount) {
            ok = true;
            break;
        }
        // What the upkeep gets for itself stops at dusk or on low health: it then sleeps.
        if (upkeep_ && upkeep_->busy() && !upkeep_->safe()) break;
        tend();
        roomFor(key);
        const double missing = amount - have(key);
        // A material the spots give is not made of scarcer ones (parts of iron) until waiting for
        // the spots to grow back has failed.
        const bool convert = idle >= 2 || impatient_ > 0 || !spotGives(key);
        if (fromWell(key, false) || fromSpot(key) || fromStock(key) ||
            (convert && fromRecipe(key, missing)) || fromCook(key, missing) || fromMonster(key) ||
            fromWell(key, true)) {
            idle = 0;
            continue;
        }
        if (impatient_ > 0 || idle++ > kWaitLimit || !waitForRegrowth(key)) break;
    }
    resolving_.erase(key);
    impatient_ -= patient ? 0 : 1;
    if (!ok) failure = key + " (" + std::to_string(pilot_.held(key)) + " of " + std::to_string(amount) + ")";
    return ok;
}

bool Resolver::spotGives(const std::string& key) const {
    for (const auto& [placeKey, place] : pilot_.data().place) {
        if (!pilot_.placeOpen(placeKey)) continue;
        for (const staticData::Spot& spot : place.resource) {
            if (contains(spot.things, key)) return true;
        }
    }
    return false;
}

bool Resolver::fromWell(const std::string& key, bool lastResort) {
    const mdl::ItemBox* well = mdl::findBox(pilot_.save(), "well");
    if (!well || !pilot_.owns("well")) return false;
    // Only the autumn keeps the winter's store; from the spring the next winter is far.
    const double reserve = lastResort || pilot_.save().time.season != "autumn" ? 0 : kWinterWater;
    for (std::size_t pos = 0; pos < well->things.size(); ++pos) {
        const double spare = std::floor(well->things[pos].amount - reserve);
        if (well->things[pos].key != key || spare < 1) continue;
        if (!pilot_.travel("home")) return false;
        return ctr::player::moveItem("well", "bag", static_cast<int>(pos) + 1, std::min(spare, 10.0));
    }
    return false;
}

bool Resolver::fromSpot(const std::string& key) {
    for (const auto& [placeKey, place] : pilot_.data().place) {
        if (!pilot_.placeOpen(placeKey)) continue;
        for (const staticData::Spot& spot : place.resource) {
            if (!contains(spot.things, key) || !mdl::isPlaceOpen(pilot_.save(), spot.available)) continue;
            // A spot not met yet has its full pool; a met one must still hold a unit.
            const auto& places = pilot_.save().place.places;
            auto state = places.find(placeKey);
            if (state != places.end() && state->second.resource) {
                auto pool = state->second.resource->find(spot.key);
                if (pool != state->second.resource->end() && pool->second.amount < 1) continue;
            }
            bool tools = true;
            for (const staticData::Amount& cost : spot.require) {
                if (isState(cost.key)) continue;
                tools = tools &&
                        (pilot_.bag(cost.key) > 0 || (obtain(cost.key, 1) && (pilot_.travel("home"), true)));
                if (tools && pilot_.bag(cost.key) <= 0) pilot_.fetch(cost.key);
                tools = tools && pilot_.bag(cost.key) > 0;
            }
            if (!tools) continue;
            if (!reachable(placeKey) || !pilot_.travel(placeKey)) continue;
            if (pilot_.gather(spot.key)) return true;
        }
    }
    return false;
}

bool Resolver::fromStock(const std::string& key) {
    if (!pilot_.done("map_1")) return false;
    for (const auto& [placeKey, state] : pilot_.save().place.places) {
        if (!state.things || !contains(*state.things, key) || !pilot_.placeOpen(placeKey)) continue;
        if (!reachable(placeKey) || !pilot_.travel(placeKey)) continue;
        if (pilot_.scavenge()) return true;
    }
    // A place never visited has its whole stock still to find.
    for (const auto& [placeKey, place] : pilot_.data().place) {
        if (pilot_.save().place.places.count(placeKey) && pilot_.save().place.places[placeKey].visited)
            continue;
        if (!contains(place.things, key) || !pilot_.placeOpen(placeKey)) continue;
        if (reachable(placeKey) && pilot_.travel(placeKey) && pilot_.scavenge()) return true;
    }
    return false;
}

bool Resolver::fromRecipe(const std::string& key, double missing) {
    const staticData::Registry& data = pilot_.data();
    const Workshop workshops[] = {{"makeTable", &data.make, ctr::player::Workshop::Make},
                                  {"alchemyTable", &data.alchemy, ctr::player::Workshop::Alchemy},
                                  {"magicTable", &data.magic, ctr::player::Workshop::Magic}};
    for (const Workshop& shop : workshops) {
        const staticData::RecipeRow* row = shop.table->find(key);
        if (!row || !row->require || !pilot_.owns(shop.building)) continue;
        if (!mdl::isOpen(pilot_.save(), mdl::gatesOf(*row))) continue;
        const int quantity = static_cast<int>(std::ceil(missing));
        if (!ensureAll(*row->require, quantity)) return false;
        if (!pilot_.travel("home")) return false;
        return pilot_.make(key, quantity, shop.kind);
    }
    return false;
}

bool Resolver::fromCook(const std::string& key, double missing) {
    if (!pilot_.owns("cooker")) return false;
    for (const staticData::CookRow& row : pilot_.data().cook) {
        if (row.name != key || !row.require || row.require->size() != 2) continue;
        if (row.science && !pilot_.learned(*row.science)) continue;
        const std::string& first = (*row.require)[0];
        const std::string& second = (*row.require)[1];
        const int servings = static_cast<int>(std::ceil(missing));
        const double both = first == second ? 2 : 1;
        if (!obtain(first, servings * both) || !obtain(second, servings * both)) return false;
        if (!pilot_.travel("home")) return false;
        return pilot_.cook(key, first, second, servings);
    }
    return false;
}

bool Resolver::fromMonster(const std::string& key) {
    if (!pilot_.done("map_1") || pilot_.state("hp") < 0.5 * pilot_.stateMax("hp")) return false;
    for (const auto& [placeKey, place] : pilot_.data().place) {
        if (placeKey == "ice" || placeKey == "fire" || !pilot_.placeOpen(placeKey)) continue;
        for (const auto& [monster, entry] : place.mst) {
            const staticData::MstRow* row = pilot_.data().mst.find(monster);
            if (entry.rare || !row || !mdl::isPlaceOpen(pilot_.save(), entry.available)) continue;
            if (!contains(row->reward, key) && !contains(row->chanceGet, key)) continue;
            if (!reachable(placeKey) || !pilot_.travel(placeKey)) continue;
            pilot_.fightHere();
            return true;
        }
    }
    return false;
}

bool Resolver::waitForRegrowth(const std::string& key) {
    pilot_.note("waiting for " + key + " to grow back");
    if (upkeep_) return upkeep_->wait();
    if (!pilot_.owns("sleepPlace") || !pilot_.travel("home")) return false;
    return pilot_.sleep(10);
}

}  // namespace wholegame
