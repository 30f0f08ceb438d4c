#pragma once
// The death screen ("Dialog.DeathDialog", top layer) and the robber report
// ("Dialog.RobberDialog", lower layer). The death screen's buttons call the
// player controller (resurrect, newGame, share); the rules only set its reason.
// The robber dialog's ways out call the rules of controllers/player/Robber.

#include <string>

namespace ctr::screens {

// Screen names of the death and robber dialogs.
inline constexpr const char* kDeathDialog = "Dialog.DeathDialog";
inline constexpr const char* kRobberDialog = "Dialog.RobberDialog";

class DeathScreen {
public:
    virtual ~DeathScreen() = default;
    // Shows the reason's text: "frozen", "health", "hunger" or "thirsty".
    virtual DeathScreen& setReason(const std::string& reason) = 0;
};

class RobberScreen {
public:
    virtual ~RobberScreen() = default;
    // True: the forced fight panel; false: the report of stolen goods.
    virtual RobberScreen& setFight(bool fight) = 0;
};

}  // namespace ctr::screens
