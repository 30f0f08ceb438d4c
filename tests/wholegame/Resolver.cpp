#include "wholegame/Resolver.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/fight/FightEnemy.h"
#include "app/controllers/fight/FightInputs.h"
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
// Hours of workshop work made in one go: a long batch (ten potions at two hours each) would
// starve or parch the hero at the table; the rest is made after the upkeep's turn.
constexpr double kBatchHours = 4;

// The share of the health left one fight among the camps' elders, and one hunt for a rare
// enemy's loot, may be expected to cost at most (a rare hunt is a choice: it risks less), and the
// ammunition a ranged weapon needs to count for it.
constexpr double kCampShare = 0.8;
constexpr double kRareShare = 0.5;
constexpr double kLethalShare = 1.0;
constexpr double kHuntAmmunition = 10;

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
        // What the upkeep gets for itself stops at dusk or on low health: it then sleeps, the
        // well at home still drawn from for the night.
        if (upkeep_ && upkeep_->busy() && !upkeep_->safe()) {
            if (fromWell(key, false)) continue;
            break;
        }
        tend();
        roomFor(key);
        const double missing = amount - have(key);
        // A material the spots give is not made of scarcer ones (parts of iron) until waiting for
        // the spots to grow back has failed.
        const bool convert = idle >= 2 || impatient_ > 0 || !spotGives(key);
        if (fromWell(key, false) || fromSpot(key) || fromStock(key) ||
            (convert && fromRecipe(key, missing)) || fromCook(key, missing) || fromBrew(key) ||
            fromMonster(key) || fromMarket(key, missing) || fromWell(key, true) || fromRareMonster(key)) {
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

bool Resolver::fromMarket(const std::string& key, double missing) {
    const int units = static_cast<int>(std::ceil(missing - 1e-9));
    return useMarket_ && units > 0 && pilot_.placeOpen("market") && market_.buy(key, units) > 0;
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
        // The well's screen draws all its water at once.
        return pilot_.drawWater(static_cast<int>(pos) + 1);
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
        const double hours = row->timeNeed.value_or(0);
        const int batch = hours > 0 ? std::max(1, static_cast<int>(kBatchHours / hours)) : 1000;
        const int quantity = std::min(batch, static_cast<int>(std::ceil(missing)));
        if (!ensureAll(keeping(*row->require, quantity))) return false;
        if (!pilot_.travel("home")) return false;
        if (upkeep_) upkeep_->brace(hours * quantity);
        return pilot_.make(key, quantity, shop.kind);
    }
    return false;
}

double Resolver::kept(const std::string& key) const {
    if (!upkeep_) return 0;
    const staticData::Amount* entry = staticData::findAmount(upkeep_->reserved, key);
    return entry ? entry->amount : 0;
}

staticData::RequireList Resolver::keeping(const staticData::RequireList& cost, double times) const {
    staticData::RequireList held = cost;
    for (staticData::Amount& entry : held) entry.amount = entry.amount * times + kept(entry.key);
    return held;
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
        if (!obtain(first, servings * both + kept(first)) || !obtain(second, servings * both + kept(second)))
            return false;
        if (!pilot_.travel("home")) return false;
        return pilot_.cook(key, first, second, servings);
    }
    return false;
}

