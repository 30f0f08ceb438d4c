/*
 * Runs one fight at a time, from the request to its outcome. The two tofight calls build an enemy
 * and hand it to start, which sets fight_ and opens the screen. An attack or a failed flight works
 * out its numbers first and then launches a flow that holds the controller weakly and the fight
 * strongly. fight_ is emptied through finish, which hands back the completion to be answered, or
 * through abandon, which drops it. Both empty it before a screen closes or a completion runs, so
 * whatever is called from there finds no running fight and may start the next one.
 */
#include "app/controllers/fight/FightController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/controllers/fight/FightInputs.h"
#include "app/controllers/fight/FightLines.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"

namespace ctr::fight {

namespace {

// The saved enemy pools of the current place, or null.
const mdl::Pools* placePools(const mdl::GameSave& save) {
    // The result points into the save itself, so it is for immediate use and must not be kept
    // across a change of the place's pools.
    auto place = save.place.places.find(save.place.curCity);
    if (place == save.place.places.end() || !place->second.mst) return nullptr;
    return &*place->second.mst;
}

std::optional<std::string> drawPool(const mdl::Pools* pools) {
    if (!pools) return std::nullopt;
    std::vector<mdl::Weighted> weights;
    // The saved amount of each enemy is its weight, so the more of a kind is left, the likelier it
    // is drawn.
    for (const auto& [key, pool] : *pools) weights.push_back({key, pool.amount});
    return mdl::getRandomThing(weights).key;
}

// Lets tofight refuse before any hours are spent; pools whose amounts are all 0 count as no
// enemies.
bool hasEnemies(const mdl::Pools* pools) {
    if (!pools) return false;
    for (const auto& [key, pool] : *pools) {
        if (pool.amount > 0) return true;
    }
    return false;
}

void closeFightScreen() {
    if (screens::DialogHost* host = screens::host()) host->closeDialog(screens::kFightDialog);
}

void openLootDialog() {
    if (screens::DialogHost* host = screens::host()) host->showDialog(screens::kVictoryDialog);
}

void recordLoot(mdl::GameSave& save, const staticData::RequireList& loot) {
    // A win without loot leaves no line in the memory.
    if (!loot.empty()) memory::record(save, "fightGet", {mdl::getReceiveStr(loot, 1, " ")});
}

// A blessing adds buff x the enemy's maximum health to its state.
void bless(mdl::GameSave& save, const FightEnemy& enemy, const char* skill, const char* state) {
    // A skill at level 0 counts as not learned. Above that the level does not scale the gain: a
    // buff of 0.05 against 200 maximum health gives 10 at level 1 and at level 5.
    auto level = save.skill.find(skill);
    if (level == save.skill.end() || level->second <= 0) return;
    const double gain = skillBuff(staticData::get(), skill) * enemy.maxHp;
    mdl::playerStateChange(save, {{state, gain}});
}

}  // namespace

void FightController::tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix,
                              OnWin onWin) {
    mdl::GameSave& save = mdl::current();
    // A caller waiting on a fight that never starts hears it as not won, so its flow goes on
    // (a journey arrives) instead of waiting for ever.
    auto refuse = [&onWin](const std::string& why) {
        engine::log::error("tofight: " + why);
        // Swapped out before the call, so the completion cannot be answered a second time.
        if (OnWin done = std::exchange(onWin, nullptr)) done(false);
    };
    if (monster && !staticData::get().mst.contains(*monster)) {
        refuse("no enemy \"" + *monster + "\"");
        return;
    }
    // Checked ahead of the time cost, so asking for a fight at an empty place costs no hours.
    if (!monster && !hasEnemies(placePools(save))) {
        refuse("no enemy at \"" + save.place.curCity + "\"");
        return;
    }
    if (!onWin) {
        player::addTime(staticData::get().value.fightTimeNeed.value_or(0));
        ::event::dispatch(::event::onPlayerData);
        // The hours may have killed him: the death screen is up, no fight opens behind it.
        if (mdl::current().isDead) return;
    }
    // Drawn after the hours have passed, so the pools are read as they stand now; that is also why
    // an empty result is still handled below.
    if (!monster) monster = getRandomMst();
    std::optional<FightEnemy> enemy =
        monster ? enemyOf(staticData::get(), *monster, std::move(prefix)) : std::nullopt;
    if (!enemy) {
        refuse("no enemy drawn at \"" + mdl::current().place.curCity + "\"");
        return;
    }
    start(std::move(*enemy), std::move(onWin));
}

void FightController::tofightRobber() {
    // The thief's strength comes from the day on which the fight starts.
    std::optional<FightEnemy> robber = robberOf(staticData::get(), mdl::current().time.day);
    if (!robber) {
        engine::log::error("tofight_robber: the data has no thief");
        return;
    }
    // The completion is stored inside this controller's own fight; a strong pointer here would
    // make the two keep each other alive.
    std::weak_ptr<FightController> weak = weak_from_this();
    start(std::move(*robber), [weak](bool won) {
        auto self = weak.lock();
        // After a loss or a flight the thief stays marked as waiting, so he can be fought again.
        if (!won || !self) return;
        mdl::GameSave& save = mdl::current();
        save.robber.waiting = false;
        // success leaves the loot record and the dialog to a completion when there is one, so both
        // are done here, from the loot it stored just before the call.
        recordLoot(save, self->lastLoot_);
        openLootDialog();
    });
}

