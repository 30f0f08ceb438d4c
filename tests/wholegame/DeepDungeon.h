#pragma once
// The whole dungeon through the real rules: from home the hero enters by the
// travel rules, searches, fights every battle through the fight screen, heals
// from the bag, takes the stairs, and climbs home (a home room or the return
// scroll) to restock when low, then jumps back down with the rope. Each band
// is played with the gear and skill levels the balance plan gives it (given),
// or with what the hero holds, makes and buys with his own earnings (earned):
// a band is entered once its loadout and skills are had, and until then the
// deepest floor is farmed for the gold and gems of the next skill levels.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wholegame {

class EarnedKit;
class Pilot;
class Resolver;
class Upkeep;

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

// The skill levels a stage's band may be entered with: where the balance measures the step
// from the previous stage's plan as gentle (it still wins 93-99%), that plan's; else its own.
const DeepStage& neededStage(std::size_t stage);

// What the trips of one band (or the final boss) brought and what the hero had for them.
struct BandLog {
    int trips = 0;
    int farmTrips = 0;  // trips spent on the floors already reached, for the currency
    int battles = 0;
    double gold = 0;  // gold and gems brought home
    double gems = 0;
    // The skill levels (melee, defence, ranged, agility) of the first trip that went down into
    // the band, and of the last trip.
    std::array<int, 4> entered{};
    std::array<int, 4> skills{};
};

class DeepDungeon {
public:
    // The given descent: each stage's belongings are put in the bag at home.
    explicit DeepDungeon(Pilot& pilot);
    // The earned descent: gear, skills and supplies from what the hero holds and makes at home
    // through the resolver, tended by the upkeep between trips.
    DeepDungeon(Pilot& pilot, Resolver& resolver, Upkeep& upkeep);
    ~DeepDungeon();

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
    // Earned descent: what each band's trips brought (index 10: the final boss), and the gold
    // and gems paid for skill levels.
    std::array<BandLog, 11> bands{};
    // Earned: the trips that went home after fleeing from the final boss (each trains a level of
    // blade and defence beyond the plan).
    int bossRetreats = 0;
    double goldSpent() const;
    double gemsSpent() const;

private:
    // At home: gives the stage's belongings, wears its gear, raises its skills through the
    // skill rule and fills the bag with potions, dishes, water and ammunition.
    void outfit(const DeepStage& stage);
    // At home, earned: rests, then outfits from what is held; true when the stage's band may
    // be entered, false when the trip farms the floors reached.
    bool outfitEarned(std::size_t stage);
    // Travels to the mouth, enters, and jumps with the rope to the floor (at most the deepest);
    // true in the dungeon.
    bool enter(int jumpTo);
    // Goes down until the stage's last floor (the boss stage: until the boss is beaten) or a
    // reason to go home (`stop` says so when the trip got stuck). Farming stays on the floor
    // and fights until its battles are done.
    void descend(int lastFloor, bool bossStage, bool farm);
    // Whether the bag still holds what the trip needs: healing, food, water, a blade.
    bool stocked() const;
    // Whether the open fight's enemy is one of the rare ones of the floor's band.
    bool rareHere() const;
    // Whether a home room is uncovered on the floor.
    bool homeInSight() const;
    // Earned: whether half the healing potions the trip set out with are used (none taken:
    // whether health is below the healing target).
    bool halfSpent() const;
    // Whether the final boss fell: the score went out for the ending, or the game is finished.
    bool endingAsked() const;
    // Eats, drinks and heals from the bag; false when health cannot be brought back up.
    bool tend();
    // Acts on the first room of the kind; false when none is uncovered.
    bool actOn(std::string_view kind);
    // Leaves the dungeon: a home room when one is uncovered, else the return scroll. Earned and
    // without a scroll, the floor is searched for a home room.
    void leave();
    // Runs the clock through the step's wait and plays its fight, then lets the pilot settle the rest.
    void settle();
    // Plays the open fight turn by turn on the fight screen with the weapon chosen for it.
    void fight();
    // Whether the hero stands in the dungeon.
    bool inDungeon() const;

    Pilot& pilot_;
    Upkeep* upkeep_ = nullptr;
    std::unique_ptr<EarnedKit> kit_;  // set: the earned descent
    std::string blade_;               // the blade of the stage being played
    bool bossFled_ = false;           // this trip fled from the final boss
    bool bossFell_ = false;           // the final boss was beaten
};

}  // namespace wholegame
