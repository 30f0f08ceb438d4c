// Checks of the world: places with their spots, stocks and monsters, the
// travel links, and the traders with the worth of their goods.

#include <limits>
#include <set>

#include "app/models/staticData/ValidateParts.h"
#include "app/models/staticData/Worth.h"

namespace staticData {

namespace {

// No finite double exceeds infinity, so a range check given this as its upper bound is held by its
// lower bound alone.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Checks the names an availability block refers to; a condition that is absent is skipped. The
// caller passes in `at` the field that holds the block, or an empty field when the block belongs
// to the row itself.
void checkAvailability(Checker& check, const Availability& available, const At& at) {
    // A block under "resource[2]" reports "resource[2].science", while one on the place row,
    // passed with an empty field, reports plain "science" without a leading dot.
    std::string prefix = at.field.empty() ? "" : std::string(at.field) + ".";
    if (available.science)
        check.need(Target::Learnable, *available.science, {at.table, at.row, prefix + "science"});
    if (available.requireEvent)
        check.need(Target::Event, *available.requireEvent, {at.table, at.row, prefix + "requireEvent"});
    // A required quest is looked up among the events, just as requireEvent is; there is no
    // separate target for quests here.
    if (available.requireQuest)
        check.need(Target::Event, *available.requireQuest, {at.table, at.row, prefix + "requireQuest"});
    if (available.building)
        check.need(Target::Building, *available.building, {at.table, at.row, prefix + "building"});
}

// Serves both the day and the night monsters of a place; `field` is "mst" or "night_mst" and
// starts each reported path. The table's keys are monster ids, so the key itself is checked as a
// reference.
void checkMonsters(Checker& check, const Table<MonsterEntry>& monsters, std::string_view place,
                   std::string_view field) {
    for (const auto& [key, monster] : monsters) {
        std::string at = std::string(field) + "." + key;
        check.need(Target::Monster, key, {"PLACE", place, at});
        // The sign check runs only once require has accepted the amount, so a missing amount does
        // not go on to a second check. An amount of zero is meant to fail here, unlike the spot
        // values below, which may be zero.
        if (check.require(monster.balancedAmount, {"PLACE", place, at + ".balancedAmount"})) {
            check.positive(monster.balancedAmount, {"PLACE", place, at + ".balancedAmount"});
        }
        checkAvailability(check, monster.available, {"PLACE", place, at});
    }
}

// Checks the gathering spots of one place. `waitKeys` belongs to checkWorld and is carried from
// place to place, so it must not be reset here.
void checkSpots(Checker& check, const std::string& place, const PlaceRow& row,
                std::set<std::string>& waitKeys) {
    // Spot keys need to be unique within one place only, so this set starts empty on each call;
    // two places may both have a spot with the same key.
    std::set<std::string> keys;
    for (std::size_t i = 0; i < row.resource.size(); ++i) {
        const Spot& spot = row.resource[i];
        // Spots are numbered from 1 in reports: the entry at index 0 is "resource[1]".
        std::string at = "resource[" + std::to_string(i + 1) + "]";
        // Without a key neither the duplicate test nor the wait key below has anything to work on,
        // so the other checks of this spot are skipped and the loop goes on to the next one.
        if (spot.key.empty()) {
            check.report({"PLACE", place, at + ".key"}, "missing", "a gathering spot needs its key");
            continue;
        }
        // insert gives false when the key is already in the set. The repeated spot is reported and
        // still goes through the checks that follow.
        if (!keys.insert(spot.key).second)
            check.report({"PLACE", place, at + ".key"}, "duplicate", "two spots of one place share a key");
        check.requireText(spot.name, {"PLACE", place, at + ".name"});
        check.requireText(spot.action, {"PLACE", place, at + ".action"});
        check.needItemsOrStates(spot.things, {"PLACE", place, at + ".things"});
        check.needItemsOrStates(spot.require, {"PLACE", place, at + ".require"});
        // A cost is checked on the item's first stack, and an item that wears is a stack of one:
        // a spot asking for two pickaxes could never be worked.
        for (const Amount& cost : spot.require) {
            // A cost may also name a state, for which no item row is found; such costs pass this
            // test. A durable item with amount 1 passes as well, and amount 2 is reported.
            const ItemRow* item = check.data().item.find(cost.key);
            if (item && item->durable && cost.amount > 1)
                check.report({"PLACE", place, at + ".require"}, "never-met",
                             "asks for " + cost.key + " x" + std::to_string(static_cast<int>(cost.amount)) +
                                 ", but each piece is a stack of its own and only one stack counts");
        }
        if (check.require(spot.timeNeed, {"PLACE", place, at + ".timeNeed"})) {
            check.atLeast(spot.timeNeed, 0, {"PLACE", place, at + ".timeNeed"});
        }
        // initAmount is dereferenced below, so that line has to stay behind the require test. A
        // spot may start with 0.
        if (check.require(spot.initAmount, {"PLACE", place, at + ".initAmount"})) {
            check.atLeast(static_cast<double>(*spot.initAmount), 0, {"PLACE", place, at + ".initAmount"});
        }
        if (check.require(spot.circle, {"PLACE", place, at + ".circle"}))
            check.atLeast(spot.circle, 0, {"PLACE", place, at + ".circle"});
        checkAvailability(check, spot.available, {"PLACE", place, at});
        // Gathering passes its hours under the wait key of the spot.
        std::string waitKey = "resource_" + spot.key;
        const ValueTable& value = check.data().value;
        // The order of the three tests matters. Without the WAIT_KEY group nothing is reported
        // here, which avoids one report per spot. The insert comes last, so only missing keys
        // enter the set and each is reported once: three places with a spot "wood" give one report
        // for "resource_wood".
        if (value.groups.count("WAIT_KEY") && !value.waitKey.contains(waitKey) &&
            waitKeys.insert(waitKey).second) {
            // The report names the VALUE table rather than the place, because that is where the
            // text has to be added.
            check.report({"VALUE", "WAIT_KEY", waitKey}, "missing",
                         "the wait text of the spot " + spot.key + " is missing");
        }
    }
}

// What the place's monsters give when beaten: their rewards and their chance finds.
std::set<std::string> huntedAt(const Registry& data, const PlaceRow& row) {
    std::set<std::string> items;
    // One lambda gathers from both monster tables into the same set, so an item dropped by day and
    // by night counts once.
    auto add = [&](const Table<MonsterEntry>& monsters) {
        for (const auto& entry : monsters) {
            const MstRow* monster = data.mst.find(entry.key);
            // An unknown monster id adds no items; checkMonsters is the one that checks the id.
            if (!monster) continue;
            for (const Amount& got : monster->reward) items.insert(got.key);
            for (const Amount& got : monster->chanceGet) items.insert(got.key);
        }
    };
    add(row.mst);
    // The night table is optional, while the day table is a plain member.
    if (row.nightMst) add(*row.nightMst);
    return items;
}

// What the place gives without a fight: its spots' yields and its scavenging stock.
std::set<std::string> gatheredAt(const PlaceRow& row) {
    std::set<std::string> items;
    for (const Spot& spot : row.resource)
        for (const Amount& got : spot.things) items.insert(got.key);
    // Amounts are ignored, so an item listed with a stock of 0 still counts as given by the place.
    for (const Amount& got : row.things) items.insert(got.key);
    return items;
}

// The place dialog shows the first two samples under "Gathering" and the other two under
// "Hunting": each must be something that column's way of getting it gives there.
void checkSampleColumns(Checker& check, const std::string& key, const PlaceRow& row) {
    const std::set<std::string> gathered = gatheredAt(row);
    const std::set<std::string> hunted = huntedAt(check.data(), row);
    // Stops after four samples even if the row has more; checkPlaceRow reports the surplus itself.
    // Fewer than four are accepted.
    for (std::size_t i = 0; i < row.thingsDesc.size() && i < 4; ++i) {
        // Indexes 0 and 1 are gathering, 2 and 3 hunting. The report counts from 1, so a wrong
        // first hunting sample is "thingsDesc[3]".
        const bool hunting = i >= 2;
        const std::string& item = row.thingsDesc[i].key;
        if ((hunting ? hunted : gathered).count(item)) continue;
        check.report({"PLACE", key, "thingsDesc[" + std::to_string(i + 1) + "]"}, "wrong-column",
                     item + (hunting ? " is not given by the place's monsters, but shows under hunting"
                                     : " is not gathered or scavenged there, but shows under gathering"));
    }
}

// Runs the checks of one place row, from its own fields to its spots, samples and monsters, and
// passes `waitKeys` through to checkSpots.
void checkPlaceRow(Checker& check, const std::string& key, const PlaceRow& row,
                   std::set<std::string>& waitKeys) {
    check.requireText(row.name, {"PLACE", key, "name"});
    check.requireText(row.desc, {"PLACE", key, "desc"});
    check.require(row.position, {"PLACE", key, "position"});
    check.require(row.icon, {"PLACE", key, "icon"});
    checkAvailability(check, row.available, {"PLACE", key, ""});
    for (const std::string& event : row.event) check.need(Target::Event, event, {"PLACE", key, "event"});
    checkSpots(check, key, row, waitKeys);
    check.needItems(row.things, {"PLACE", key, "things"});
    // needItems checks the names of the stock; this loop checks the amounts, which must be whole
    // numbers from 0 up with no ceiling.
    for (const Amount& entry : row.things)
        check.wholeRange(entry.amount, 0, kNoLimit, {"PLACE", key, "things." + entry.key});
    if (row.pickRequire) check.needItemsOrStates(*row.pickRequire, {"PLACE", key, "pickRequire"});
    if (row.thingsDesc.size() > 4)
        check.report({"PLACE", key, "thingsDesc"}, "range", "shows at most four samples");
    for (const Amount& sample : row.thingsDesc)
        check.need(Target::Item, sample.key, {"PLACE", key, "thingsDesc"});
    checkSampleColumns(check, key, row);
    checkMonsters(check, row.mst, key, "mst");
    if (row.nightMst) checkMonsters(check, *row.nightMst, key, "night_mst");
    // An absent entry is valid, and "dungeon" is the one value accepted when it is present.
    if (row.entry && *row.entry != "dungeon")
        check.report({"PLACE", key, "entry"}, "range", "must be \"dungeon\"");
}

// Links have no key of their own, so reports name them by position, "link 1" being the first. Both
// ends must be known places, and a travel time of 0 is allowed.
void checkLinks(Checker& check) {
    const auto& links = check.data().placeLink;
    for (std::size_t i = 0; i < links.size(); ++i) {
        std::string row = "link " + std::to_string(i + 1);
        check.need(Target::Place, links[i].a, {"PLACE", row, "key"});
        check.need(Target::Place, links[i].b, {"PLACE", row, "key"});
        if (links[i].a == links[i].b)
            check.report({"PLACE", row, "key"}, "range", "a link joins two different places");
        check.atLeast(links[i].time, 0, {"PLACE", row, "time"});
    }
}

// Checks each trader and notes along the way which kinds occur, since the market and the dungeon
// can be judged only after the whole table has been seen.
void checkTrades(Checker& check) {
    const Registry& data = check.data();
    bool market = false;
    bool dungeon = false;
    for (const auto& [key, row] : data.trade) {
        check.requireText(row.name, {"TRADE", key, "name"});
        if (check.require(row.give, {"TRADE", key, "give"})) {
            check.need(Target::Item, *row.give, {"TRADE", key, "give"});
            // Barter divides by the worth of one unit of the good.
            if (data.item.contains(*row.give) && !(itemWorth(data, *row.give) > 0)) {
                // The contains test keeps an unknown item, already checked above, from being
                // judged by its worth. The negated comparison catches zero, negative and NaN
                // alike.
                check.report({"TRADE", key, "give"}, "worth",
                             *row.give + " is worth nothing, so no goods can buy it");
            }
        }
        if (check.require(row.max, {"TRADE", key, "max"}))
            check.positive(static_cast<double>(*row.max), {"TRADE", key, "max"});
        if (row.type && *row.type != "dungeon" && *row.type != "upgrade") {
            check.report({"TRADE", key, "type"}, "range", "must be absent, \"dungeon\" or \"upgrade\"");
        }
        // A trader without a type stands in the market. One with a type outside the two allowed
        // counts for neither flag, so it cannot hide a missing trader.
        market = market || !row.type;
        // Comparing an optional with a text gives false when it is empty, so no test for presence
        // is needed.
        dungeon = dungeon || row.type == "dungeon";
    }
    // These two reports concern the table as a whole, so row and field are left empty.
    if (!market)
        check.report({"TRADE", "", ""}, "missing", "the market needs at least one trader without a type");
    if (!dungeon)
        check.report({"TRADE", "", ""}, "missing",
                     "the dungeon needs at least one trader of type \"dungeon\"");
    checkSortList(check, "TRADE", keysOf(data.trade));
}

}  // namespace

// Entry point of the world checks; findings go to `check` and nothing is returned.
void checkWorld(Checker& check) {
    const Registry& data = check.data();
    // One set for all places, so that a wait text missing for several of them is reported once per
    // run.
    std::set<std::string> waitKeys;
    for (const auto& [key, row] : data.place) checkPlaceRow(check, key, row, waitKeys);
    checkSortList(check, "PLACE", keysOf(data.place));
    checkLinks(check);
    checkTrades(check);
}

}  // namespace staticData
