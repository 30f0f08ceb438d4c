#pragma once
// The seeded soak through the real screens: a player who touches any control a
// finger can reach on the screen in front of him (half the time the one the
// tutorial's hand points at, now and then the back key, now and then before the
// last touch has played out), with the invariants
// checked at every idle moment: the save round-trips, no amount goes negative,
// no error escapes a flow, no listeners pile up behind closed dialogs, and no
// dialog stays open with nothing to close it.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "wholegame/Invariants.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

class ScreenSoak {
public:
    // Touches the running game through the hands; the seed fixes the choices.
    ScreenSoak(Hands& hands, uint64_t seed);

    // Takes the actions; answers every invariant that broke, each naming its moment (empty: none).
    std::vector<std::string> run(int actions);

    // What the run did, for its report: touches by control name, idle checks, deaths met,
    // blind touches (a dialog showed no control) and the screens seen.
    std::map<std::string, int> touched;
    std::map<std::string, int> screensSeen;
    int idleChecks = 0;
    int deaths = 0;
    int blindTouches = 0;
    // The console's error lines of the run, each once.
    std::vector<std::string> errorLines() const;

private:
    // One touch (or the back key) of those the screen offers.
    void act();
    // The checks of an idle moment and of every moment; what broke goes into broken_.
    void checkIdle(int action);
    void checkAlways(int action);
    // Notes a broken invariant with the moment's picture (the first few only).
    void breaks(int action, const std::string& what);
    int pick(int count);

    Hands& hands_;
    std::mt19937_64 rng_;
    uint64_t seed_;
    ErrorLog log_;
    std::vector<std::string> broken_;
    // Listener counts at the first idle moment of each set of open screens.
    std::map<std::string, std::map<std::string, std::size_t>> baseline_;
    // The dialog that showed no control at the last idle moment (null: none).
    const mvc::View* bare_ = nullptr;
    bool deathOpen_ = false;
};

}  // namespace wholegame
