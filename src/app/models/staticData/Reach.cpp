/*
 * Computes what a game can reach by growing sets of items, sciences, buildings, places and events
 * until a pass adds nothing. Walker seeds them from the new-game preset, then repeats the outside
 * world, the home and the opening of bundles, each using what the others have found. Nothing is
 * spent or removed, and amounts are ignored, so having an item once satisfies later costs that
 * name it. Since the sets only grow, a condition that fails in one pass can simply be tried again
 * in the next.
 */
#include "app/models/staticData/Reach.h"

#include <array>
#include <utility>
#include <vector>

namespace staticData {

namespace {

// The camps and the event that joins each (the camp flow of the quest rules).
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kCamps = {{
    {"ice", "iceTownEvent"},
    {"fire", "fireTownEvent"},
}};

// Which home screen offers each upgrade chain; the fire pit's chain has none.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kChainScreens = {{
    {"toiletUpdate", "toilet"},
    {"wellUpdate", "well"},
    {"showerUpdate", "well"},
    {"bigBoxUpdate", "bigBox"},
    {"sleepPlaceUpdate", "sleepPlace"},
}};

// Repeats the camp names of kCamps, so the two must be changed together.
bool isCamp(std::string_view place) {
    return place == "ice" || place == "fire";
}

class Walker {
public:
    Walker(const Registry& data, std::string_view camp) : d_(data), chosen_(camp) {}

    // Seeds once, then runs at least one pass. If the total goes 10, 14, 14, the third count ends
    // the loop. The order of the three steps affects how many passes are needed, not what is
    // finally reached.
    Reach run() {
        start();
        std::size_t before = 0;
        do {
            before = size();
            world();
            home();
            bundles();
        } while (size() != before);
        return r_;
    }

private:
    // Serves as the change test of run(). The sets only grow and the camp is set once, adding its
    // name's length, so an equal total means nothing changed. A new field in Reach that other
    // rules depend on must be counted here, or the loop could stop too early.
    std::size_t size() const {
        return r_.items.size() + r_.sciences.size() + r_.buildings.size() + r_.places.size() +
               r_.visited.size() + r_.opened.size() + r_.events.size() + r_.monsters.size() + r_.camp.size() +
               (r_.dungeon ? 1 : 0);
    }

    // Every item of a cost is at hand (states are always there to pay).
    bool affords(const RequireList& cost) const {
        // Only keys are compared: a cost of 10 wood passes as soon as wood has been obtained once.
        // An empty cost passes too.
        for (const Amount& entry : cost) {
            if (!d_.isStateKey(entry.key) && !r_.items.count(entry.key)) return false;
        }
        return true;
    }

    void gain(const RequireList& goods) {
        for (const Amount& entry : goods) {
            // Reward lists may also name states, which must not be recorded as items.
            if (!d_.isStateKey(entry.key)) r_.items.insert(entry.key);
        }
    }

    bool open(const Availability& a) const {
        // The conditions present must all hold. An event must be completed, but a quest need only
        // be opened, meaning its person can be talked to even if the wanted goods are still out of
        // reach.
        return !a.hasSeason && (!a.science || r_.sciences.count(*a.science)) &&
               (!a.requireEvent || r_.events.count(*a.requireEvent)) &&
               (!a.requireQuest || r_.opened.count(*a.requireQuest)) &&
               (!a.building || r_.buildings.count(*a.building));
    }

    bool unlocked(const std::optional<std::string>& science, const std::optional<std::string>& event) const {
        return (!science || r_.sciences.count(*science)) && (!event || r_.events.count(*event));
    }

    // An encounter counts as won, with no look at strength, and chance loot counts as surely as
    // the fixed reward. A key without a monster row is ignored.
    void fight(const std::string& monster) {
        const MstRow* row = d_.mst.find(monster);
        if (!row) return;
        r_.monsters.insert(monster);
        gain(row->reward);
        gain(row->chanceGet);
    }

    void start() {
        for (const char* box : {"bag", "bigBox"}) {
            if (const BoxPreset* preset = d_.init.boxes.find(box)) {
                for (const PresetStack& stack : preset->things) r_.items.insert(stack.key);
            }
        }
        if (const BoxPreset* learned = d_.init.boxes.find("scienceTable")) {
            r_.sciences.insert(learned->learned.begin(), learned->learned.end());
        }
        for (const auto& [key, building] : d_.init.buildings) {
            if (building.own.value_or(false)) r_.buildings.insert(key);
        }
    }

