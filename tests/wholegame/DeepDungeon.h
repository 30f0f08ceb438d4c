#pragma once
// The whole dungeon through the real rules: from home the hero enters by the
// travel rules, searches, fights every battle through the fight screen, heals
// from the bag, takes the stairs, and climbs home (a home room or the return
// scroll) to restock when low, then jumps back down with the rope. Each band
// is played with the gear and skill levels the balance plan gives it.

#include <string>
#include <string_view>
#include <vector>

namespace wholegame {

class Pilot;

// The belongings and skill levels of the stage that fights down to `lastFloor`.
struct DeepStage {
    int lastFloor = 0;
    std::string blade;
    std::string ranged;
    std::vector<std::string> worn;
    int melee = 0;  // the ranged skill is trained half as far
    int def = 0;
    int agile = 0;
};

// The stages in order, from the first band to the final boss (the balance plan's loadouts).
const std::vector<DeepStage>& deepStages();

class DeepDungeon {
public:
    explicit DeepDungeon(Pilot& pilot) : pilot_(pilot) {}

    // Plays from home down to the floor (100: through the final boss) within the number of
    // trips into the dungeon; answers the deepest floor reached. `stop` says why it ended early.
    int run(int goal, int tripBudget);

    // Why the run ended before the goal (empty when it got there).
    std::string stop;
    // Fights played on the fight screen and those fled from; every other fight was won, as a
    // lost one ends the run with the hero's death.
    int battles = 0;
    int fled = 0;
    int fleeTries = 0;  // flee turns taken, the failed ones answered by the enemy's blow
    // Whether the run ended with the hero's death.
    bool died = false;
    // The enemy of the last fight played.
    std::string lastEnemy;
    // Trips into the dungeon and searches made.
    int trips = 0;
    int searches = 0;
    // The rope jumps back to the deepest floor.
    int jumps = 0;

private:
    // At home: gives the stage's belongings, wears its gear, raises its skills through the
    // skill rule and fills the bag with potions, dishes, water and ammunition.
    void outfit(const DeepStage& stage);
    // Travels to the mouth, enters, and jumps with the rope to the deepest floor; true in the dungeon.
    bool enter();
    // Goes down until the stage's last floor (the boss stage: until the boss is beaten) or a
    // reason to go home (`stop` says so when the trip got stuck).
    void descend(int lastFloor, bool bossStage);
    // Whether the final boss fell: the score went out for the ending, or the game is finished.
    bool endingAsked() const;
    // Eats, drinks and heals from the bag; false when health cannot be brought back up.
    bool tend();
    // Acts on the first room of the kind; false when none is uncovered.
    bool actOn(std::string_view kind);
    // Leaves the dungeon: a home room when one is uncovered, else the return scroll.
    void leave();
    // Runs the clock through the step's wait and plays its fight, then lets the pilot settle the rest.
    void settle();
    // Plays the open fight turn by turn on the fight screen with the weapon chosen for it.
    void fight();
    // The chance the open fight kills the hero if he fights on, or if he keeps trying to flee,
    // from the numbers the fight screen shows.
    double deathRisk(bool fleeing) const;
    // Walks the screen's weapon arrows to the weapon whose shown numbers promise the least loss.
    void chooseWeapon();
    // Whether the hero stands in the dungeon.
    bool inDungeon() const;

    Pilot& pilot_;
    std::string blade_;  // the blade of the stage being played
};

}  // namespace wholegame
