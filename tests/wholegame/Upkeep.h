#pragma once
// The autopilot's survival upkeep: between the planner's steps the hero
// dresses for the season, drinks, eats, cools himself and showers in the summer,
// sleeps the night at home and sleeps off low health, stamina and morale, getting
// water, food and ice potions through the resolver when the bag has none.

#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"

namespace wholegame {

class Pilot;
class Resolver;

class Upkeep {
public:
    // Tends the pilot's hero, getting supplies through the resolver.
    Upkeep(Pilot& pilot, Resolver& resolver) : pilot_(pilot), resolver_(resolver) {}

    // Puts right whatever state runs low; does nothing when every state is fine. Without
    // `errands` the weapons and ammunition are not got (the day is kept for a far trip).
    void tend(bool errands = true);
    // Whether the hero may go on working outside: daylight before dusk and stamina left.
    bool safe() const;
    // Passes time at home for spots to grow back: by day up to the hour before dusk (when the
    // night's food is got), fed and watered first. False without a bed.
    bool wait();
    // Before a workshop job of the hours: a long one (a dragon sword's five) is not broken for a
    // drink, so the hero drinks and eats up from the bag first, and in the heat cools down as
    // for a night.
    void brace(double hours);
    // Spring: gathers the next summer's ice at the iceberg by morning, up to what a summer takes.
    void layInIce();
    // Whether the ice for a summer is held.
    bool iceLaidIn() const;
    // Goes home, eats and drinks for the night and sleeps until the morning (at most 10 hours).
    void rest();
    // Eats and drinks from the bag alone (no errand for more): where the world is out of reach.
    void snack();
    // Whether the season is hot enough to be cooled against (above 12: the body climbs into the
    // warm and hot bands), and at its height (above 30), when the hero keeps near home.
    bool hot() const;
    bool scorching() const;
    // Whether a trip to the place and back, with an hour's work there, ends before dusk.
    bool inReach(const std::string& place) const;
    // Whether the upkeep itself is getting something (it is not tended again meanwhile).
    bool busy() const { return busy_; }
    // Nights slept at home, for the run's report.
    int nights = 0;
    // What a milestone's cost has got together (a quest's want carried to a far person over
    // some days): not eaten or drunk unless starving or parched.
    staticData::RequireList reserved;

private:
    // Eats or drinks the bag item that raises the state most without lowering another; true when it did.
    // `desperate`: any loss is borne (starving or dying of thirst comes first).
    bool consumeFor(const std::string& state, bool desperate = false);
    // Drinks from the bag, getting water (hot water in the cold) first when it has none.
    void drink();
    // Eats up to well fed, getting food first when the bag has too little.
    void feed();
    // Weapons wear out in fights: keeps a blade in the bag (the best the workshop makes now) and
    // arrows for the bow.
    void arm();
    // The fur coat against the cold, taken off for the body armour when the seasons warm again:
    // worn in a mild season it heats the hero into the hot band (thirst and morale).
    void dress();
    // Gets food into the bag until it would give the fullness (what the day's errands can get).
    void stockFood(double fullness);
    // The fullness the bag's food would give, eaten all.
    double foodInBag() const;
    // Summer: drinks something cold while the body is above `above` degrees, making ice potions at
    // the herbal rack from the stored ice when the bag has nothing cold left.
    void cool(double above);
    // Degrees a bag item takes off the body when drunk (the profession's factor included).
    double coolingOf(const std::string& key) const;
    // Summer: the heat drains morale, and at none every blow deals nothing: a shower at home
    // when morale runs low and the shower is ready.
    void cheer();

    Pilot& pilot_;
    Resolver& resolver_;
    bool busy_ = false;   // tending: what the resolver does for it is not tended again
    bool icing_ = false;  // laying in the summer's ice from within another errand
};

}  // namespace wholegame
