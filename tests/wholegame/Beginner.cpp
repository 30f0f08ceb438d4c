#include "wholegame/Beginner.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <utility>

#include "app/models/gameData/ValidLists.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Home/BuildingStatus.h"

namespace wholegame {

namespace {

// What a cost adds up to, for trying the cheap things first.
double sizeOf(const staticData::RequireList& cost) {
    return std::accumulate(cost.begin(), cost.end(), 0.0,
                           [](double sum, const auto& entry) { return sum + entry.amount; });
}

}  // namespace

Beginner::Beginner(Hands& hands) : pilot(hands) {
    resolver.setUpkeep(&upkeep);
    // A newcomer gathers and makes; the market's prices mean nothing to him yet.
    resolver.setMarket(false);
}

Beginner::Days Beginner::play(int lastDay) {
    Days days;
    while (!days.all() && pilot.save().time.day <= lastDay) {
        try {
            upkeep.tend();
            const bool did = round();
            mark(days);
            if (did) continue;
            // Nothing more to do today: what ran short may have grown back by tomorrow.
            givenUp_.clear();
            if (!upkeep.wait()) {
                stop = "nothing left to do and no bed to wait in";
                break;
            }
        } catch (const RunFailure& failure) {
            stop = failure.what();
            break;
        }
    }
    mark(days);
    return days;
}

void Beginner::mark(Days& days) {
    const int today = static_cast<int>(pilot.save().time.day);
    if (!days.pickaxe && pilot.held("pickaxe") > 0) days.pickaxe = today;
    if (!days.farm && pilot.owns("farm")) days.farm = today;
    const staticData::PlaceRow* here = pilot.data().place.find(pilot.save().place.curCity);
    if (!days.dungeonMouth && here && here->entry == std::string("dungeon")) days.dungeonMouth = today;
    mouthFound_ = days.dungeonMouth != 0;
}

void Beginner::meetHere() {
    const std::string& here = pilot.save().place.curCity;
    if (here.empty() || !seen_.insert(here).second) return;
    if (const staticData::PlaceRow* row = pilot.data().place.find(here)) {
        for (const std::string& person : row->event) {
            if (std::find(people_.begin(), people_.end(), person) == people_.end()) people_.push_back(person);
        }
    }
}

bool Beginner::round() {
    meetHere();
    if (seekGoals()) return true;
    // One habit after another, from the one after the habit that acted last: the quests do not
    // crowd out the home, nor the home the quests.
    const std::array<bool (Beginner::*)(), 6> habits = {
        &Beginner::followQuests,        &Beginner::explore,
        &Beginner::buildWhatHomeOffers, &Beginner::learnWhatTheMuralOffers,
        &Beginner::makeTheToolsOffered, &Beginner::useTheWashroom};
    for (std::size_t tried = 0; tried < habits.size(); ++tried) {
        const std::size_t habit = (next_ + tried) % habits.size();
        if ((this->*habits[habit])()) {
            next_ = habit + 1;
            return true;
        }
    }
    return false;
}

bool Beginner::tryCheapest(std::vector<std::pair<double, std::string>> offers, const std::string& verb,
                           const std::function<bool(const std::string&)>& act) {
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [size, key] : offers) {
        if (act(key)) return true;
        givenUp_.insert(verb + key);
    }
    return false;
}

bool Beginner::getCost(const staticData::RequireList& cost) {
    for (int round = 0; round < 4; ++round) {
        bool all = true;
        for (const auto& entry : cost) {
            if (resolver.isState(entry.key) || resolver.heldNow(entry.key) >= entry.amount) continue;
            if (!resolver.obtain(entry.key, entry.amount, false)) return false;
            all = false;
        }
        if (all) return true;
    }
    return false;
}

std::set<std::string> Beginner::goalNeeds() const {
    std::set<std::string> needs;
    const auto add = [&](const staticData::RequireList& cost) {
        for (const auto& entry : cost)
            if (!resolver.isState(entry.key) && resolver.heldNow(entry.key) < entry.amount)
                needs.insert(entry.key);
    };
    if (resolver.have("pickaxe") <= 0) {
        if (const staticData::RecipeRow* row = pilot.data().make.find("pickaxe"); row && row->require)
            add(*row->require);
    }
    if (!pilot.owns("farm")) {
        if (const staticData::BuildingRow* row = pilot.data().building.find("farm")) add(row->require);
    }
    return needs;
}

bool Beginner::seekGoals() {
    // The pickaxe as soon as the tool table lists it and its cost can be got.
    if (resolver.have("pickaxe") > 0 || !pilot.owns("makeTable") || givenUp_.count("make pickaxe"))
        return false;
    const auto listed = mdl::getValidList(pilot.save(), pilot.data().make);
    const auto found = listed.find("pickaxe");
    if (found == listed.end()) return false;
    if (!found->second->require || getCost(*found->second->require)) {
        pilot.travel("home");
        if (pilot.make("pickaxe", 1)) return true;
    }
    givenUp_.insert("make pickaxe");
    return false;
}

