#pragma once
// The autopilot's item resolver: gets a missing item from where the design
// data says it comes from, in this order: a gathering spot of an open place
// (its tools got first), the scavenging stock of an open place, a recipe of a
// workshop the home owns or a dish of the fire pit (its ingredients got
// first), a brew of the wine barrel, the loot of an enemy met at an open place
// then a trader of the day's market (bought through the real barter dialog)
// and, last, the loot of a rare one met there by chance (only where every
// enemy is winnable). Water comes from the well first, in the autumn only what
// it holds past the winter's store. Each action is preceded by the survival
// upkeep.

#include <set>
#include <string>

#include "app/models/staticData/Amounts.h"
#include "wholegame/Market.h"

namespace wholegame {

class Pilot;
class Upkeep;

class Resolver {
public:
    // Gets items for the pilot's game.
    explicit Resolver(Pilot& pilot) : pilot_(pilot) {}
    // The upkeep tended before each action (none: no tending).
    void setUpkeep(Upkeep* upkeep) { upkeep_ = upkeep; }
    // Whether missing items may be bought at the market (a test of the deals themselves keeps the
    // purse to its own).
    void setMarket(bool use) { useMarket_ = use; }

    // Gets the bag and the storage bin to hold `amount` of the item; false (with `failure` saying
    // what was missing) when no source open now gives it.
    // Not patient: gives up instead of sleeping a night for a depleted spot to grow back.
    bool obtain(const std::string& key, double amount, bool patient = true);
    // The same for every entry of a cost list; state keys are left to the upkeep.
    template <class List>
    bool obtainAll(const List& list, double times = 1) {
        for (const auto& entry : list) {
            if (!isState(entry.key) && !obtain(entry.key, entry.amount * times)) return false;
        }
        return true;
    }
    // Like obtainAll, until every entry is held at once (getting one may spend another: the axe
    // made for the pines takes iron).
    template <class List>
    bool ensureAll(const List& list, double times = 1) {
        for (int round = 0; round < 4; ++round) {
            if (!obtainAll(list, times)) return false;
            bool all = true;
            for (const auto& entry : list)
                all = all && (isState(entry.key) || heldNow(entry.key) >= entry.amount * times);
            if (all) return true;
        }
        failure = "the cost kept being spent while it was got";
        return false;
    }
    // Fights an enemy whose loot holds the item, at the nearest open place that has one; false
    // when none is in reach.
    bool hunt(const std::string& key) {
        roomFor(key);
        return fromMonster(key);
    }
    // What the upkeep keeps of the item for a milestone's cost (a quest's want): a recipe's
    // ingredients are got on top of it, not taken from it.
    double kept(const std::string& key) const;
    // The cost of `times` makes with what is kept added to each entry.
    staticData::RequireList keeping(const staticData::RequireList& cost, double times) const;
    // Whether the key is a player state (paid from the states, not got).
    bool isState(const std::string& key) const;
    // Amount held in the bag and the storage bin.
    double heldNow(const std::string& key) const;

    // Amount held, the worn item counted (the upkeep puts the fur coat on as soon as it is made).
    double have(const std::string& key) const;

    // What the last failed obtain lacked.
    std::string failure;

private:
    // Whether a gathering spot of an open place yields the item.
    bool spotGives(const std::string& key) const;
    // The well's water, taken from its box at home. Outside the winter its store is the winter's
    // water: only what it holds past that reserve is taken, unless `lastResort`.
    bool fromWell(const std::string& key, bool lastResort);
    // One action of a source: a gathering, a scavenging, the making of the missing amount at a
    // workshop or the fire pit, a fight for loot; true when it was taken.
    bool fromSpot(const std::string& key);
    bool fromStock(const std::string& key);
    bool fromRecipe(const std::string& key, double missing);
    bool fromMonster(const std::string& key);
    bool fromCook(const std::string& key, double missing);
    // The wine barrel: takes the ready brews and starts the brew that yields the item in a free
    // slot (its ingredients got first); true when a slot was filled or emptied.
    bool fromBrew(const std::string& key);
    // A fight at an open place whose rare enemy (met by chance among the common ones) drops the
    // item; the last resort for what no common source gives (the bear's bile, the eagle's eyes).
    bool fromRareMonster(const std::string& key);
    // A trader of the day's market giving the item: the missing units bought through the barter
    // dialog, paid with gold and the bulk stacks beyond a working store; true when some were bought.
    bool fromMarket(const std::string& key, double missing);
    // Whether every enemy that may be drawn at the place (its rare ones too) is expected to cost
    // less than the share of the health left with the best weapon carried (the fight formulas).
    bool safeHunt(const std::string& place, double share) const;
    // Whether enemies are fought at the place: a tribe's camp only by a member of the other one.
    bool fightsAt(const std::string& place) const;
    // Passes time at home for the spots to grow back; false without a bed.
    bool waitForRegrowth(const std::string& key);
    // Makes bag room at home when the bag has no slot for a new kind of item.
    void roomFor(const std::string& key);
    // The upkeep's turn before an action.
    void tend();
    // Whether the trip there and back fits in the daylight left.
    bool reachable(const std::string& place) const;

    Pilot& pilot_;
    Upkeep* upkeep_ = nullptr;
    Market market_{pilot_};
    bool useMarket_ = true;
    int impatient_ = 0;                // obtains under way that may not wait, nested ones included
    std::set<std::string> resolving_;  // items being got further up: a cycle is no source
};

}  // namespace wholegame
