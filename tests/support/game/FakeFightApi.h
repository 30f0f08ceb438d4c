#pragma once
// The fight controller's stand-in for rule tests: it records every fight it is
// asked for and ends each one as the test scripts it, won or lost, at once or
// when the test says. A won fight leaves its loot in the register box first, as
// the real fight's victory does.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/fight/FightApi.h"
#include "app/models/gameData/GameSave.h"

namespace game_support {

// The scripted fight controller; install it with ctr::fight::install.
class FakeFightApi : public ctr::fight::FightApi {
public:
    // One fight asked for.
    struct Fight {
        std::optional<std::string> monster;
        std::optional<mdl::KeySet> prefix;
    };

    // Records the fight; with a scripted outcome waiting it ends at once, else it waits for finish().
    void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix, OnWin onWin) override;
    // Counts the fight against the thief; nothing more.
    void tofightRobber() override { ++robberFights; }
    // The night ambusher the test set.
    std::optional<std::string> getNightRandomMst() override { return nightMonster; }
    // Whether a fight waits for finish().
    bool isFighting() const override { return waiting_; }

    // Ends the waiting fight (true: won); false when none waits.
    bool finish(bool won);

    std::deque<bool> outcomes;                // answered at once to the next fights, in order
    mdl::RequireList winLoot{{"gold", 3}};    // what a won fight leaves in the register box
    std::vector<Fight> fights;                // every fight asked for, in order
    int robberFights = 0;                     // fights against the thief at home
    std::optional<std::string> nightMonster;  // the night ambusher offered (none by default)

private:
    OnWin pending_;
    bool waiting_ = false;
};

}  // namespace game_support
