#pragma once
// The autopilot's planner: the authored progression as an ordered list of
// milestones (events to complete or open, buildings, sciences, gear to make
// and wear), each reached by getting what it costs through the resolver and
// doing it where the game offers it.

#include <string>
#include <vector>

#include "wholegame/Pilot.h"
#include "wholegame/Resolver.h"
#include "wholegame/Upkeep.h"

namespace wholegame {

// One step of the progression.
struct Milestone {
    enum class Kind {
        Event,  // complete the event (its want got first)
        Open,   // talk to the person once, which opens a quest's place
        Build,  // own the building
        Learn,  // learn the science at the mural
        Make,   // hold `amount` of the item
        Wear,   // hold and wear the item
        Level,  // take an upgrade chain to the level (a BUILDING_UPDATE level key)
    };
    Kind kind;
    std::string key;    // the event, building, science, item or level key
    double amount = 1;  // Make: how many to hold
};

// Names a milestone for reports ("event tramp_3").
std::string describe(const Milestone& milestone);

// The progression of the world design, stage by stage, as far as the autopilot plays it.
std::vector<Milestone> progression();

class Planner {
public:
    // Plays the game the driver runs (a new game already started).
    explicit Planner(Hands& hands);

    // Reaches the milestones in order until one cannot be reached or the step budget is spent;
    // answers how many were reached.
    std::size_t run(const std::vector<Milestone>& milestones, long stepBudget);
    // Whether the milestone holds in the running game.
    bool holds(const Milestone& milestone) const;

    // Why the run stopped ("" when every milestone was reached).
    std::string stop;
    // The day each reached milestone was reached on, in order, for the run's report.
    std::vector<int> reachedOn;

    // The hands, the item resolver and the survival upkeep the planner plays with.
    Pilot pilot;
    Resolver resolver{pilot};
    Upkeep upkeep{pilot, resolver};

private:
    // Gets the milestone's cost and does it; false with `stop` set when it cannot.
    bool reach(const Milestone& milestone);
    // Talks to the event's person at its place, its want got first when it must be completed.
    bool event(const std::string& key, bool mustComplete);
    // The place whose people include the event; empty when none.
    std::string placeOf(const std::string& eventKey) const;
};

}  // namespace wholegame