    // Places open now, and those a route from home reaches through open places.
    void places() {
        for (const auto& [key, row] : d_.place) {
            if (open(row.available)) r_.places.insert(key);
        }
        // Home starts the search without being tested for availability, so it is always visited.
        ReachSet seen{"home"};
        std::vector<std::string> frontier{"home"};
        while (!frontier.empty()) {
            std::string at = frontier.back();
            frontier.pop_back();
            for (std::size_t index : d_.linksOf(at)) {
                const PlaceLink& link = d_.placeLink[index];
                // Links work both ways, so the end that is not the current place is the next one.
                const std::string& other = link.a == at ? link.b : link.a;
                // The insert succeeds once per place, which keeps loops in the map from running
                // for ever. A closed place blocks what lies behind it: with links home-a and a-b,
                // an open b is not visited while a is closed.
                if (r_.places.count(other) && seen.insert(other).second) frontier.push_back(other);
            }
        }
        r_.visited.insert(seen.begin(), seen.end());
    }

    void people(const std::string& place, const PlaceRow& row) {
        for (const std::string& key : row.event) {
            const EventRow* event = d_.event.find(key);
            // An event whose predecessor is not completed yet is passed over and tried again in a
            // later pass.
            if (!event || (event->event && !r_.events.count(*event->event))) continue;
            // At a camp only the chosen camp's people are ever dealt with.
            if (isCamp(place) && place != chosen_) continue;
            // Recorded before the cost is tested, because quest conditions need only the opened
            // event.
            r_.opened.insert(key);
            if (!affords(event->want)) continue;
            bool joins = false;
            for (const auto& [camp, joinEvent] : kCamps) joins = joins || (camp == place && joinEvent == key);
            // Joining needs the camp's own event at that camp, and the first camp joined is kept.
            if (joins && r_.camp.empty()) r_.camp = place;
            if (key == "thief_2") fight("thief");
            if (event->mst) fight(*event->mst);
            r_.events.insert(key);
            gain(event->get);
        }
    }

    void visit(const std::string& place, const PlaceRow& row) {
        bool camp = isCamp(place);
        // Before any camp is joined both flags are false, so a camp offers only its people. After
        // joining ice, ice gives its spots and stock, and fire gives its monsters.
        bool mine = camp && r_.camp == place;
        bool other = camp && !r_.camp.empty() && r_.camp != place;
        bool scouted = r_.events.count("map_1") > 0;  // scavenging and monster rows show from then on
        if (!camp || mine) {
            for (const Spot& spot : row.resource) {
                if (open(spot.available) && affords(spot.require)) gain(spot.things);
            }
            // The place's own cost wins, then the player's general one, and with neither the stock
            // is free. The reference binds to a temporary that lives until the end of this block.
            const RequireList& pick =
                row.pickRequire ? *row.pickRequire : d_.value.player.collectRequire.value_or(RequireList{});
            if (scouted && !row.things.empty() && affords(pick)) gain(row.things);
        }
        if (scouted && (!camp || other)) {
            for (const auto& [monster, entry] : row.mst) {
                if (open(entry.available)) fight(monster);
            }
        }
        // Runs after the stocks and monsters, so a map_1 completed here helps this place only in
        // the next pass, but before the dungeon test, so a giveScroll gained here counts at once.
        people(place, row);
        if (row.entry == "dungeon" && r_.events.count("giveScroll")) r_.dungeon = true;
    }

    void world() {
        places();
        // The dereference relies on a row for each visited place. Names other than home come from
        // the place table itself; home needs a row of its own. visit() does not add to visited, so
        // the loop range stays fixed.
        for (const std::string& place : r_.visited) visit(place, *d_.place.find(place));
        if (r_.visited.count("market")) {
            for (const auto& [key, trader] : d_.trade) {
                if (!trader.type && trader.give) r_.items.insert(*trader.give);
            }
        }
        // The rest of this method is dungeon loot only; a source that does not depend on the
        // dungeon belongs above this line.
        if (!r_.dungeon) return;
        // Once the entry is open, the bands are all taken together, with no order or depth between
        // them.
        for (const auto& [band, row] : d_.dungeon) {
            for (const Amount& enemy : row.mst) fight(enemy.key);
            for (const ChestEntry& chest : row.reward) gain(chest.things);
        }
        if (const DungeonRoomText* trap = d_.value.dungeonRoom.find("trap"); trap && trap->get)
            gain(*trap->get);
        for (const auto& [key, trader] : d_.trade) {
            if (trader.type == "dungeon" && trader.give) r_.items.insert(*trader.give);
        }
    }

