/*
 * Runs the facilities the player lives by: two with a cool-down, the well and the bed. Those that
 * take time check their conditions first and then hand `addTime` a callback that gives the goods
 * or settles the costs, writes the diary and requests the save. The callbacks fetch the current
 * save again and do not keep a reference from the start. Well water is taken on the spot, without
 * any time passing.
 */
#include "app/controllers/player/Living.h"

#include <cmath>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/ActionSteps.h"
#include "app/controllers/player/Time.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace ctr::player {

namespace {

// Whether the cool-down of a facility's box is over (a box without one is ready).
bool isReady(const mdl::GameSave& save, const char* box) {
    const mdl::ItemBox* found = mdl::findBox(save, box);
    // A missing box passes as ready too, so callers test for the box themselves.
    return !found || found->cd.value_or(0) <= 0;
}

void finishSleep(double hours, bool wood) {
    mdl::GameSave& save = mdl::current();
    const staticData::SleepViewValues& bed = staticData::get().value.sleepView;
    for (const staticData::Amount& gain : bed.canGet.value_or(staticData::RequireList{})) {
        auto state = save.player.states.find(gain.key);
        if (state == save.player.states.end()) continue;
        // `sleep` applies the whole gain before the hours pass, so a state can stand above its
        // maximum until it is trimmed here.
        double most = mdl::stateMax(state->second);
        if (state->second.amount > most) state->second.amount = most;
    }
    // The wood is only checked in `sleep` and paid here, scaled by the same hours in both places.
    if (wood && bed.require) mdl::useRequireAll(save, *bed.require, hours);
    dispatchChanges();
    memory::record(save, "sleep", {hours});
    init::checkSave();
}

}  // namespace

double bedMultiplier(const mdl::GameSave& save) {
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(save, "sleepPlaceUpdate");
    const staticData::UpgradeChain* chain = staticData::get().buildingUpdate.find("sleepPlaceUpdate");
    // Any gap on the way, be it no upgrade entry, no chain, no such level or no effect on it,
    // gives 1, the plain bed.
    if (!levels || !chain) return 1;
    const staticData::UpgradeLevel* level = chain->find(levels->current);
    return level && level->effect ? *level->effect : 1;
}

void shit() {
    mdl::GameSave& save = mdl::current();
    mdl::ItemBox* box = mdl::findBox(save, "shit");
    if (!box || !isReady(save, "shit")) return;
    const staticData::FacilityInfo& info = staticData::shitInfo();
    // The cool-down starts before the time passes, so a second call in the meantime is turned away
    // by `isReady`.
    box->cd = info.cd;
    addTime(info.timeNeed, "shit", [] {
        mdl::GameSave& done = mdl::current();
        // With a full bag only the item is lost: the cool-down, the progress and the diary entry
        // count all the same.
        if (mdl::checkAddItem(done, "bag", "shit")) {
            mdl::addItemGet(done, "bag", staticData::shitInfo().itemGet);
        } else {
            notice::pushMessageKey("bagfull");
        }
        dispatchChanges();
        achievement::updateProgress(done, "shit", 1);
        memory::record(done, "shit");
        init::checkSave();
    });
}

void shower() {
    mdl::GameSave& save = mdl::current();
    mdl::ItemBox* box = mdl::findBox(save, "shower");
    const staticData::FacilityInfo& info = staticData::showerInfo();
    // The requirement is tested now but paid in the callback, once the time has passed.
    if (!box || !isReady(save, "shower") || mdl::checkRequireAll(save, info.require) == 0) return;
    box->cd = info.cd;
    addTime(info.timeNeed, "shower", [] {
        mdl::GameSave& done = mdl::current();
        const staticData::FacilityInfo& shower = staticData::showerInfo();
        mdl::useRequireAll(done, shower.require);
        mdl::addItemGet(done, "bag", shower.itemGet);
        dispatchChanges();
        achievement::updateProgress(done, "bathe", 1);
        memory::record(done, "shower");
        init::checkSave();
    });
}

bool takeWellWater() {
    mdl::GameSave& save = mdl::current();
    if (!mdl::checkAddItem(save, "bag", "water")) {
        notice::pushMessageKey("bagfull");
        return false;
    }
    mdl::ItemBox* well = mdl::findBox(save, "well");
    mdl::ItemStack* water = well && !well->things.empty() ? &well->things.front() : nullptr;
    // An empty stack counts as a dry well, because taking water leaves the stack in place with
    // amount 0.
    if (!water || water->amount == 0) {
        notice::pushMessageKey("shihuangnotenough");
        return false;
    }
    mdl::addItemGet(save, "bag", {{"water", water->amount}});
    water->amount = 0;
    memory::record(save, "wellGet");
    event::dispatch(event::onItemChange);
    event::dispatch(event::onRemindChange);
    return true;
}

void sleep(double hours, bool wood) {
    // The finite test is needed for NaN, which would slip through both range comparisons.
    if (!std::isfinite(hours) || hours < kLeastSleepHours || hours > kMostSleepHours) return;
    mdl::GameSave& save = mdl::current();
    const staticData::SleepViewValues& bed = staticData::get().value.sleepView;
    if (wood) {
        if (!bed.science || !mdl::checkScience(save, *bed.science)) return;
        if (!bed.require || mdl::checkRequireAll(save, *bed.require, hours) == 0) return;
    }
    // The bed's level raises the gain but not the time: 2 hours at an effect of 1.5 pass 3 as the
    // factor for the states, while `addTime` and the wood still reckon with 2.
    double multiplier = bedMultiplier(save);
    mdl::playerStateChange(save, bed.canGet.value_or(staticData::RequireList{}), hours * multiplier, false,
                           true);
    addTime(
        hours, "sleep", [hours, wood] { finishSleep(hours, wood); }, wood);
}

}  // namespace ctr::player
