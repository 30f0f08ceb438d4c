#pragma once
// A stage for runs through the real screens: the game's own application over
// every registered screen and the shipped design data, entered on the cover, and
// the hands that play it. A new game starts as a player starts one: the cover's
// start button, the name typed, the profession chosen, the opening story read.

#include <functional>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "app/views/Cover/FlowStage.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

class ScreenRun : public flow_test::FlowStage {
protected:
    // The game's rule seams as its start-up sets them: the fight and the dungeon controllers, the
    // badge and quest-icon rules, the toast queue of achievements.
    void SetUp() override;
    void TearDown() override;
    // From the cover to home in a new game of the named hero, with the random source seeded.
    void startOnTheCover(const std::string& name, uint64_t seed);
    // A stored game continued from the cover to home: a new game of a hunter past the tutorial,
    // shaped by `prepare` (items, buildings, sciences, the place) before it is saved.
    void continueOnTheCover(const std::function<void(mdl::GameSave&)>& prepare, uint64_t seed = 1);

    Hands hands;
};

}  // namespace wholegame
