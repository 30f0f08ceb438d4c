// The paced turns of a fight: each is a flow whose beats wait 0.5 / timeScale
// seconds while the fight screen plays the animations the events name. After
// every wait a turn goes on only while its fight is still the running one.

#include <string>
#include <utility>

#include "app/controllers/fight/FightController.h"
#include "app/controllers/fight/FightLines.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/event.h"
#include "app/util/lang.h"

namespace ctr::fight {

namespace {

// An attack takes four beats when the enemy survives and two when it falls; a failed escape takes
// one. At a time scale of 2 a beat is 0.25 seconds.
constexpr double kBeat = 0.5 / FightController::kTimeScale;

// Marks a turn as playing for as long as its flow lives, however it ends.
template <class Fight>
class TurnGuard {
public:
    // The flag is a plain bool, not a counter, so a fight can have only one guarded turn at a
    // time: the first guard to end would clear it for both.
    explicit TurnGuard(std::shared_ptr<Fight> fight) : fight_(std::move(fight)) {
        fight_->turnPlaying = true;
    }
    ~TurnGuard() { fight_->turnPlaying = false; }
    TurnGuard(const TurnGuard&) = delete;
    TurnGuard& operator=(const TurnGuard&) = delete;

private:
    // Shared ownership keeps the fight in existence until the destructor has cleared its flag,
    // even if the controller has dropped it.
    std::shared_ptr<Fight> fight_;
};

void heroAction(const char* action) {
    ::event::dispatch(::event::onHeroAction, std::string(action));
}

void mstAction(const char* action) {
    ::event::dispatch(::event::onMstAction, std::string(action));
}

std::string number(double value) {
    return staticData::numberText(value);
}

// The line of an enemy that does not hit, by precedence.
const char* missLine(const TurnRolls& rolls) {
    // Fear outranks frost, and frost outranks a block. The enemy's animation in attackTurn tests
    // fear and frost in the same order, so the picture and the line agree.
    if (rolls.feared) return "mst_feared";
    if (rolls.frozen) return "mst_frozon";
    if (rolls.blocked) return "mst_blocked";
    return "mst_miss";
}

// One `you_recover` line per drained state.
void recoverLines(const staticData::RequireList& drain) {
    for (const staticData::Amount& gain : drain) {
        const staticData::StateRow* state = staticData::get().state.find(gain.key);
        const std::string name = state && state->name ? lang::get(*state->name) : gain.key;
        pushMsg(fightLine("you_recover", {number(mdl::roundHalfUp(gain.amount)), name}));
    }
}

}  // namespace

// The flow holds the controller weakly, so a waiting turn does not keep it in existence. Comparing
// pointers tells fights apart reliably, because the flow's own share of the old fight stops a new
// one from taking its address. Null means the turn must stop.
std::shared_ptr<FightController> FightController::alive(const std::weak_ptr<FightController>& self,
                                                        const std::shared_ptr<Fight>& fight) {
    std::shared_ptr<FightController> controller = self.lock();
    return controller && controller->fight_ == fight ? controller : nullptr;
}

// Plays out a plan whose damage and rolls are already decided; nothing is rolled again here. The
// parameters are taken by value because they must outlast the caller across the waits.
async::Flow FightController::attackTurn(std::weak_ptr<FightController> self, std::shared_ptr<Fight> fight,
                                        AttackPlan plan, int64_t weaponSeq, std::string weaponKey) {
    // As a local of the flow it is destroyed at every co_return, and also when a waiting flow is
    // destroyed, so the flag is cleared on each way out.
    const TurnGuard<Fight> guard(fight);
    const staticData::ItemRow* weapon = staticData::get().item.find(weaponKey);
    const std::optional<std::string> weaponType = weapon ? weapon->weaponType : std::nullopt;
    // The reference stays valid across the waits because `plan` is stored in the flow itself.
    const TurnRolls& rolls = plan.rolls;

    ::event::dispatch(::event::onFightProcess, true);
    // The cost is paid before the first wait, so a fight that ends during the animation does not
    // give it back.
    mdl::playerStateUse(mdl::current(), plan.cost);
    heroAction(weaponType == "melee" ? "attack" : weaponType == "magic" ? "magic" : "shoot");
    co_await async::delay(kBeat);
    if (!alive(self, fight)) co_return;

    // This refers into the shared fight, which the flow holds, so it remains usable after
    // success() or checkDeath() has run.
    FightEnemy& mst = fight->mst;
    const std::string name = lang::get(mst.name);
    if (!plan.drain.empty()) heroAction("health");
    if (rolls.hit) {
        mstAction(weaponType == "magic" ? "magic" : weaponType == "shoot" ? "shoot" : "beating");
        mst.hp -= plan.playerDamage;
        pushMsg(fightLine("you_attack", {name, number(plan.playerDamage)}));
    } else {
        mstAction("flash");
        pushMsg(fightLine("you_miss"));
    }
    ::event::dispatch(::event::onPlayerData);
    co_await async::delay(kBeat);
    if (!alive(self, fight)) co_return;

    // Health decides the branch, not the hit roll: a hit that leaves exactly 0 wins, while a hit
    // that leaves 1 lets the enemy answer.
    if (mst.hp > 0) {
        // A blocked enemy still plays its attack, because the strike is made and the player's
        // block below meets it.
        mstAction(rolls.feared ? "feared" : rolls.frozen ? "frozon" : "attack");
        co_await async::delay(kBeat);
        if (!alive(self, fight)) co_return;
        if (rolls.enemyHits) {
            heroAction("beating");
            pushMsg(fightLine("you_attackby", {name, number(plan.enemyDamage)}));
        } else {
            if (rolls.blocked) {
                // The player dodges only a strike that was really made; against a feared or frozen
                // enemy there is no player animation.
                heroAction("block");
            } else if (!rolls.feared && !rolls.frozen) {
                heroAction("flash");
            }
            pushMsg(fightLine(missLine(rolls), {name, number(plan.enemyDamage)}));
        }
        recoverLines(plan.drain);
        if (rolls.enemyHits) mdl::playerStateChange(mdl::current(), {{"hp", plan.enemyDamage}}, 1, true);
        ::event::dispatch(::event::onPlayerData);
        co_await async::delay(kBeat);
        // The strong pointer is kept in a variable so that the controller lives through the whole
        // checkDeath() call.
        std::shared_ptr<FightController> controller = alive(self, fight);
        if (!controller) co_return;
        controller->checkDeath();
    } else if (std::shared_ptr<FightController> controller = alive(self, fight)) {
        // The victory is counted with the weapon type read at the start of the turn, before
        // success() runs and before wear can remove the weapon.
        achievement::updateFightProgress(mdl::current(), weaponType, mst.key);
        controller->success();
    }

    // The blow wore the weapon; one that broke gives way to another stack or to bare hands.
    mdl::GameSave& save = mdl::current();
    // There is no further alive() check here, so the blow that ends a fight wears the weapon too.
    // A turn that stopped at an earlier wait does not get this far.
    mdl::durableChangeSeq(save, weaponSeq, 1);
    if (weaponKey != kNoWeapon && !mdl::getItemBySeq(save, "bag", weaponSeq)) {
        // The plain lock() is enough, since the weapon list has to follow the bag even if the
        // fight has just ended.
        if (std::shared_ptr<FightController> controller = self.lock())
            controller->weapons_.rebuild(save, staticData::get());
    }
    ::event::dispatch(::event::onPlayerData);
    ::event::dispatch(::event::onItemChange);
    ::event::dispatch(::event::onFightProcess, false);
}

// Plays the enemy's strike after a failed escape. The damage arrives already decided, and the
// player pays no attack cost and wears no weapon.
async::Flow FightController::fleeTurn(std::weak_ptr<FightController> self, std::shared_ptr<Fight> fight,
                                      double enemyDamage) {
    const TurnGuard<Fight> guard(fight);
    ::event::dispatch(::event::onFightProcess, true);
    mstAction("attack");
    co_await async::delay(kBeat);
    if (!alive(self, fight)) co_return;
    heroAction("beating");
    mdl::playerStateChange(mdl::current(), {{"hp", enemyDamage}}, 1, true);
    ::event::dispatch(::event::onPlayerData);
    pushMsg(fightLine("run_miss", {number(enemyDamage)}));
    ::event::dispatch(::event::onFightProcess, false);
    // Death is checked last, after the screen has been told that the turn is over. The controller
    // is looked up again because the events above may have run other code since the last check.
    if (std::shared_ptr<FightController> controller = alive(self, fight)) controller->checkDeath();
}

}  // namespace ctr::fight
