#pragma once
// The fight controller as the game reaches it: start-up puts it behind the
// FightApi seam, and the fight screen and the skill list find it here.

#include <string>

#include "app/controllers/fight/FightController.h"

namespace ctr::fight {

// Start-up step: puts a fresh fight controller in place (no fight running).
void setup();
// The game's fight controller when it is the one in place; null when none is, or a stand-in.
FightController* fights();

// Raises a skill one level, paid from the bag and the storage bin together: the unit cost of
// the level (staticData::getSkillRequire) times the next level, so 100 gold from level 9.
// Nothing happens (false) for a blessing, a key without a SKILL row or a cost that is short.
bool upgradeSkill(const std::string& skill);

}  // namespace ctr::fight
