/*
 * Builds a Loadout by copying from the game save, which it only reads. The weapon key is settled
 * first, because the weapon's row then decides which ammunition is looked up in the bag. A choice
 * that no longer resolves ends as bare hands.
 */
#include "app/controllers/fight/FightInputs.h"

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Clock.h"
#include "app/models/staticData/DesignKeys.h"

namespace ctr::fight {

namespace {

void holdFirstStack(const mdl::GameSave& save, Loadout& hero, const std::string& key) {
    std::optional<mdl::StackAt> stack = mdl::getItem(save, "bag", key);
    // Only one stack counts: with stacks of 5 and 20 the loadout holds 5. No stack at all gives 0.
    hero.held[key] = stack ? stack->stack->amount : 0;
}

}  // namespace

std::string curWeaponKey(const mdl::GameSave& save) {
    const int64_t seq = save.fight.curWeaponSeq.value_or(-1);
    if (seq < 0) return kNoWeapon;
    std::optional<mdl::StackAt> stack = mdl::getItemBySeq(save, "bag", seq);
    return stack ? stack->stack->key : std::string(kNoWeapon);
}

Loadout loadoutOf(const mdl::GameSave& save, const staticData::Registry& data,
                  const mdt::ProfessionEffect& profession) {
    Loadout hero;
    hero.weapon = curWeaponKey(save);
    for (const auto& [key, same] : save.equip) hero.worn.push_back(key);
    hero.skill = save.skill;
    hero.states = save.player.states;
    hero.profession = profession;
    if (const staticData::ItemRow* weapon = data.item.find(hero.weapon); weapon && weapon->bullet)
        holdFirstStack(save, hero, *weapon->bullet);
    holdFirstStack(save, hero, staticData::itemKey::kFlyKnife);
    // The day part matters only outside the dungeon; without a part, or without a factor in it,
    // the buff stays 1.
    if (save.place.curPos != "dungeon") {
        const staticData::DayPart* part = mdl::getTimeData(save).part;
        hero.runawayBuff = part ? part->runawayBuff.value_or(1) : 1;
    }
    return hero;
}

}  // namespace ctr::fight
