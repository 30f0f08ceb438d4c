#pragma once
// The fight screen ("Dialog.FightDialog", lower layer), opened and closed by
// the fight controller. It reads the enemy, the weapon choice and the numbers
// from the controller (ctr::fight::fights()), asks it to attack, flee and
// switch weapons, and animates the turns from the broadcast events:
//   `onFightProcess`  bool: a turn starts (true) or ends (false); buttons do nothing between
//   `onHeroAction`    std::string: attack, magic, shoot, health, block, flash or beating
//   `onMstAction`     std::string: magic, shoot, beating, flash, attack, feared or frozon
//   `onFightMessage`  std::string: a line for the message log (ctr::player::print)
// Its skeletons play at the controller's timeScale().

#include <cstdint>

namespace ctr::screens {

// The screen name of the fight screen.
inline constexpr const char* kFightDialog = "Dialog.FightDialog";

class FightScreen {
public:
    virtual ~FightScreen() = default;
    // The fight this screen shows. The screen hands the number back to the controller's exit
    // when it leaves, so a close that lands late ends only its own fight.
    virtual FightScreen& setFight(int64_t fightId) = 0;
};

}  // namespace ctr::screens
