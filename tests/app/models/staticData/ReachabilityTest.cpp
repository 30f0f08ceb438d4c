// One game can reach the whole world: from the new-game preset every building,
// science and place, the events that open them, the dungeon with its key and
// rope, and the final boss. Either tribe camp leaves all of it reachable but
// the other camp's own people.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "DataHelpers.h"
#include "app/models/staticData/Reach.h"

namespace staticData {
namespace {

using KeySet = ReachSet;

const Registry& data() {
    return *test::shipped().registry;
}

// Events that open something: places, spots and monsters wait on them, recipes and
// sciences name them, and the rules test them by name.
struct Gates {
    KeySet done;    // must be completed
    KeySet opened;  // must have been talked to (a place's requireQuest)
};

void addGates(Gates& gates, const Availability& available) {
    if (available.requireEvent) gates.done.insert(*available.requireEvent);
    if (available.requireQuest) gates.opened.insert(*available.requireQuest);
}

Gates gatingEvents(const Registry& d) {
    Gates gates;
    for (const auto& [key, place] : d.place) {
        addGates(gates, place.available);
        for (const Spot& spot : place.resource) addGates(gates, spot.available);
        for (const auto& [monster, entry] : place.mst) addGates(gates, entry.available);
    }
    for (const auto* table : {&d.make, &d.alchemy, &d.magic}) {
        for (const auto& [key, row] : *table) {
            if (row.event) gates.done.insert(*row.event);
        }
    }
    for (const auto& [key, row] : d.science) {
        if (row.event) gates.done.insert(*row.event);
    }
    for (const char* rule : {"tramp_3", "map_1", "trade", "giveScroll", "iceTownEvent", "fireTownEvent"}) {
        gates.done.insert(rule);
    }
    return gates;
}

// The items of a cost that the game never reaches, for the report.
std::string lacking(const RequireList& cost, const Reach& reach) {
    std::string out;
    for (const Amount& entry : cost) {
        if (!data().isStateKey(entry.key) && !reach.items.count(entry.key)) out += " " + entry.key;
    }
    return out.empty() ? "" : " (lacks" + out + ")";
}

// Every target the game of one camp misses, one line each.
std::string unreached(const Reach& reach, std::string_view otherCamp) {
    const Registry& d = data();
    std::ostringstream out;
    for (const auto& [key, row] : d.building) {
        if (!reach.buildings.count(key)) out << "building " << key << lacking(row.require, reach) << "\n";
    }
    for (const auto& [key, row] : d.science) {
        if (!reach.sciences.count(key))
            out << "science " << key << lacking(row.require.value_or(RequireList{}), reach) << "\n";
    }
    for (const auto& [key, row] : d.place) {
        if (!reach.places.count(key)) out << "place " << key << "\n";
    }
    const PlaceRow* other = d.place.find(otherCamp);
    auto atOtherCamp = [&](const std::string& event) {
        return other && std::find(other->event.begin(), other->event.end(), event) != other->event.end();
    };
    Gates gates = gatingEvents(d);
    for (const std::string& event : gates.done) {
        if (!reach.events.count(event) && !atOtherCamp(event)) {
            const EventRow* row = d.event.find(event);
            out << "event " << event << (row ? lacking(row->want, reach) : " (no EVENT row)") << "\n";
        }
    }
    for (const std::string& event : gates.opened) {
        if (!reach.opened.count(event)) out << "event " << event << " never offered\n";
    }
    if (!reach.dungeon) out << "the dungeon entry\n";
    for (const char* item : {"dungeonKey", "dungeonRope"}) {
        if (!reach.items.count(item)) out << "item " << item << "\n";
    }
    for (const auto& [key, row] : d.mst) {
        if (row.finalboss && !reach.monsters.count(key)) out << "final boss " << key << "\n";
    }
    return out.str();
}

// EVENT rows that places and gates name but nobody has written yet.
std::string unwrittenEvents() {
    const Registry& d = data();
    KeySet named;
    for (const auto& [key, place] : d.place) named.insert(place.event.begin(), place.event.end());
    Gates gates = gatingEvents(d);
    named.insert(gates.done.begin(), gates.done.end());
    named.insert(gates.opened.begin(), gates.opened.end());
    std::string out;
    for (const std::string& event : named) {
        if (!d.event.contains(event)) out += " " + event;
    }
    return out;
}

TEST(Reachability, OneGameReachesTheWholeWorldWithEitherCamp) {
    if (std::string missing = unwrittenEvents(); !missing.empty()) {
        GTEST_SKIP() << "EVENT rows not written yet:" << missing;
    }
    for (auto [camp, other] : {std::pair{"ice", "fire"}, std::pair{"fire", "ice"}}) {
        Reach reach = reachAll(data(), camp);
        EXPECT_EQ(reach.camp, camp) << "the camp " << camp << " cannot be joined";
        EXPECT_EQ(unreached(reach, other), "") << "with the camp " << camp << ", one game cannot reach:";
    }
}

// Each camp's own people are reachable by the game that joins it.
TEST(Reachability, EachCampsPeopleAreReachedByItsOwnGame) {
    if (std::string missing = unwrittenEvents(); !missing.empty()) {
        GTEST_SKIP() << "EVENT rows not written yet:" << missing;
    }
    for (const char* camp : {"ice", "fire"}) {
        Reach reach = reachAll(data(), camp);
        for (const std::string& event : data().place.find(camp)->event) {
            EXPECT_TRUE(reach.events.count(event)) << event << " at " << camp;
        }
    }
}

// Every person met at a place can be dealt with to the end: a quest whose want never
// comes would stand open for ever.
TEST(Reachability, EveryPersonsQuestCanBeCompleted) {
    if (std::string missing = unwrittenEvents(); !missing.empty()) {
        GTEST_SKIP() << "EVENT rows not written yet:" << missing;
    }
    for (auto [camp, other] : {std::pair{"ice", "fire"}, std::pair{"fire", "ice"}}) {
        Reach reach = reachAll(data(), camp);
        for (const auto& [place, row] : data().place) {
            if (place == other) continue;
            for (const std::string& key : row.event) {
                const EventRow* event = data().event.find(key);
                ASSERT_NE(event, nullptr) << key;
                EXPECT_TRUE(reach.events.count(key))
                    << key << " at " << place << " with the camp " << camp << lacking(event->want, reach);
            }
        }
    }
}

// Every science and upgrade level can be learned in a game of one camp or the other
// (the goods are the validator's), but the fire pit's levels, which no screen offers.
TEST(Reachability, EveryScienceAndLevelCanBeLearned) {
    if (std::string missing = unwrittenEvents(); !missing.empty()) {
        GTEST_SKIP() << "EVENT rows not written yet:" << missing;
    }
    KeySet learned;
    for (const char* camp : {"ice", "fire"}) {
        Reach reach = reachAll(data(), camp);
        learned.insert(reach.sciences.begin(), reach.sciences.end());
    }
    const KeySet byDesign{"cooker_1", "cooker_2", "cooker_3", "cooker_4", "cooker_5"};
    std::string unlearned;
    for (const auto& [key, row] : data().item) {
        if (data().isScienceKey(key) && !learned.count(key) && !byDesign.count(key)) unlearned += " " + key;
    }
    EXPECT_EQ(unlearned, "");
}

}  // namespace
}  // namespace staticData