bool Resolver::fromMonster(const std::string& key) {
    if (!pilot_.done("map_1") || pilot_.state("hp") < 0.5 * pilot_.stateMax("hp")) return false;
    for (const auto& [placeKey, place] : pilot_.data().place) {
        if (!fightsAt(placeKey) || !pilot_.placeOpen(placeKey)) continue;
        // The camps' elders are the strongest enemies outside the dungeon: met only when winnable;
        // nowhere is hunted where an enemy that may be drawn (the dragon king) would kill.
        const bool camp = placeKey == "ice" || placeKey == "fire";
        if (!safeHunt(placeKey, camp ? kCampShare : kLethalShare)) continue;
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

bool Resolver::fightsAt(const std::string& place) const {
    if (place != "ice" && place != "fire") return true;
    const std::optional<std::string>& joined = pilot_.save().camp.choice;
    return joined && *joined != place;
}

bool Resolver::safeHunt(const std::string& place, double share) const {
    const staticData::Registry& data = pilot_.data();
    const staticData::PlaceRow* row = data.place.find(place);
    if (!row) return false;
    ctr::fight::Loadout hero = ctr::fight::loadoutOf(pilot_.save(), data, mdt::data().professionEffect);
    std::vector<std::string> weapons;
    for (const mdl::ItemStack& stack : pilot_.save().box["bag"].things) {
        const staticData::ItemRow* item = data.item.find(stack.key);
        if (!item || !item->weaponType) continue;
        if (item->bullet && pilot_.bag(*item->bullet) < kHuntAmmunition) continue;
        weapons.push_back(stack.key);
        if (item->bullet) hero.held[*item->bullet] = pilot_.bag(*item->bullet);
    }
    for (const auto& [monster, entry] : row->mst) {
        if (!mdl::isPlaceOpen(pilot_.save(), entry.available)) continue;
        std::optional<ctr::fight::FightEnemy> enemy = ctr::fight::enemyOf(data, monster, std::nullopt);
        if (!enemy) continue;
        // The expected loss with the weapon that promises the least: the turns to kill over the
        // hit chance, each answered by the enemy's blow with its own chance.
        double least = -1;
        for (const std::string& weapon : weapons) {
            hero.weapon = weapon;
            const double dealt = std::max(ctr::fight::playerDamage(data, hero, *enemy), 1.0);
            const double chance = ctr::fight::getChance(data, hero, *enemy).chance;
            const double hit = chance >= 0 ? 1 : std::max(1 + chance, 0.1);
            const double struck = chance > 0 ? 1 - chance : 1;
            const double loss = (std::ceil(enemy->hp / dealt) / hit - 1) * struck *
                                ctr::fight::mstDamage(data, hero, *enemy, enemy->damage);
            if (least < 0 || loss < least) least = loss;
        }
        if (least < 0 || least > share * pilot_.state("hp")) return false;
    }
    return true;
}

bool Resolver::fromRareMonster(const std::string& key) {
    if (!pilot_.done("map_1") || pilot_.state("hp") < 0.7 * pilot_.stateMax("hp")) return false;
    for (const auto& [placeKey, place] : pilot_.data().place) {
        if (!fightsAt(placeKey) || !pilot_.placeOpen(placeKey)) continue;
        for (const auto& [monster, entry] : place.mst) {
            const staticData::MstRow* row = pilot_.data().mst.find(monster);
            if (!entry.rare || !row || !mdl::isPlaceOpen(pilot_.save(), entry.available)) continue;
            if (!contains(row->reward, key) && !contains(row->chanceGet, key)) continue;
            if (!safeHunt(placeKey, kRareShare) || !reachable(placeKey) || !pilot_.travel(placeKey)) continue;
            pilot_.fightHere();
            return true;
        }
    }
    return false;
}

bool Resolver::fromBrew(const std::string& key) {
    if (!pilot_.owns("alco")) return false;
    const staticData::Registry& data = pilot_.data();
    const staticData::ProduceRow* brew = nullptr;
    std::string brewKey;
    for (const auto& [rowKey, row] : data.alco) {
        if (row.itemGet.value_or(rowKey) == key) {
            brew = &row;
            brewKey = rowKey;
            break;
        }
    }
    if (!brew || !pilot_.travel("home")) return false;
    if (pilot_.collectReady("alco") > 0) {
        // The brews are stored: in the bag they would be drunk as water before they add up.
        std::vector<int> brews;
        for (std::size_t pos = pilot_.save().box["bag"].things.size(); pos > 0; --pos) {
            const std::string& held = pilot_.save().box["bag"].things[pos - 1].key;
            for (const auto& [rowKey, row] : data.alco) {
                if (row.itemGet.value_or(rowKey) != held) continue;
                brews.push_back(static_cast<int>(pos));
                break;
            }
        }
        pilot_.store(brews);
        return true;
    }
    const mdl::BuildingState& barrel = pilot_.save().building["alco"];
    const std::size_t busy = barrel.list ? barrel.list->size() : 0;
    if (static_cast<int>(busy) >= barrel.size.value_or(0)) return false;
    if (!ensureAll(brew->require)) return false;
    if (!pilot_.travel("home")) return false;
    // Brews are paid from the bag.
    for (const staticData::Amount& entry : brew->require) pilot_.fetch(entry.key);
    return pilot_.brew(brewKey);
}

}  // namespace wholegame
