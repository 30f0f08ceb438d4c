#include "wholegame/Planner.h"

#include "app/controllers/player/Items.h"
#include "app/models/staticData/StaticData.h"

namespace wholegame {

using Kind = Milestone::Kind;

namespace {

// Days a milestone whose cost cannot be had yet is waited for before the run stops.
constexpr int kPatientDays = 10;
// Days waited at most in the winter, which grows nothing for its 30 days.
constexpr int kWinterDays = 31;
// Hours of walking that make a person's place far: set out for first thing in the day.
constexpr double kFarTrip = 3;

}  // namespace

std::string describe(const Milestone& milestone) {
    switch (milestone.kind) {
        case Kind::Event:
            return "event " + milestone.key;
        case Kind::Open:
            return "open " + milestone.key;
        case Kind::Build:
            return "build " + milestone.key;
        case Kind::Learn:
            return "learn " + milestone.key;
        case Kind::Make:
            return "make " + milestone.key;
        case Kind::Wear:
            return "wear " + milestone.key;
        case Kind::Level:
            return "level " + milestone.key;
    }
    return milestone.key;
}

std::vector<Milestone> progression() {
    return {
        // Stage 0, the tutorial: the tramps of the forest.
        {Kind::Event, "tramp"},
        {Kind::Event, "tramp_1"},
        {Kind::Event, "tramp_11"},
        {Kind::Event, "tramp_2"},
        {Kind::Build, "sleepPlace"},
        {Kind::Event, "tramp_3"},
        {Kind::Event, "map_1"},
        // Stage 1, the camp. The forest's trees grow back slowly in the autumn: the tool table
        // comes first, for the axe of the miner's iron, whose pines give the wood the camp needs.
        {Kind::Build, "makeTable"},
        {Kind::Event, "miner"},
        {Kind::Make, "axe"},
        {Kind::Build, "bigBox"},
        {Kind::Build, "cooker"},
        {Kind::Build, "toilet"},
        {Kind::Build, "scienceTable"},
        {Kind::Learn, "heatedBed"},
        {Kind::Learn, "tool"},
        {Kind::Learn, "meterial"},
        // The well, dug deeper, fills through the autumn: the winter's water, when it is frozen
        // and nothing grows back. The sooner it is dug, the more it holds by then.
        {Kind::Make, "pickaxe"},
        {Kind::Build, "well"},
        {Kind::Level, "wellDig_1"},
        {Kind::Level, "wellDig_2"},
        {Kind::Level, "wellDig_3"},
        // Stage 2, the village, and the fur coat before the winter.
        {Kind::Event, "map_2"},
        {Kind::Learn, "tailor_1"},
        {Kind::Open, "spiderQuest"},
        {Kind::Make, "jacket"},
        {Kind::Wear, "jacket"},
        // The bow waits for the coat: its arrows' feathers take days the first cold cannot spare.
        {Kind::Make, "bow"},
        {Kind::Make, "arrow", 20},
        // The bin is widened before the winter's stores and the spring's finds fill it: with the
        // bag and the bin full a quest has no room for its gift and a hunt's meat is left behind.
        {Kind::Level, "bigBoxSize_1"},
        {Kind::Level, "bigBoxSize_2"},
        // Nothing grows in the winter and hunting costs health: its food is laid in before.
        {Kind::Make, "barbecue", 12},
        {Kind::Open, "robberQuest"},
        {Kind::Event, "trade"},
        {Kind::Learn, "smith_1"},
        {Kind::Make, "spear"},
        // The leather armour waits in the bin: the fur coat holds the body slot all winter, and
        // the upkeep puts the armour on in its place in the spring.
        {Kind::Make, "slightArm"},
        {Kind::Build, "alchemyTable"},
        {Kind::Learn, "potion_1"},
        {Kind::Make, "longSword"},
        // Stage 3's quests and gear: the autopilot gets them at the winter's end, having lived
        // through it on the coat, the bed's fire and the well's store.
        {Kind::Event, "spiderQuest"},
        {Kind::Event, "giveScroll"},
        {Kind::Make, "glove"},
        {Kind::Wear, "glove"},
        {Kind::Make, "healPotion", 4},
        // Stage 4, spring: the ruins and their stones, the black forest, the tribes' camps.
        // The summer (days 91 to 120) heats the home to +50: the iceberg's ice, laid in while
        // it grows back in the spring, cools the hero through the herbal rack's potions, and
        // the well's shower keeps his morale.
        {Kind::Level, "showerPlace"},
        {Kind::Make, "ice", 200},
        {Kind::Open, "stoneQuest"},
        {Kind::Event, "stoneQuest1"},
        {Kind::Event, "map_3"},
        {Kind::Event, "stoneQuest2"},
        {Kind::Learn, "smith_2"},
    };
}

Planner::Planner(Hands& hands) : pilot(hands) {
    resolver.setUpkeep(&upkeep);
}

std::string Planner::placeOf(const std::string& eventKey) const {
    for (const auto& [key, place] : pilot.data().place) {
        for (const std::string& person : place.event) {
            if (person == eventKey) return key;
        }
    }
    // The dungeon mouth's scroll giver stands in no place's list but the mouth's own.
    for (const auto& [key, place] : pilot.data().place) {
        if (place.entry == std::string("dungeon")) return key;
    }
    return "";
}

bool Planner::holds(const Milestone& milestone) const {
    switch (milestone.kind) {
        case Kind::Event:
            return pilot.done(milestone.key);
        case Kind::Open: {
            auto found = pilot.save().event.value.find(milestone.key);
            return found != pilot.save().event.value.end() && found->second.visited;
        }
        case Kind::Build:
            return pilot.owns(milestone.key);
        case Kind::Learn:
        case Kind::Level:
            return pilot.learned(milestone.key);
        case Kind::Make:
            return pilot.held(milestone.key) + (pilot.save().equip.count(milestone.key) ? 1 : 0) >=
                   milestone.amount;
        case Kind::Wear:
            return pilot.save().equip.count(milestone.key) > 0;
    }
    return false;
}

bool Planner::event(const std::string& key, bool mustComplete) {
    const staticData::EventRow* row = pilot.data().event.find(key);
    const std::string place = placeOf(key);
    if (!row) {
        stop = "no EVENT row " + key;
        return false;
    }
    // The want is kept from the upkeep's meals until it is handed over, and a far person is
    // not gathered for once the day is too short to get there.
    upkeep.reserved = mustComplete ? row->want : staticData::RequireList{};
    if (pilot.owns("sleepPlace") && pilot.placeOpen(place) && !upkeep.inReach(place)) {
        stop = "cannot reach " + place + " and back before dusk";
        return false;
    }
    if (mustComplete && !resolver.ensureAll(row->want)) {
        stop = "cannot get the want of " + key + ": " + resolver.failure;
        return false;
    }
    if (mustComplete && (!row->want.empty() || !row->get.empty())) {
        // Quests take their want from the bag only, and give only into room in it.
        pilot.travel("home");
        pilot.stash();
        for (const auto& want : row->want) pilot.fetch(want.key);
    }
    if (!pilot.placeOpen(place)) {
        stop = "the place " + place + " of " + key + " is not open";
        return false;
    }
    // A place too far for the daylight left is gone to on another day (the patience waits in
    // bed; before the bed is built, the tutorial's walks go on whatever the hour).
    if (pilot.owns("sleepPlace") && !upkeep.inReach(place)) {
        stop = "cannot reach " + place + " and back before dusk";
        return false;
    }
    if (!pilot.visit(place)) {
        stop = "cannot travel to " + place;
        return false;
    }
    // A quest's first talk opens it; the want is handed over at the next.
    if (!pilot.talk(key) && mustComplete && !pilot.done(key)) pilot.talk(key);
    return true;
}

bool Planner::reach(const Milestone& milestone) {
    if (holds(milestone)) return true;
    // Tended first: once the cost is got, nothing may eat or drink it before it is paid. A far
    // person is set out for while the daylight lasts: the day's errands wait.
    const bool toPerson = milestone.kind == Kind::Event || milestone.kind == Kind::Open;
    const std::string place = toPerson ? placeOf(milestone.key) : "";
    const std::optional<double> hours = place.empty() ? std::nullopt : pilot.routeHours(place);
    upkeep.tend(!(hours && *hours > kFarTrip && upkeep.inReach(place)));
    const staticData::Registry& data = pilot.data();
    switch (milestone.kind) {
        case Kind::Event:
        case Kind::Open:
            if (!event(milestone.key, milestone.kind == Kind::Event)) return false;
            break;
        case Kind::Build: {
            const staticData::BuildingRow* row = data.building.find(milestone.key);
            if (row && !resolver.ensureAll(row->require)) {
                stop = "cannot get the cost of " + milestone.key + ": " + resolver.failure;
                return false;
            }
            pilot.travel("home");
            pilot.build(milestone.key);
            break;
        }
        case Kind::Learn: {
            const staticData::ScienceRow* row = data.science.find(milestone.key);
            if (row && row->require && !resolver.ensureAll(*row->require)) {
                stop = "cannot get the cost of " + milestone.key + ": " + resolver.failure;
                return false;
            }
            pilot.travel("home");
            pilot.learn(milestone.key);
            break;
        }
        case Kind::Level: {
            for (const auto& [chain, levels] : data.buildingUpdate) {
                const staticData::UpgradeLevel* row = levels.find(milestone.key);
                if (!row) continue;
                if (!resolver.ensureAll(row->require)) {
                    stop = "cannot get the cost of " + milestone.key + ": " + resolver.failure;
                    return false;
                }
                pilot.travel("home");
                pilot.upgrade(chain);
            }
            break;
        }
        case Kind::Make:
        case Kind::Wear:
            if (!resolver.obtain(milestone.key, milestone.amount)) {
                stop = "cannot make " + milestone.key + ": " + resolver.failure;
                return false;
            }
            if (milestone.kind == Kind::Wear) {
                pilot.travel("home");
                pilot.wear(milestone.key);
            }
            break;
    }
    if (!holds(milestone)) {
        stop = describe(milestone) + " did not take; bag/bin stacks:";
        for (const char* box : {"bag", "bigBox"}) {
            for (const mdl::ItemStack& stack : pilot.save().box[box].things)
                stop += " " + std::string(box) + ":" + stack.key + "=" + std::to_string(stack.amount);
        }
        return false;
    }
    return true;
}

std::size_t Planner::run(const std::vector<Milestone>& milestones, long stepBudget) {
    std::size_t reached = 0;
    for (const Milestone& milestone : milestones) {
        if (pilot.steps > stepBudget) {
            stop = "the step budget ran out before " + describe(milestone);
            return reached;
        }
        try {
            // What the spots grow back slowly (the mine's iron) is waited for over some days; in
            // the winter nothing grows back until the spring.
            bool ok = reach(milestone);
            int patience = kPatientDays;
            for (int waited = 0; !ok && patience > 0 && waited < kPatientDays + kWinterDays; ++waited) {
                if (stop.rfind("cannot", 0) != 0) break;
                // Winter days, and the summer's height that keeps the hero near home, do not use
                // up the patience.
                if (pilot.save().time.season != "winter" && !upkeep.scorching()) --patience;
                pilot.note("waiting a day for " + describe(milestone) + ": " + stop);
                if (!upkeep.wait()) break;
                upkeep.tend();
                ok = reach(milestone);
            }
            upkeep.reserved.clear();
            if (!ok) return reached;
        } catch (const RunFailure& failure) {
            stop = describe(milestone) + ": " + failure.what();
            return reached;
        }
        ++reached;
        reachedOn.push_back(pilot.save().time.day);
    }
    stop.clear();
    return reached;
}

}  // namespace wholegame