std::optional<std::string> FightController::getRandomMst() const {
    return drawPool(placePools(mdl::current()));
}

std::optional<std::string> FightController::getNightRandomMst() {
    const mdl::GameSave& save = mdl::current();
    const staticData::PlaceRow* place = staticData::get().place.find(save.place.curCity);
    // A place that has a night list draws from that list alone; the saved pools serve only when
    // the row or its list is absent.
    if (place && place->nightMst) {
        std::vector<mdl::Weighted> weights;
        for (const auto& entry : *place->nightMst)
            weights.push_back({entry.key, entry.row.balancedAmount.value_or(0)});
        return mdl::getRandomThing(weights).key;
    }
    return drawPool(placePools(save));
}

void FightController::start(FightEnemy enemy, OnWin onWin) {
    // A fight still on screen gives way; its caller hears nothing more of it.
    if (fight_) {
        // Forgotten before its screen closes, so an exit call for the old number finds nothing to
        // end.
        abandon();
        closeFightScreen();
    }
    mdl::GameSave& save = mdl::current();
    weapons_.rebuild(save, staticData::get());
    // Numbers start at 1 and are not reused by this controller, which keeps 0 free to mean no
    // fight and lets exit tell an old screen from the current one.
    fight_ = std::make_shared<Fight>(Fight{++lastId_, std::move(enemy), std::move(onWin), false});
    // The number and the name are copied out first, so nothing below reads fight_ again once the
    // dialog has been opened.
    const int64_t id = fight_->id;
    const lang::LangText name = fight_->mst.name;
    if (screens::DialogHost* host = screens::host()) {
        if (auto* screen = screens::screenAs<screens::FightScreen>(host->showDialog(screens::kFightDialog)))
            screen->setFight(id);
    }
    memory::record(save, "tofight", {name});
}

Loadout FightController::loadout() const {
    // Gathered anew on each call, so the numbers follow the save as it is now, including a weapon
    // changed a moment ago.
    return loadoutOf(mdl::current(), staticData::get(), mdt::data().professionEffect);
}

WeaponCycle::Choice FightController::getCurWeapon() {
    if (!weapons_.built()) weapons_.rebuild(mdl::current(), staticData::get());
    return weapons_.choice();
}

std::string FightController::getCurWeaponKey() const {
    return curWeaponKey(mdl::current());
}

staticData::RequireList FightController::getRequire() const {
    return attackCost(staticData::get(), loadout());
}

double FightController::getPlayerDamage() const {
    // Without a fight the getters give neutral answers instead of failing: 0 damage here, an empty
    // range chance, and a flee chance of 1.
    return fight_ ? playerDamage(staticData::get(), loadout(), fight_->mst) : 0;
}

RangeChance FightController::getChance() const {
    // The namespace has to be spelled out, because inside the class the plain name means this
    // method.
    return fight_ ? fight::getChance(staticData::get(), loadout(), fight_->mst) : RangeChance{};
}

double FightController::getRunChance() const {
    return fight_ ? runChance(staticData::get(), loadout(), fight_->mst) : 1;
}

void FightController::step(int by) {
    // Called for its side effect: it builds the cycle when no fight has done so, and stepping
    // needs a built one.
    getCurWeapon();
    if (weapons_.step(mdl::current(), by)) ::event::dispatch(::event::onPlayerData);
}

void FightController::prevWeapon() {
    step(-1);
}

void FightController::nextWeapon() {
    step(+1);
}

