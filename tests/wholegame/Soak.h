#pragma once
// The seeded soak: a player who does random legal things through the same
// rules the screens call (travel, gather, fight, talk, build, make, cook,
// sleep, use and move items, answer every dialog any way it offers), some
// steps overlapping the last one's flow, with the invariants checked at every
// idle moment. A death is met with a revival, as a player would.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/game/GameDriver.h"
#include "wholegame/Invariants.h"

namespace wholegame {

class Soak {
public:
    // Plays the driver's running game; the seed fixes the player's choices.
    Soak(game_support::GameDriver& game, uint64_t seed);

    // Plays the actions; answers every invariant that broke, with the action number (empty: none).
    std::vector<std::string> run(int actions);

    // What the run did, for its report: actions by kind, idle checks, deaths met.
    std::map<std::string, int> done;
    int idleChecks = 0;
    int deaths = 0;
    // The console's error lines of the run, each once, for its report.
    std::vector<std::string> errorLines() const;

private:
    // One random action of those the screens offer, with random arguments.
    void act();
    // Answers one open dialog in a random way it offers; false when none was open.
    bool answerOne();
    // The last dialogs opened, newest last, for the report of a step that never settled.
    std::string lastOpened() const;
    // Answers dialogs and runs the clock until nothing is pending (bounded).
    bool settle();
    // The checks of an idle moment (travel guard, save round trip, listeners) and of every
    // moment (flow failures, negative amounts); what broke goes into broken_.
    void checkIdle(int action);
    void checkAlways(int action);
    // A random number in [0, count) and a random key of a design table.
    int pick(int count);
    template <class Table>
    std::string anyKey(const Table& table);

    game_support::GameDriver& game_;
    std::mt19937_64 rng_;
    ErrorLog log_;
    std::vector<std::string> broken_;
    std::map<std::string, std::size_t> baseline_;
    bool haveBaseline_ = false;
};

}  // namespace wholegame
