#pragma once
// The fight screen's stand-in: its buttons behave as the real screen's do
// (nothing while a turn plays; the rules weigh the cost), it
// passes the fight's lines to the message log and calls the controller's exit
// with its own fight when it leaves.

#include <cstdint>
#include <string>
#include <vector>

#include "app/controllers/screens/FightScreen.h"
#include "app/util/event.h"
#include "packages/mvc/ViewRegistry.h"
#include "support/game/FakeDialogs.h"

namespace game_support {

// The views root searched before the game's: fakes that stand in front of plain ones.
inline constexpr const char* kFrontViews = "test.views";

class FakeFightScreen : public FakeDialog, public ctr::screens::FightScreen {
public:
    // Remembers the fight it shows, for its exit.
    FightScreen& setFight(int64_t id) override;

    // Attack: ignored while a turn plays, else asks the rules (which weigh the cost). True when
    // the press reached the controller.
    bool pressAttack();
    // Run, Previous and Next: ignored while a turn plays.
    bool pressRun();
    bool pressPrev();
    bool pressNext();

    int64_t fightId = 0;             // the fight given by the controller
    bool turnPlaying = false;        // between `onFightProcess` true and false
    std::vector<std::string> lines;  // every `onFightMessage` line, in order

protected:
    // Listens to the turns and the fight's lines, as the real screen does.
    void onCreate() override;
    // Leaving: the controller's exit with its own fight.
    void onExitView() override;

private:
    std::vector<event::Listener> listeners_;
};

// Registers the fight screen's stand-in under the front views root.
void registerFightFakes(mvc::ViewRegistry& registry);

}  // namespace game_support
