#pragma once
// What a fight reads of the running game, gathered into the formulas' inputs:
// the chosen weapon, the worn equipment, skills, states, the ammunition held,
// the profession and the day part's flee factor.

#include <string>

#include "app/controllers/fight/FightFormulas.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"
#include "app/models/tempData/TempData.h"

namespace ctr::fight {

// The item key of the chosen weapon: the bag stack of `curWeaponSeq` when it is 0 or more and
// still in the bag, else bare hands (`noWeapon`).
std::string curWeaponKey(const mdl::GameSave& save);

// The loadout the player fights with now.
Loadout loadoutOf(const mdl::GameSave& save, const staticData::Registry& data,
                  const mdt::ProfessionEffect& profession);

}  // namespace ctr::fight
