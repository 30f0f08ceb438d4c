#pragma once
// The autopilot: every player action the whole-game runs take, played on the
// game's own main scene and screens, then the virtual clock run until nothing
// is pending. Open dialogs are answered by touches as a player would: the wait
// overlay waits, a question is answered yes, a fight is fought by its tactics
// (FightTactics), loot is taken, the thief at home is fought. A death
// or a step that never settles fails the run with an exception naming the day,
// the screens open and the last touch, with a picture of that moment.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/controllers/player/Production.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"
#include "wholegame/FightTactics.h"
#include "wholegame/screens/BagHands.h"
#include "wholegame/screens/DungeonHands.h"
#include "wholegame/screens/FightHands.h"
#include "wholegame/screens/Hands.h"
#include "wholegame/screens/HomeHands.h"
#include "wholegame/screens/LootHands.h"
#include "wholegame/screens/QuestHands.h"
#include "wholegame/screens/WorkshopHands.h"
#include "wholegame/screens/WorldHands.h"

namespace wholegame {

// A run that cannot go on: the hero died, or the game stopped answering.
class RunFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The seed of a run: WH_PILOT_SEED when it is set (to explore), else the test's own.
uint64_t pilotSeed(uint64_t fallback);

class Pilot {
public:
    // Plays the running game (a new game already started) with the hands.
    explicit Pilot(Hands& hands);

    // The running game's save and the design tables.
    mdl::GameSave& save() const;
    const staticData::Registry& data() const;

    // Runs the clock and answers dialogs until no wait, journey, fight, loot or conversation is
    // pending; throws RunFailure on a death or a step that never settles.
    void settle();
    // How many steps were settled, for the runs' budgets.
    long steps = 0;
    // Reads the ending story by touches (the lines uncovered, then the question answered: the hero
    // stays in the world); true when the story was shown and has left the screen.
    bool readEnding();
    // Notes what the pilot does next ("gather tree"), with the clock and the states, into the journal.
    void note(const std::string& what);
    // The last notes, oldest first, for the report of a run that stopped.
    std::string journalTail(std::size_t lines = 30) const;

    // Amount of an item in the bag, and with the storage bin (what home work can pay from).
    double bag(const std::string& key) const;
    double held(const std::string& key) const;
    // A player state's amount and its maximum.
    double state(const std::string& key) const;
    double stateMax(const std::string& key) const;
    // Whether the science (or upgrade level) is learned, the building owned, the event completed
    // and the place open.
    bool learned(const std::string& science) const;
    bool owns(const std::string& building) const;
    bool done(const std::string& eventKey) const;
    bool placeOpen(const std::string& place) const;
    // Free bag slots.
    int freeSlots() const;

    // Hours of the fastest open route from where the hero stands to the place (none: no route).
    std::optional<double> routeHours(const std::string& place) const;
    // Travels to the place (the journey, its ambushes and the arrival; at the dungeon's mouth its
    // question is answered yes, into the first floor); true when there.
    bool travel(const std::string& place);
    // The same, but the dungeon's mouth is stood at (its question answered no, its place screen
    // shown), for its people.
    bool visit(const std::string& place);
    // One gathering of a spot of the current place, the finds taken into the bag.
    bool gather(const std::string& spot);
    // Scavenges the current place once, the finds taken into the bag.
    bool scavenge();
    // Fights a random enemy of the current place (as the place screen does); true when the fight
    // brought gold or a diary line (it took place).
    bool fightHere();
    // Talks to the person of the event, accepting every page; true when it was completed.
    bool talk(const std::string& eventKey);
    // Raises the building or learns the science at the mural; true when it is had afterwards.
    bool build(const std::string& key);
    bool learn(const std::string& science);
    // Takes an upgrade chain (a BUILDING_UPDATE name) one level further.
    void upgrade(const std::string& chain);
    // Makes the quantity at the workshop's table; true when more is held afterwards.
    bool make(const std::string& key, int quantity,
              ctr::player::Workshop workshop = ctr::player::Workshop::Make);
    // Sleeps the hours at home, by the bed's fire on winter nights when the wood is there.
    bool sleep(double hours);
    // Cooks servings of the dish at the fire pit from its two ingredients.
    bool cook(const std::string& dish, const std::string& first, const std::string& second, int servings);
    // Uses the first bag stack of the item (eat, drink, read); true when the bag changed.
    bool use(const std::string& key);
    // At home: learns the bag's science, reads the skill books, takes out the best blade held and
    // moves into the storage bin every bag stack but food, tools (not torches), ammunition, gold,
    // that blade and the ranged weapons.
    void stash();
    // At home: takes the well's stack at the position (from 1) into the bag, all of it.
    bool drawWater(int pos);
    // At home: a wash at the shower place.
    void shower();
    // At home: the washroom, once it has cooled down; true when its dung came into the bag.
    bool relieve();
    // At home: moves the bin's stack of the item into the bag.
    void fetch(const std::string& key);
    // At home: moves the bag's stacks at the positions (from 1, high to low) into the bin.
    void store(const std::vector<int>& positions);
    // Puts on the bag's piece of gear (fetched from the bin at home first when the bag has none).
    void wear(const std::string& key);
    // Takes off the worn piece of gear (into the bag, when it has room).
    void takeOff(const std::string& key);
    // At home: starts the brew (an ALCO row) in the wine barrel's first free slot; true when one
    // more slot brews afterwards.
    bool brew(const std::string& row);
    // At home: takes the yield of every ready slot of "farm", "alco" or "trap" into the bag;
    // answers how many slots were emptied.
    int collectReady(const std::string& building);

    // The fingers on the screens, and those of the bag, the bin and the equipment, of the
    // workshops, of home and of the dungeon's floors.
    Hands& hands;
    BagHands bagHands;
    WorkshopHands workshopHands;
    HomeHands homeHands;
    DungeonHands dungeonHands;
    WorldHands worldHands;
    // Runs the virtual clock for the seconds.
    static void advance(double seconds) { Hands::wait(seconds); }
    // Throws RunFailure with what went wrong, where and a picture of the moment.
    [[noreturn]] void fail(const std::string& what);
    // How the open fight is fought: the weapon, fighting on or fleeing, the turns by touches.
    FightTactics tactics{*this};

private:
    // After an action of the hands (touched: it reached its last control): notes a refusal,
    // answers what the action left open and closes the screens the hands opened.
    template <class Fingers>
    void finish(Fingers& fingers, bool touched) {
        if (!touched) note("  refused: " + fingers.why);
        settle();
        fingers.leave();
    }
    bool takeLoot();
    bool answerPages();
    // Answers the open question yes, the thief's panel with Fight; true when one was open.
    bool answerQuestion();
    bool meetThief();
    bool closeStray();
    // At home before a night: a blade out of the bin when the bag holds none (a bow's arrows run
    // out), as the thief who may wait at morning cannot be fled from.
    void armForTheThief();
    // At the dungeon's mouth: the way in on its place screen; true when in the first floor.
    bool enterDungeon();
    // Whether the dungeon mouth's question is answered no (a visit).
    bool declineDungeon_ = false;
    // Failures drawn so far, each picture under its own name.
    int pictures_ = 0;

    std::vector<std::string> journal_;
};

}  // namespace wholegame