bool Beginner::followQuests() {
    // Who gives what the goals still lack is seen first: his page names the reward, or the new
    // places he will show on the map while the dungeon's mouth is not found.
    const std::set<std::string> needs = goalNeeds();
    std::vector<std::string> order = people_;
    const auto gives = [&](const std::string& person) {
        const staticData::EventRow* row = pilot.data().event.find(person);
        if (!row) return false;
        for (const auto& entry : row->get)
            if (needs.count(entry.key)) return true;
        if (mouthFound_) return false;
        for (const auto& [key, place] : pilot.data().place)
            if (place.available.requireEvent == person) return true;
        return false;
    };
    std::stable_partition(order.begin(), order.end(), gives);
    for (const std::string& person : order) {
        if (pilot.done(person) || givenUp_.count("talk " + person)) continue;
        // Only who the place screen offers: the prerequisite talk done, not yet completed.
        std::string place;
        for (const auto& [key, row] : pilot.data().place) {
            const auto offered = mdl::getEventValidList(pilot.save(), row.event, key);
            if (std::find(offered.begin(), offered.end(), person) != offered.end()) place = key;
        }
        if (place.empty() || !pilot.placeOpen(place)) continue;
        const staticData::EventRow* row = pilot.data().event.find(person);
        if (!row) continue;
        if (pilot.owns("sleepPlace") && !upkeep.inReach(place)) continue;
        upkeep.reserved = row->want;
        if (!row->want.empty()) {
            // The page asks for these: got where the screens show them, then carried there in the bag.
            if (!getCost(row->want)) {
                upkeep.reserved.clear();
                givenUp_.insert("talk " + person);
                continue;
            }
            pilot.travel("home");
            pilot.stash();
            for (const auto& want : row->want) pilot.fetch(want.key);
        }
        if (!pilot.visit(place)) {
            upkeep.reserved.clear();
            givenUp_.insert("talk " + person);
            continue;
        }
        // The first talk opens a quest; its want is handed over at the next.
        if (!pilot.talk(person) && !pilot.done(person)) pilot.talk(person);
        upkeep.reserved.clear();
        if (pilot.done(person)) return true;
        givenUp_.insert("talk " + person);
    }
    return false;
}

bool Beginner::buildWhatHomeOffers() {
    std::vector<std::pair<double, std::string>> offers;
    for (const auto& [key, row] : pilot.data().building) {
        if (!row.node || givenUp_.count("build " + key)) continue;
        if (views::buildingStatus(pilot.save(), key) != views::BuildingStatus::Buildable) continue;
        offers.emplace_back(sizeOf(row.require), key);
    }
    return tryCheapest(offers, "build ", [&](const std::string& key) {
        if (!getCost(pilot.data().building.find(key)->require)) return false;
        pilot.travel("home");
        return pilot.build(key);
    });
}

bool Beginner::learnWhatTheMuralOffers() {
    if (!pilot.owns("scienceTable")) return false;
    std::vector<std::pair<double, std::string>> offers;
    for (const auto& [key, row] : mdl::getValidList(pilot.save(), pilot.data().science)) {
        // The mural's tabs list the research that is not hidden; upgrade levels are the buildings' own.
        if (row->hide || !row->type || pilot.learned(key) || givenUp_.count("learn " + key)) continue;
        if (pilot.data().isUpgradeLevelKey(key)) continue;
        offers.emplace_back(row->require ? sizeOf(*row->require) : 0, key);
    }
    return tryCheapest(offers, "learn ", [&](const std::string& key) {
        const staticData::ScienceRow* row = pilot.data().science.find(key);
        if (row->require && !getCost(*row->require)) return false;
        pilot.travel("home");
        return pilot.learn(key);
    });
}

bool Beginner::makeTheToolsOffered() {
    if (!pilot.owns("makeTable")) return false;
    std::vector<std::pair<double, std::string>> offers;
    for (const auto& [key, row] : mdl::getValidList(pilot.save(), pilot.data().make)) {
        const staticData::ItemRow* item = pilot.data().item.find(key);
        if (!item || item->type != std::string("tool") || givenUp_.count("make " + key)) continue;
        if (resolver.have(key) > 0) continue;
        offers.emplace_back(row->require ? sizeOf(*row->require) : 0, key);
    }
    return tryCheapest(offers, "make ", [&](const std::string& key) {
        const staticData::RecipeRow* row = pilot.data().make.find(key);
        if (row->require && !getCost(*row->require)) return false;
        pilot.travel("home");
        return pilot.make(key, 1);
    });
}

bool Beginner::useTheWashroom() {
    // Its button shows the hours left; when none are, it is used on the way past.
    if (!pilot.owns("toilet") || views::cooldownLeft("shit") > 0 || givenUp_.count("relieve")) return false;
    givenUp_.insert("relieve");
    pilot.travel("home");
    return pilot.relieve();
}

bool Beginner::explore() {
    for (const std::string& key : pilot.data().sortOf("PLACE")) {
        if (seen_.count(key) || givenUp_.count("visit " + key) || !pilot.placeOpen(key)) continue;
        if (!pilot.routeHours(key) || !upkeep.inReach(key)) continue;
        givenUp_.insert("visit " + key);
        if (!pilot.visit(key)) continue;
        meetHere();
        return true;
    }
    return false;
}

}  // namespace wholegame
