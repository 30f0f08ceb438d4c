#pragma once
// The autopilot's fight tactics, from the numbers the fight screen shows: the weapon whose
// strikes promise the least loss of health, and each turn fighting on or fleeing, whichever is
// less likely to kill; and the open fight played to its end by touches.

namespace wholegame {

class Pilot;

// A chance of death the hero fights through rather than fleeing.
inline constexpr double kFightRisk = 0.02;
// Attacks refused in a row (no ammunition) before the hero gives up striking and runs.
inline constexpr int kMostRefusals = 8;

class FightTactics {
public:
    // Fights for the pilot, through its hands, journal and failure report.
    explicit FightTactics(Pilot& pilot);

    // The chance the open fight kills the hero if he fights on, or if he keeps trying to flee.
    // `landedShare`, when not negative, caps the hero's hit chance at the share of his strikes
    // that have landed in this fight (the shown chance may promise more than the blows give).
    double deathRisk(bool fleeing, double landedShare = -1) const;
    // The hit chance to weigh a fight's next turn with after `misses` strikes in a row took
    // nothing off the enemy: two and more cap it at what was seen, with half a strike's luck
    // (negative: the shown chance).
    static double landedShare(int misses) { return misses >= 2 ? 0.5 / (misses + 1.0) : -1; }
    // Walks the fight screen's weapon arrows to the weapon whose shown numbers promise the least
    // loss of health, the weakest of those that promise as little.
    void chooseWeapon();
    // Plays the open fight to its end; each turn fights on or flees, whichever is less likely
    // to kill (a small risk is fought through).
    void fight();

private:
    Pilot& pilot_;
};

}  // namespace wholegame
