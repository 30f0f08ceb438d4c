/*
 * Installs the fight controller and raises skills against a cost in items. upgradeSkill checks
 * everything before it changes the save, so a refused upgrade costs nothing and leaves the level
 * alone.
 */
#include "app/controllers/fight/Fight.h"

#include <memory>

#include "app/controllers/memory/Memory.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "engine/base/Log.h"

namespace ctr::fight {

void setup() {
    install(std::make_shared<FightController>());
}

FightController* fights() {
    // Null when no controller is installed or the installed one is of another type, so callers
    // must check.
    return dynamic_cast<FightController*>(controller());
}

bool upgradeSkill(const std::string& skill) {
    const staticData::SkillRow* row = staticData::get().skill.find(skill);
    if (!row || row->one) {
        engine::log::info("upgradeSkill: \"" + skill + "\" cannot be raised");
        return false;
    }
    mdl::GameSave& save = mdl::current();
    auto found = save.skill.find(skill);
    const int level = found == save.skill.end() ? 0 : found->second;
    // The cost grows with the level twice over: going from 2 to 3 takes the requirement of level 2
    // times 3.
    const staticData::RequireList cost = mdl::cloneMul(staticData::getSkillRequire(level), level + 1);
    if (mdl::checkRequireAll(save, cost) < 1) return false;
    mdl::useRequireAll(save, cost);
    save.skill[skill] = level + 1;
    ::event::dispatch(::event::onItemChange);
    memory::record(save, "upgradeSkill", {row->name.value_or(lang::LangText{skill, skill, skill})});
    return true;
}

}  // namespace ctr::fight
