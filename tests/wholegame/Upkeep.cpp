#include "wholegame/Upkeep.h"

#include <algorithm>
#include <string_view>

#include "app/controllers/player/Items.h"
#include "app/controllers/player/Living.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Clock.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "wholegame/Pilot.h"
#include "wholegame/Resolver.h"

namespace wholegame {

namespace {

// Below these shares of its maximum a state is seen to.
constexpr double kLowDrink = 0.5;
constexpr double kLowFood = 0.5;
constexpr double kLowRest = 0.35;
// Ambushes threaten from 20 to 4: the hero is home by then, whatever he was doing.
constexpr double kDusk = 18;
// Food got when the bag has none, best first: the fire pit's dishes of hunted meat feed twice
// what the meat would raw; bread needs wheat, which grows back slowly.
constexpr const char* kFoods[] = {"barbecue", "meatSoap", "bread", "meat", "fish",
                                  "fruit",    "wheat",    "egg",   "bean"};
// Fullness in the bag before a day is slept away waiting (a day and a night's worth).
constexpr double kWaitFood = 60;
// Eating goes on up to this share.
constexpr double kFedUp = 0.8;
// Below this season temperature the fur coat is worn (its warmth keeps the hero out of the cold
// bands); above it the body armour, as the coat would heat him into the hot band.
constexpr double kCoatWeather = -8;
// The body armour worn when the coat is off, best first.
constexpr const char* kArmours[] = {"ironArm", "slightArm"};

// Summer. Above this season temperature the body is kept cool: the home climbs to +50, and the
// body 2 degrees an hour towards it, into the hot bands (above 20: 2 morale an hour, above 30: 3).
constexpr double kHotSeason = 12;
// From this body temperature the hero drinks something cold by day (the hot band, 2 morale an
// hour, begins at 20: an ice potion drunk any cooler would chill him out of the cosy band), and
// from this one before a night's sleep, which warms him 20 degrees.
constexpr double kCoolByDay = 22;
constexpr double kCoolForNight = 4;
// Hours of a workshop job that the hero drinks and eats up for first.
constexpr double kLongJob = 3;
// Cold things, the coldest for their ice first.
constexpr const char* kCoolers[] = {"icePotion", "iceWater", "iceAlco", "ice"};
// A drink may chill the body down to this (the cosy band ends at -10).
constexpr double kCoolest = -9;
// The morale share below which the hero takes what cheers him.
constexpr double kLowMorale = 0.25;
// Ice potions made at a time, and the morale share below which the hero showers.
constexpr int kPotionBatch = 3;
constexpr double kShowerBelow = 0.7;
// Above this season temperature (the very hot band at home) no place further than this many
// hours is walked to.
constexpr double kScorching = 30;
constexpr double kFarInHeat = 2;
// Ice potions and water in the bag when the hero leaves home in the heat.
constexpr double kTripPotions = 2;
constexpr double kTripWater = 4;
// The ice a summer takes, laid in every spring while the iceberg's cliff grows back fast.
constexpr double kSummerIce = 200;
// The share of fullness and moisture an errand's hero needs to set out for the ice.
constexpr double kIceFed = 0.3;

class Guard {
public:
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& flag_;
};

}  // namespace

bool Upkeep::consumeFor(const std::string& wanted, bool desperate) {
    std::string best;
    double bestGain = 0;
    for (const mdl::ItemStack& stack : pilot_.save().box["bag"].things) {
        const staticData::ItemRow* row = pilot_.data().item.find(stack.key);
        if (!row || !row->effect) continue;
        // The summer's ice is for the heat: cooling is the upkeep's own step.
        if (!desperate &&
            std::find(std::begin(kCoolers), std::end(kCoolers), stack.key) != std::end(kCoolers))
            continue;
        const bool kept = std::any_of(reserved.begin(), reserved.end(), [&](const staticData::Amount& cost) {
            return cost.key == stack.key && pilot_.held(stack.key) <= cost.amount;
        });
        if (!desperate && kept) continue;
        double gain = 0;
        bool harmful = false;
        const bool cold = pilot_.state("temp") < 0;
        const bool summer = hot();
        for (const staticData::Amount& effect : *row->effect) {
            if (effect.key == wanted) gain += effect.amount;
            // Cold, what warms counts double: hot water before plain; but not against the summer.
            if (effect.key == "temp" && cold && !summer && effect.key != wanted && effect.amount > 0)
                gain += effect.amount;
            if (effect.key == "temp" && summer && effect.amount > 0) harmful = true;
            // A loss is harmful when it would take the state below half (cooling: below 10 degrees).
            if (effect.amount >= 0) continue;
            const double after = pilot_.state(effect.key) + effect.amount;
            harmful =
                harmful || (effect.key == "temp" ? after < 10 : after < 0.5 * pilot_.stateMax(effect.key));
        }
        if ((desperate || !harmful) && gain > bestGain) {
            bestGain = gain;
            best = stack.key;
        }
    }
    return !best.empty() && pilot_.use(best);
}

double Upkeep::coolingOf(const std::string& key) const {
    const staticData::ItemRow* row = pilot_.data().item.find(key);
    double cooling = 0;
    for (const staticData::Amount& effect : row && row->effect ? *row->effect : staticData::RequireList{})
        cooling -= effect.key == "temp" ? effect.amount : 0;
    // The profession's appetite multiplies every food effect (the hunter's triples it).
    return cooling * (1 + mdt::data().professionEffect.eat);
}

void Upkeep::cool(double above) {
    if (!hot()) return;
    // Two of the stored ice make a potion five times as cold at the herbal rack: potions are
    // made while ice lasts, and raw ice is sucked only when no potion fits.
    // A trip out in the heat takes its potions and water along: they are topped up at home.
    if (pilot_.save().place.curCity == "home" && pilot_.bag("water") < kTripWater) pilot_.fetch("water");
    const double wanted = pilot_.save().place.curCity == "home" ? kTripPotions : 1;
    if (pilot_.bag("icePotion") < wanted && pilot_.owns("alchemyTable") && pilot_.learned("potion_1") &&
        pilot_.held("ice") >= 2 && pilot_.travel("home")) {
        pilot_.fetch("ice");
        pilot_.make("icePotion", static_cast<int>(std::min<double>(kPotionBatch, pilot_.held("ice") / 2)),
                    ctr::player::Workshop::Alchemy);
        pilot_.fetch("icePotion");
    }
    for (int drinks = 0; drinks < 6 && pilot_.state("temp") > above; ++drinks) {
        // The coldest drink that does not chill the body out of the cosy band.
        const double room = pilot_.state("temp") - kCoolest;
        const char* cooler = nullptr;
        for (const char* key : kCoolers) {
            // Raw ice cools a fifth of its potion: sucked only against the heat itself.
            const bool wasteful = std::string_view(key) == "ice" && pilot_.state("temp") < kCoolByDay;
            if (!cooler && !wasteful && pilot_.bag(key) > 0 && coolingOf(key) <= room) cooler = key;
        }
        if (!cooler || !pilot_.use(cooler)) return;
    }
}

void Upkeep::layInIce() {
    if (pilot_.save().time.season != "spring" || !pilot_.placeOpen("iceberg")) return;
    if (pilot_.held("ice") >= kSummerIce || !safe() || pilot_.save().time.hour > 10) return;
    pilot_.note("laying in ice for the summer");
    resolver_.obtain("ice", kSummerIce, false);
}

bool Upkeep::iceLaidIn() const {
    return pilot_.held("ice") >= kSummerIce;
}

void Upkeep::cheer() {
    // Morale near nothing makes every blow miss: a thief waiting at home could not be beaten.
    if (pilot_.state("san") < kLowMorale * pilot_.stateMax("san")) consumeFor("san");
    if (!pilot_.learned("showerPlace") || pilot_.state("san") >= kShowerBelow * pilot_.stateMax("san"))
        return;
    const mdl::ItemBox* shower = mdl::findBox(pilot_.save(), "shower");
    if (!shower || shower->cd.value_or(0) > 0) return;
    // Four water, paid from the bag.
    if (pilot_.bag("water") < 4) {
        if (!resolver_.obtain("water", pilot_.held("water") + 4, false) || !pilot_.travel("home")) return;
        pilot_.fetch("water");
    }
    if (!pilot_.travel("home") || pilot_.bag("water") < 4) return;
    pilot_.shower();
}

void Upkeep::rest() {
    const bool atNight = pilot_.save().time.hour >= kDusk || pilot_.save().time.hour < 5;
    if (!pilot_.owns("sleepPlace")) return;
    if (!pilot_.travel("home")) return;
    pilot_.stash();
    cool(kCoolForNight);
    // The night's hours drain food and water, the more the colder it is: eat and drink first.
    while (pilot_.state("moist") < kFedUp * pilot_.stateMax("moist") && consumeFor("moist")) {
    }
    while (pilot_.state("full") < kFedUp * pilot_.stateMax("full") && consumeFor("full")) {
    }
    const double hour = pilot_.save().time.hour;
    // Making the night's ice potions may have taken the rest of the night.
    if (atNight && hour >= 5 && hour < kDusk) return;
    const double untilMorning = hour >= 6 ? 30 - hour : 6 - hour;
    pilot_.sleep(std::clamp(untilMorning, 1.0, 10.0));
    ++nights;
}

void Upkeep::brace(double hours) {
    if (busy_ || hours < kLongJob) return;
    Guard guard(busy_);
    if (hot()) cool(kCoolForNight);
    while (pilot_.state("moist") < kFedUp * pilot_.stateMax("moist") && consumeFor("moist")) {
    }
    while (pilot_.state("full") < kFedUp * pilot_.stateMax("full") && consumeFor("full")) {
    }
}

void Upkeep::snack() {
    while (pilot_.state("moist") < kLowDrink * pilot_.stateMax("moist") && consumeFor("moist")) {
    }
    while (pilot_.state("full") < kLowFood * pilot_.stateMax("full") && consumeFor("full")) {
    }
    while (pilot_.state("moist") < 0.25 * pilot_.stateMax("moist") && consumeFor("moist", true)) {
    }
    while (pilot_.state("full") < 0.25 * pilot_.stateMax("full") && consumeFor("full", true)) {
    }
}

bool Upkeep::wait() {
    if (!pilot_.owns("sleepPlace") || !pilot_.travel("home")) return false;
    // Hours slept away by day still drain food and water: they are got while there is daylight,
    // enough for the hours in bed and the night after them.
    tend();
    if (safe()) stockFood(kWaitFood);
    if (!pilot_.travel("home")) return false;
    pilot_.stash();
    cool(kCoolForNight);
    while (pilot_.state("moist") < kFedUp * pilot_.stateMax("moist") && consumeFor("moist")) {
    }
    while (pilot_.state("full") < kLowFood * pilot_.stateMax("full") && consumeFor("full")) {
    }
    const double hour = pilot_.save().time.hour;
    const double hours = hour >= 5 && hour < kDusk - 1 ? std::clamp(kDusk - 1 - hour, 1.0, 10.0) : 10.0;
    return pilot_.sleep(hours);
}

bool Upkeep::hot() const {
    return mdl::seasonTemperature(pilot_.save().time.day) >= kHotSeason;
}

bool Upkeep::scorching() const {
    return mdl::seasonTemperature(pilot_.save().time.day) > kScorching;
}

bool Upkeep::inReach(const std::string& place) const {
    if (place == "home") return true;
    std::optional<double> there = pilot_.routeHours(place);
    std::optional<double> back = pilot_.routeHours("home");
    if (!there) return false;
    // At the summer's height a long walk out and back heats the hero past what he carries.
    if (scorching() && *there > kFarInHeat) return false;
    // From a place on the way the way back is at most the way there plus the way home from here.
    return pilot_.save().time.hour + 2 * *there + back.value_or(0) + 1 < kDusk;
}

bool Upkeep::safe() const {
    const double hour = pilot_.save().time.hour;
    const auto fine = [this](const char* state, double share) {
        return pilot_.state(state) >= share * pilot_.stateMax(state);
    };
    // Hunger, thirst and wounds are what the upkeep's own errands put right: they do not stop
    // them (the resolver fights for nothing on low health).
    return hour >= 5 && hour < kDusk && fine("ps", 0.25);
}

void Upkeep::drink() {
    if (consumeFor("moist")) return;
    // Cold, the fire pit's hot water (water and wood) warms as it quenches.
    const bool chilled = pilot_.state("temp") < 0 && !hot();
    const char* drink = chilled && pilot_.owns("cooker") ? "hotWater" : "water";
    if (resolver_.obtain(drink, pilot_.held(drink) + 4, false) ||
        resolver_.obtain("water", pilot_.held("water") + 4, false)) {
        pilot_.travel("home");
        pilot_.fetch(drink);
        pilot_.fetch("water");
        consumeFor("moist");
    }
}

void Upkeep::feed() {
    while (pilot_.state("full") < 0.25 * pilot_.stateMax("full") && consumeFor("full", true)) {
    }
    while (pilot_.state("full") < kFedUp * pilot_.stateMax("full") && consumeFor("full")) {
    }
    if (pilot_.state("full") >= kLowFood * pilot_.stateMax("full")) return;
    // The fire pit's dishes only when there is time to cook them: starving, the hero hunts.
    if (pilot_.state("full") < 0.3 * pilot_.stateMax("full")) {
        for (int fight = 0; fight < 4 && pilot_.bag("meat") < 3 && safe() && resolver_.hunt("meat");
             ++fight) {
        }
        pilot_.travel("home");
        pilot_.fetch("meat");
        while (pilot_.state("full") < kFedUp * pilot_.stateMax("full") && consumeFor("full", true)) {
        }
        return;
    }
    for (const char* food : kFoods) {
        if (resolver_.obtain(food, pilot_.held(food) + 4, false)) break;
    }
    pilot_.travel("home");
    for (const char* food : kFoods) pilot_.fetch(food);
    while (pilot_.state("full") < kFedUp * pilot_.stateMax("full") && consumeFor("full")) {
    }
}

void Upkeep::stockFood(double fullness) {
    for (const char* food : kFoods) {
        if (foodInBag() >= fullness) break;
        resolver_.obtain(food, pilot_.held(food) + 3, false);
        pilot_.travel("home");
        pilot_.fetch(food);
    }
}

double Upkeep::foodInBag() const {
    double total = 0;
    for (const mdl::ItemStack& stack : pilot_.save().box["bag"].things) {
        const staticData::ItemRow* row = pilot_.data().item.find(stack.key);
        if (!row || !row->effect) continue;
        for (const staticData::Amount& effect : *row->effect)
            total += effect.key == "full" ? effect.amount * stack.amount : 0;
    }
    return total;
}

void Upkeep::arm() {
    if (!pilot_.owns("makeTable")) return;
    bool blade = false;
    for (const mdl::ItemStack& stack : pilot_.save().box["bag"].things) {
        const staticData::ItemRow* row = pilot_.data().item.find(stack.key);
        blade = blade || (row && row->weaponType == std::string("melee") && row->damage.value_or(0) >= 12);
    }
    if (!blade) {
        for (const char* weapon : {"longSword", "spear", "knife"}) {
            const staticData::RecipeRow* row = pilot_.data().make.find(weapon);
            if (!row || (row->science && !pilot_.learned(*row->science))) continue;
            if (resolver_.obtain(weapon, pilot_.held(weapon) + 1, false)) {
                pilot_.travel("home");
                pilot_.fetch(weapon);
                break;
            }
        }
    }
    if (pilot_.bag("bow") > 0 && pilot_.held("arrow") < 10) {
        resolver_.obtain("arrow", 20, false);
        pilot_.travel("home");
        pilot_.fetch("arrow");
    }
}

void Upkeep::dress() {
    const bool coat = pilot_.save().equip.count("jacket") > 0;
    const bool cold = mdl::seasonTemperature(pilot_.save().time.day) < kCoatWeather;
    std::string wanted;
    if (cold && !coat && pilot_.held("jacket") > 0) wanted = "jacket";
    for (const char* armour : kArmours) {
        if (!cold && coat && wanted.empty() && pilot_.held(armour) > 0) wanted = armour;
    }
    if (!cold && coat && wanted.empty()) {
        // No armour made yet: the coat comes off all the same (into the bag, when it has room).
        pilot_.takeOff("jacket");
        return;
    }
    if (wanted.empty() || (pilot_.bag(wanted) <= 0 && !pilot_.travel("home"))) return;
    pilot_.wear(wanted);
}

void Upkeep::tend(bool errands) {
    // The summer's ice is laid in on a spring morning even in the middle of another errand (the
    // dragon kit's iron is gathered for weeks): a summer without it is lost. Not on an empty
    // stomach: the iceberg's day gives nothing to eat.
    if (busy_) {
        const bool fed = pilot_.state("full") >= kIceFed * pilot_.stateMax("full") &&
                         pilot_.state("moist") >= kIceFed * pilot_.stateMax("moist");
        if (!icing_ && fed) {
            Guard guard(icing_);
            layInIce();
        }
        return;
    }
    Guard guard(busy_);
    dress();
    cool(kCoolByDay);
    cheer();
    // Hunger and thirst come before the day's errands (the spring's ice is hours away).
    if (pilot_.state("moist") < kLowDrink * pilot_.stateMax("moist")) drink();
    if (pilot_.state("full") < kLowFood * pilot_.stateMax("full")) feed();
    layInIce();
    if (errands && safe()) arm();
    for (int sleeps = 0; sleeps < 4; ++sleeps) {
        while (pilot_.state("moist") < 0.25 * pilot_.stateMax("moist") && consumeFor("moist", true)) {
        }
        if (pilot_.state("moist") < kLowDrink * pilot_.stateMax("moist")) drink();
        if (pilot_.state("full") < kLowFood * pilot_.stateMax("full")) feed();
        if (pilot_.state("hp") < 0.6 * pilot_.stateMax("hp")) consumeFor("hp");
        const double hour = pilot_.save().time.hour;
        // A cold night by the bed's fire burns a wood an hour: fetched before dusk.
        if (pilot_.learned("heatedBed") && pilot_.save().time.season == "winter" &&
            pilot_.held("wood") < 10 && hour < kDusk - 2) {
            resolver_.obtain("wood", 12, false);
        }
        const bool night = hour >= kDusk || hour < 5;
        // In the summer's heat a day in bed costs more morale than it gives back.
        const bool gloomy = pilot_.state("san") < kLowRest * pilot_.stateMax("san") && !hot();
        const bool tired = pilot_.state("ps") < kLowRest * pilot_.stateMax("ps") ||
                           pilot_.state("hp") < 0.45 * pilot_.stateMax("hp") || gloomy;
        // Food for the night, got before dusk: a cold night drains a third of the fullness.
        // The heat drains twice the cosy band's hunger: its food is got from midday on.
        const double nightFood = pilot_.save().time.season == "winter" ? 100 : hot() ? 80 : 50;
        if (hour >= kDusk - (hot() ? 6 : 3) && hour < kDusk) stockFood(nightFood);
        if (!(night || tired) || !pilot_.owns("sleepPlace")) return;
        rest();
    }
}

}  // namespace wholegame
