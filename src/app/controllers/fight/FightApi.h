#pragma once
// What the other rules ask of the fight controller: start a fight, start the
// fight against the thief waiting at home, draw an enemy for a night ambush,
// and tell whether a fight runs. The controller itself installs its
// implementation here; until one is installed no fight can start.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/models/gameData/GameSave.h"

namespace ctr::fight {

// The fight controller as the other rules call it. Every call runs on the game thread.
class FightApi {
public:
    // Told once how a fight ended: true after a win, false after a flight or the player's death.
    using OnWin = std::function<void(bool won)>;

    virtual ~FightApi() = default;

    // Starts a fight with an enemy key (none: a random enemy of the current place), elite prefixes
    // (none: a fight without prefixes at all) and a completion. Without a completion the fight costs
    // its hours first and a win opens the loot dialog itself; with one it costs no time. A fight
    // that cannot start answers its completion with false at once.
    virtual void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix,
                         OnWin onWin) = 0;
    // Starts the fight against the thief waiting at home.
    virtual void tofightRobber() = 0;
    // A night enemy of the current place drawn by weight (its night monsters, else its monsters);
    // nothing when the place has none.
    virtual std::optional<std::string> getNightRandomMst() = 0;
    // Whether a fight runs now.
    virtual bool isFighting() const = 0;
};

// The fight controller in place; null until one is installed.
FightApi* controller();
// Puts a fight controller in place; null removes it.
void install(std::shared_ptr<FightApi> fight);

}  // namespace ctr::fight
