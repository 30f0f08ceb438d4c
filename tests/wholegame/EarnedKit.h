#pragma once
// The descent's home visit on the hero's own belongings: the best gear held
// for each slot worn or carried (new blades made where the workshops can),
// skill levels bought through the skill rule with the gold and gems held, in
// the balance plan's order, and the trip's supplies made through the resolver,
// trimmed to what can be made. It says whether the band ahead may be entered.

#include <string>
#include <utility>
#include <vector>

namespace wholegame {

class Pilot;
class Resolver;
class Upkeep;
struct DeepStage;

// Blades and ranged weapons a trip carries: a strike wears one by a point.
inline constexpr double kTripBlades = 3;
inline constexpr double kTripRanged = 2;

// The shoe made for the flight from the rare enemies of a band: it halves the chance they
// give chase (a mist's flight otherwise fails every other turn).
inline constexpr const char* kFleeShoe = "runShoe";

// One supply a trip takes: the amount got at home, and the amount below which the hero goes
// home (when the trip set out with more). A patient one waits a night for spots to grow back.
struct TripSupply {
    std::string key;
    double take = 0;
    double floor = 0;
    bool patient = false;
};

// What the earned descent takes along, most needed first (the bag fills in this order).
const std::vector<TripSupply>& tripSupplies();

class EarnedKit {
public:
    // Outfits the pilot's hero, getting what is missing through the resolver; the upkeep tends
    // him through the nights the workshops wait for.
    EarnedKit(Pilot& pilot, Resolver& resolver, Upkeep& upkeep)
        : pilot_(pilot), resolver_(resolver), upkeep_(upkeep) {}

    // At home: wears and packs the best gear held, raises the skills towards the stage's levels
    // and packs the supplies. True when the stage's band may be entered: its loadout (or better)
    // is held and the skills reach `needed` (the stage itself, or the previous one where the
    // balance measures the step as gentle); `why` says what is short otherwise.
    bool prepare(const DeepStage& stage, const DeepStage& needed);
    std::string why;
    // Whether gear is short (farming pays skill levels, not gear the workshops cannot make).
    bool gearShort = false;

    // The blade packed for the trip (empty: none held).
    std::string blade;
    // The supplies packed with their amounts at the start of the trip.
    std::vector<std::pair<std::string, double>> packed;
    // Gold and gems paid for skill levels.
    double goldSpent = 0;
    double gemsSpent = 0;

private:
    // The best held item of a plan slot (a blade, a ranged weapon, a worn slot) and its rank in
    // the plan (-1: none held); makes the stage's item first when it can.
    std::pair<std::string, int> bestHeld(const std::string& slot, const std::string& planned);
    // Wears the item from the bag or the bin unless it is worn.
    void wear(const std::string& key);
    // Moves up to `count` of the item from the bin into the bag.
    void pack(const std::string& key, double count);
    // Carries `count` weapons of the kind ("melee", "shoot"): the least of those that reach the
    // planned damage first (they wear out; the better ones are kept for the deeper bands), then
    // the best below it. Answers the first carried (empty: none held).
    std::string carry(const std::string& kind, double planned, double count);
    // Wears the held shoe a flight gets away in most often, making a run shoe when none held
    // is as good: the plan flees the rare enemies of a band.
    void wearShoe();
    // Moves into the bin every bag stack that is neither a trip supply, a weapon nor currency
    // (the bin taking what it has room for).
    void unpack();
    // Sleeps until the morning when the evening has come (`early`: when the morning is over):
    // the workshops and spots wait for day.
    void morning(bool early = false);
    // Raises melee, defence, ranged and agility in that order towards the stage, as far as the
    // currency held pays; a skill short of its currency leaves that currency to it.
    void train(const DeepStage& stage);

    Pilot& pilot_;
    Resolver& resolver_;
    Upkeep& upkeep_;
};

}  // namespace wholegame
