#pragma once
// The death screen ("Dialog.DeathDialog", top layer) and the robber report
// ("Dialog.RobberDialog", lower layer). The death screen's buttons call the
// player controller (resurrect, newGame, share); the rules only set its reason.

#include <string>

namespace ctr::screens {

// Screen names of the death and robber dialogs.
inline constexpr const char* kDeathDialog = "Dialog.DeathDialog";
inline constexpr const char* kRobberDialog = "Dialog.RobberDialog";

class DeathDialog {
public:
    virtual ~DeathDialog() = default;
    // Shows the reason's text: "frozen", "health", "hunger" or "thirsty".
    virtual DeathDialog& setReason(const std::string& reason) = 0;
};

class RobberDialog {
public:
    virtual ~RobberDialog() = default;
    // True: the forced fight panel; false: the report of stolen goods.
    virtual RobberDialog& setFight(bool fight) = 0;
};

}  // namespace ctr::screens
