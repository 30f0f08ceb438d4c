#pragma once
// The fight controller (`ctr::fight`): one turn-based fight at a time between
// the player and one enemy. It builds the enemy, offers the weapons the player
// carries, opens the fight screen, plays each attack or flee turn as a paced
// flow of events the screen animates, ends the fight by a win, a flight or the
// player's death, puts the loot into the register box and tells the caller how
// the fight ended. Its numbers are those of FightFormulas.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/fight/FightEnemy.h"
#include "app/controllers/fight/FightFormulas.h"
#include "app/controllers/fight/WeaponCycle.h"
#include "app/util/async.h"

namespace ctr::fight {

// Lives behind the FightApi seam; it must be owned by a shared_ptr (its turns hold it weakly).
class FightController : public FightApi, public std::enable_shared_from_this<FightController> {
public:
    // Speed of the fight's animations: each beat of a turn lasts 0.5 / timeScale seconds.
    static constexpr double kTimeScale = 1.5;

    // Without a completion the fight first costs the FIGHT `timeNeed` hours (no fight opens when
    // they kill the player) and a win opens the loot dialog; with one it costs no time and the
    // completion hears the outcome once. An unknown enemy, or none at a place without enemies, is
    // refused with a console line, and its completion hears false. A fight still running is
    // closed uncalled: the flow waiting on its completion ends.
    void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix, OnWin onWin) override;
    // The thief waiting at home, grown with the game day; costs no time, and a win opens the loot
    // dialog and sends the thief away.
    void tofightRobber() override;
    // A night enemy of the current place by weight: its PLACE night enemies, else those met there.
    std::optional<std::string> getNightRandomMst() override;
    // Whether a fight runs (from its start until its win, flight, death or exit).
    bool isFighting() const override { return fight_ != nullptr; }

    // A weighted random enemy of the current place (its saved enemy pools); nothing when it has none.
    std::optional<std::string> getRandomMst() const;

    // What the fight screen shows: the enemy (null when no fight runs), the number of the running
    // fight (0 when none) and the animation speed.
    const FightEnemy* enemy() const { return fight_ ? &fight_->mst : nullptr; }
    int64_t fightId() const { return fight_ ? fight_->id : 0; }
    double timeScale() const { return kTimeScale; }

    // The chosen weapon and its neighbours (built from the bag when no fight has built them yet).
    WeaponCycle::Choice getCurWeapon();
    // The numbers before the player acts: the chosen weapon, the cost of one attack, the next
    // hit's damage, the hit chance with the range gap, and the flee chance.
    std::string getCurWeaponKey() const;
    staticData::RequireList getRequire() const;
    double getPlayerDamage() const;
    RangeChance getChance() const;
    double getRunChance() const;

    // Choose the neighbouring weapon of the cycle (nothing at the ends); `onPlayerData`.
    void prevWeapon();
    void nextWeapon();
    // Plays one attack turn. Refused while no fight runs or a turn plays, and when the attack
    // cannot be paid; without ammunition it toasts `no_bullet` and nothing of the turn happens.
    void attack();
    // One flee attempt: the fight ends, or the enemy strikes as a turn. Refused like attack.
    void runAway();
    // The fight screen left: ends that fight, when it is still the running one, without telling
    // its caller (nothing more of it happens; a flow waiting on it ends). A later fight is left alone.
    void exit(int64_t fightId);

private:
    // The running fight.
    struct Fight {
        int64_t id = 0;
        FightEnemy mst;
        OnWin onWin;
        bool turnPlaying = false;
    };

    void start(FightEnemy enemy, OnWin onWin);
    Loadout loadout() const;
    void step(int by);
    // Whether this fight is still the running one of the controller behind `self`.
    static std::shared_ptr<FightController> alive(const std::weak_ptr<FightController>& self,
                                                  const std::shared_ptr<Fight>& fight);
    static async::Flow attackTurn(std::weak_ptr<FightController> self, std::shared_ptr<Fight> fight,
                                  AttackPlan plan, int64_t weaponSeq, std::string weaponKey);
    static async::Flow fleeTurn(std::weak_ptr<FightController> self, std::shared_ptr<Fight> fight,
                                double enemyDamage);
    // Ends the running fight: forgets it, closes its screen and answers its completion (taken out).
    OnWin finish();
    // Forgets the running fight (there must be one) and drops its completion unanswered.
    void abandon();
    // The fight's death check: a dead player loses; answers whether he is dead.
    bool checkDeath();
    // Ends a won fight (unless the turn's cost killed the player): loot, screen, completion.
    void success();
    // Grants the blessings and the loot list of the enemy into the register box.
    staticData::RequireList handleReward(const FightEnemy& enemy);

    std::shared_ptr<Fight> fight_;
    int64_t lastId_ = 0;
    WeaponCycle weapons_;
    staticData::RequireList lastLoot_;  // the loot of the last win, for the thief's completion
};

}  // namespace ctr::fight