void FightController::attack() {
    if (!fight_) return;
    // One turn at a time: a second press would otherwise draw and pay for another turn on top of
    // the one being played.
    if (fight_->turnPlaying) {
        engine::log::info("attack: a turn is still playing");
        return;
    }
    mdl::GameSave& save = mdl::current();
    const staticData::Registry& data = staticData::get();
    // A local copy that is not const, because the ammunition lookup below adds a zero entry for an
    // item the loadout does not hold.
    Loadout hero = loadout();
    const staticData::ItemRow& weapon = weaponRow(data, hero);
    // Without ammunition the turn never takes place: nothing is drawn, drained or heated.
    if (weapon.bullet && hero.held[*weapon.bullet] < 1) {
        const staticData::ItemRow* ammo = data.item.find(*weapon.bullet);
        notice::pushMessage(
            fightLine("no_bullet", {ammo && ammo->name ? lang::get(*ammo->name) : *weapon.bullet}));
        return;
    }
    // The ammunition is part of this cost too, but it was tested first so that its absence gets
    // its own message.
    if (mdl::checkRequire(save, attackCost(data, hero)) < 1) {
        notice::pushMessageKey("neednotenough");
        return;
    }
    // The weapon's sequence number and key are taken now and travel with the turn, so a weapon
    // chosen while it plays does not change what it started with; -1 stands for no saved number.
    const int64_t weaponSeq = save.fight.curWeaponSeq.value_or(-1);
    // All the dice of the turn fall here, before the save is touched, so the drain and the
    // ammunition below cannot alter the numbers of the same blow.
    AttackPlan plan = planAttack(data, hero, fight_->mst, engine::random());
    if (!plan.drain.empty()) mdl::playerStateUse(save, plan.drain, true);
    if (hero.weapon == "fireStaff") {
        auto temp = save.player.states.find("temp");
        // Heats by 10 up to 50: 30 becomes 40 and 45 becomes 50. A temperature already at 50 or
        // more is left alone, so the cap never cools the player.
        if (temp != save.player.states.end() && temp->second.amount < 50)
            temp->second.amount = std::min(temp->second.amount + 10, 50.0);
    }
    // One piece goes for each attack, whether the blow hits or misses.
    if (weapon.bullet) mdl::useItem(save, "bag", *weapon.bullet, 1);
    // The flow shares the fight object, so the enemy stays valid for it even when the controller
    // has moved on; the weak pointer lets the controller go in the meantime.
    async::create([self = weak_from_this(), fight = fight_, plan = std::move(plan), weaponSeq,
                   key = hero.weapon]() mutable {
        return attackTurn(self, fight, std::move(plan), weaponSeq, std::move(key));
    });
}

void FightController::runAway() {
    if (!fight_) return;
    if (fight_->turnPlaying) {
        engine::log::info("runAway: a turn is still playing");
        return;
    }
    mdl::GameSave& save = mdl::current();
    const Loadout hero = loadout();
    // Worked out before the roll, from the same loadout as the flee chance, and used only when the
    // flight fails.
    const double damage = mstDamage(staticData::get(), hero, fight_->mst, fight_->mst.damage);
    const double chance = runChance(staticData::get(), hero, fight_->mst);
    if (engine::random().real() < chance) {
        // The fight is closed and the flight recorded before the caller hears false, so a
        // completion that starts another fight does not meet this one.
        OnWin done = finish();
        achievement::updateProgress(save, "run");
        memory::record(save, "runaway");
        if (done) done(false);
    } else {
        async::create(
            [self = weak_from_this(), fight = fight_, damage] { return fleeTurn(self, fight, damage); });
    }
    ::event::dispatch(::event::onPlayerData);
}

void FightController::exit(int64_t fightId) {
    // A screen that closes late carries the number of its own fight; when another one runs by
    // then, the numbers differ and nothing happens.
    if (fight_ && fight_->id == fightId) abandon();
}

void FightController::abandon() {
    std::shared_ptr<Fight> fight = std::exchange(fight_, nullptr);
    // A turn still playing holds the fight: dropping the completion now ends the caller's
    // waiting flow with it, rather than when that turn lets go.
    fight->onWin = nullptr;
}

FightController::OnWin FightController::finish() {
    // Emptied before the screen closes, so an exit call coming from that closing does nothing and
    // the completion survives to be returned.
    std::shared_ptr<Fight> fight = std::exchange(fight_, nullptr);
    closeFightScreen();
    // Taken out before anyone hears it: a completion is called at most once.
    return fight ? std::exchange(fight->onWin, nullptr) : OnWin{};
}

bool FightController::checkDeath() {
    player::checkDeath(true);
    mdl::GameSave& save = mdl::current();
    if (!save.isDead) return false;
    OnWin done = finish();
    // Granted only once, while the two memory lines below are written at every death.
    if (!achievement::isCompleted("dead1")) achievement::complete(save, "dead1");
    memory::record(save, "defeat");
    memory::record(save, "dead");
    // Answered last, when the death is fully recorded and the fight is gone.
    if (done) done(false);
    return true;
}

void FightController::success() {
    // Death goes first: a player killed by the cost of his winning blow loses, gets no loot, and
    // his caller hears false.
    if (checkDeath()) return;
    mdl::GameSave& save = mdl::current();
    // Must come before finish, which drops the enemy the loot is read from, and before the
    // completion, since the thief's one reads lastLoot_.
    lastLoot_ = fight_ ? handleReward(fight_->mst) : staticData::RequireList{};
    const staticData::RequireList loot = lastLoot_;
    OnWin done = finish();
    memory::record(save, "win");
    if (done) {
        done(true);
        return;
    }
    recordLoot(save, loot);
    openLootDialog();
}

staticData::RequireList FightController::handleReward(const FightEnemy& enemy) {
    mdl::GameSave& save = mdl::current();
    // The blessings go by the enemy's maximum health, so its prefixes raise them as well.
    bless(save, enemy, "blood", "hp");
    bless(save, enemy, "absorb", "san");
    staticData::RequireList loot = lootList(enemy, engine::random());
    mdl::addItemGet(save, "register", loot);
    ::event::dispatch(::event::onItemChange);
    return loot;
}

}  // namespace ctr::fight