    void recipes(const Table<RecipeRow>& table, const char* building) {
        if (!r_.buildings.count(building)) return;
        for (const auto& [product, row] : table) {
            // A recipe without a cost list is never made, while one with an empty list is free.
            if (unlocked(row.science, row.event) && row.require && affords(*row.require))
                r_.items.insert(product);
        }
    }

    void produce(const Table<ProduceRow>& table, const char* building) {
        if (!r_.buildings.count(building)) return;
        for (const auto& [key, row] : table) {
            if (row.itemGet && affords(row.require)) r_.items.insert(*row.itemGet);
        }
    }

    void home() {
        // Buildings come first so that one gained here already opens its tables later in the same
        // pass.
        for (const auto& [key, row] : d_.building) {
            if ((!row.building || r_.buildings.count(*row.building)) && affords(row.require))
                r_.buildings.insert(key);
        }
        for (const auto& [chain, screen] : kChainScreens) {
            const UpgradeChain* levels = d_.buildingUpdate.find(chain);
            if (!levels || !r_.buildings.count(screen)) continue;
            for (const auto& [level, row] : *levels) {
                // A level that names no science is never reached. Learned levels go into the
                // sciences, where other conditions can ask for them like any researched key.
                if (row.science && r_.sciences.count(*row.science) && affords(row.require))
                    r_.sciences.insert(level);
            }
        }
        if (r_.buildings.count("scienceTable")) {
            for (const auto& [key, row] : d_.science) {
                // Hidden sciences are skipped because research cannot give them; they can still
                // arrive through the preset or a bundle.
                if (!row.hide && unlocked(row.science, row.event) &&
                    (!row.building || r_.buildings.count(*row.building)) && row.require &&
                    affords(*row.require)) {
                    r_.sciences.insert(key);
                }
            }
        }
        recipes(d_.make, "makeTable");
        recipes(d_.alchemy, "alchemyTable");
        recipes(d_.magic, "magicTable");
        if (r_.buildings.count("cooker")) {
            for (const CookRow& row : d_.cook) {
                // Cooking takes exactly two ingredients, and the size test must precede the
                // indexing. Items are looked up directly instead of through affords(), so a state
                // key cannot stand in for an ingredient.
                bool both = row.require && row.require->size() == 2 && r_.items.count((*row.require)[0]) &&
                            r_.items.count((*row.require)[1]);
                if (both && unlocked(row.science, std::nullopt)) r_.items.insert(row.name);
            }
        }
        produce(d_.crop, "farm");
        produce(d_.alco, "alco");
        if (r_.buildings.count("trap")) {
            for (const auto& [key, row] : d_.trap) {
                if (unlocked(row.science, std::nullopt) && affords(row.require)) gain(row.itemGet);
            }
        }
        // These three products have no table row or cost here; owning the building or knowing the
        // science is enough.
        if (r_.buildings.count("well")) r_.items.insert("water");
        if (r_.buildings.count("toilet")) r_.items.insert("shit");
        if (r_.sciences.count("marshGasTank")) r_.items.insert("fertilizer");
    }

    void bundles() {
        // Walks a copy because gain() inserts into the same set. A bundle found inside another is
        // opened in the next pass, which its insertion brings about.
        std::vector<std::string> held(r_.items.begin(), r_.items.end());
        for (const std::string& key : held) {
            const ItemRow* row = d_.item.find(key);
            if (!row || !row->type || !row->require) continue;
            if (*row->type == "shopscience") {
                // The contents are science keys, so they bypass gain(), which would file them as
                // items.
                for (const Amount& entry : *row->require) r_.sciences.insert(entry.key);
            } else if (*row->type == "shopitem" || *row->type == "shareitem" || *row->type == "aditem") {
                gain(*row->require);
            }
        }
    }

    // Held by reference, so the registry must outlive the walker; the camp name is copied.
    const Registry& d_;
    std::string chosen_;
    Reach r_;
};

}  // namespace

// With a camp other than ice or fire, no camp is ever joined and the people of both are left out.
Reach reachAll(const Registry& data, std::string_view camp) {
    return Walker(data, camp).run();
}

}  // namespace staticData
