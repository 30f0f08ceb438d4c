#pragma once
// A newcomer's first hours: no authored progression, only the habits a person
// forms from what the screens show. The beginner tends himself (the upkeep)
// and takes his habits in turn: he talks to the people he has seen at the
// places he stood at and brings them what their pages ask, walks once to
// every place the map reveals, builds the tiles home offers, learns what the
// mural lists, makes the tools the tool table lists and uses the washroom
// when it is ready; a person whose page
// offers what his goals lack is seen first. Things are got where the screens say they come
// from (a place's gathering finds, a recipe's cost); nothing is bought.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "wholegame/Pilot.h"
#include "wholegame/Resolver.h"
#include "wholegame/Upkeep.h"

namespace wholegame {

class Beginner {
public:
    // Plays the running game (a new game already started) with the hands.
    explicit Beginner(Hands& hands);

    // The day each goal of the first hours was first had (0: not by the last day).
    struct Days {
        int pickaxe = 0;
        int farm = 0;
        int dungeonMouth = 0;
        bool all() const { return pickaxe && farm && dungeonMouth; }
    };
    // Plays day after day until every goal is had or the day passes `lastDay`.
    Days play(int lastDay);

    // Why the play ended early ("" when it did not), and what it was doing.
    std::string stop;

    Pilot pilot;
    Resolver resolver{pilot};
    Upkeep upkeep{pilot, resolver};

private:
    // One round: the goals first, then the habit after the one that acted last; true when
    // anything was done.
    bool round();
    // Makes the pickaxe once the tool table lists it; true when made.
    bool seekGoals();
    // The items the pickaxe's recipe and the farm's cost still lack.
    std::set<std::string> goalNeeds() const;
    // The people of the places stood at: each talked to, and brought what his page asks when it
    // can be got; true when one was completed.
    bool followQuests();
    // The tiles home shows as buildable, the cheapest first; true when one was built.
    bool buildWhatHomeOffers();
    // The research the mural lists, the cheapest first; true when one was learned.
    bool learnWhatTheMuralOffers();
    // The tools the tool table lists that are not held; true when one was made.
    bool makeTheToolsOffered();
    // The washroom whenever its button is ready; true when it gave its dung.
    bool useTheWashroom();
    // Each place the map shows that was never stood at, visited once; true when one was.
    bool explore();
    // Tries the offers (cost size, key), the cheapest first, until one acts; each that does not is
    // given up for the day under `verb` + key.
    bool tryCheapest(std::vector<std::pair<double, std::string>> offers, const std::string& verb,
                     const std::function<bool(const std::string&)>& act);
    // Gets a cost the screens name, without waiting for spots to grow back.
    bool getCost(const staticData::RequireList& cost);
    // Notes the place stood at and the people its screen lists.
    void meetHere();
    void mark(Days& days);

    std::set<std::string> seen_;       // places stood at
    std::vector<std::string> people_;  // their people, in the order met
    bool mouthFound_ = false;          // the dungeon's mouth was stood at
    std::size_t next_ = 0;             // the habit tried first in the next round
    std::set<std::string> givenUp_;    // what could not be done today
};

}  // namespace wholegame
