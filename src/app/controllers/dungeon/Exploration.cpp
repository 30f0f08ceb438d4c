/*
 * Turns exploration degrees and worn equipment into the odds of a search. The degrees sit in the
 * save's dungeon.stairData, one number per floor: discoverInc raises the current floor's entry,
 * and both chance getters read it back through explorationOf, so each gain lowers the next odds on
 * that floor.
 */
#include "app/controllers/dungeon/Exploration.h"

#include <algorithm>
#include <optional>

#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace ctr::dungeon {

namespace {

// The product of one chance factor over the worn equipment; items without the column count 1.
double equipFactor(const mdl::GameSave& save, std::optional<double> staticData::ItemRow::*column) {
    const staticData::Registry& data = staticData::get();
    double product = 1;
    for (const auto& [key, worn] : save.equip) {
        const staticData::ItemRow* row = data.item.find(key);
        // An unknown key or an unset column leaves the product as it was, so with nothing worn the
        // factor is 1.
        if (row && row->*column) product *= *(row->*column);
    }
    return product;
}

double searchChance(const mdl::GameSave& save, double base, double factor) {
    const double e = explorationOf(save, save.dungeon.stairCount);
    // Beyond the full degree nothing is left, however the equipment multiplies.
    const double left = std::max(0.0, 1 - e / staticData::kMaxDiscover);
    // The factor scales the chance of missing, so one below 1 helps: base 0.5, factor 0.8 and
    // degree 9 of 45 give (1 - 0.4) x 0.8 = 0.48. A factor above 2 would turn that negative, hence
    // the clamp.
    return std::clamp((1 - (1 - base) * factor) * left, 0.0, 1.0);
}

}  // namespace

double explorationOf(const mdl::GameSave& save, int floor) {
    auto found = save.dungeon.stairData.find(floor);
    return found == save.dungeon.stairData.end() ? 0 : found->second;
}

void discoverInc(mdl::GameSave& save, double amount) {
    // The first gain on a floor creates its entry at 0.
    save.dungeon.stairData[save.dungeon.stairCount] += amount;
    ::event::dispatch(::event::onDungeonData);
}

double getBattleChance(const mdl::GameSave& save) {
    return searchChance(save, kBattleChance, equipFactor(save, &staticData::ItemRow::battleChanceMul));
}

double getRewardChance(const mdl::GameSave& save) {
    return searchChance(save, kRewardChance, equipFactor(save, &staticData::ItemRow::rewardChanceMul));
}

bool isGameFinished(const mdl::GameSave& save) {
    return save.finishGame.value_or(false);
}

}  // namespace ctr::dungeon
