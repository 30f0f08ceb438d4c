#include "app/controllers/player/Travel.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/ActionSteps.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/Route.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/async.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace ctr::player {

namespace {

// Numbers the journeys: only the latest may hold the guard, and a reset outdates them all.
uint64_t& journeyNumber() {
    static uint64_t number = 0;
    return number;
}

// Holds the travel guard for one journey. Its release runs however the journey ends: at
// arrival, after a deadly ambush, or when the flow is destroyed in a wait (its scene went).
class TravelGuard {
public:
    TravelGuard() : number_(++journeyNumber()) { mdt::data().isGotoCity = true; }
    ~TravelGuard() {
        if (current()) mdt::data().isGotoCity = false;
    }
    TravelGuard(const TravelGuard&) = delete;
    TravelGuard& operator=(const TravelGuard&) = delete;

    // False once a reset or a later journey has outdated this one.
    bool current() const { return number_ == journeyNumber(); }

private:
    uint64_t number_;
};

// The hours of the link joining two places, travelled either way.
double linkHours(const std::string& from, const std::string& to) {
    const staticData::Registry& data = staticData::get();
    for (std::size_t index : data.linksOf(from)) {
        const staticData::PlaceLink& link = data.placeLink[index];
        if ((link.a == from && link.b == to) || (link.a == to && link.b == from)) return link.time;
    }
    engine::log::error("gotoCity: no link joins " + from + " and " + to);
    return 0;
}

// Where a journey starts: the current place, or home when that is no place.
std::string journeyOrigin() {
    const std::string& city = mdl::current().place.curCity;
    return staticData::get().place.contains(city) ? city : "home";
}

// The fastest route from the origin through open places.
std::optional<staticData::Route> routeTo(const std::string& origin, const std::string& key) {
    const mdl::GameSave& save = mdl::current();
    const staticData::Registry& data = staticData::get();
    return staticData::getRoute(data, origin, key, [&save, &data](std::string_view place) {
        const staticData::PlaceRow* row = data.place.find(place);
        return row && mdl::isPlaceOpen(save, row->available);
    });
}

// Whether the rules travel that route: the place itself, or a route of at least two places.
bool travels(const std::string& origin, const std::string& key,
             const std::optional<staticData::Route>& route) {
    return key == origin || (route && route->list.size() >= 2);
}

// The ambush chance of the day part now.
double ambushChance() {
    const mdl::DayPartRef part = mdl::getTimeData(mdl::current());
    return part.part ? part.part->rateInMap.value_or(0) : 0;
}

// A torch keeps the ambush off whenever ambushes threaten, and burns for the hop's hours.
bool torchKeepsOff(double hours) {
    mdl::GameSave& save = mdl::current();
    std::optional<std::string> torch = mdl::getOneTorch(save);
    if (!torch) return false;
    mdl::durableChange(save, {{*torch, hours}});
    ::event::dispatch(::event::onItemChange);
    return true;
}

// Starts the fight and hands its outcome to the waiting journey.
async::AsyncFunc<bool> ambushFight(fight::FightApi& fight, std::string monster) {
    return async::AsyncFunc<bool>([&fight, monster = std::move(monster)](std::function<void(bool)> done) {
        fight.tofight(monster, mdl::KeySet{}, std::move(done));
    });
}

// The loot dialog over the register box; done when the player leaves it, whichever way.
async::AsyncFunc<> lootDialog() {
    return async::AsyncFunc<>([](std::function<void()> done) {
        screens::DialogHost* host = screens::host();
        auto* loot = host ? screens::screenAs<screens::LootScreen>(host->showDialog(screens::kVictoryDialog))
                          : nullptr;
        if (!loot) {
            engine::log::error("gotoCity: no loot dialog to show");
            done();
            return;
        }
        loot->setListener(std::move(done));
    });
}

void arrive(const std::string& destination) {
    mdl::GameSave& save = mdl::current();
    save.place.curCity = destination;
    mdl::PlaceState& place = save.place.places[destination];
    if (!place.visited) {
        const staticData::PlaceRow* row = staticData::get().place.find(destination);
        notice::push("newplace",
                     {save.playerName.value_or(""), row && row->name ? lang::get(*row->name) : destination});
    }
    place.visited = true;
    clearRegister();
    dispatchChanges();

    if (destination == "home") {
        goHome();
        return;
    }
    screens::DialogHost* host = screens::host();
    if (!host) return;
    if (destination == "dunguen") {
        if (auto* ask =
                screens::screenAs<screens::ConfirmScreen>(host->showTopDialog(screens::kContinueDialog))) {
            ask->setKey("dungeon_desc").setOKListener([](int answer) {
                if (answer == 1) {
                    goToDunguen();
                    return;
                }
                // Declined, the mouth's place screen opens over the map: its people (the scroll's
                // giver among them) and, once he gave it, the way in are met nowhere else.
                if (screens::DialogHost* at = screens::host()) at->showDialog(kCityView);
            });
        }
        return;
    }
    host->showDialog(kCityView);
}

// The journey itself: hop by hop from the origin, then the arrival.
async::Flow journey(std::string origin, std::string destination, std::optional<staticData::Route> route) {
    if (mdt::data().isGotoCity) co_return;
    if (!travels(origin, destination, route)) co_return;
    const TravelGuard guard;

    const std::vector<std::string> places = route ? route->list : std::vector<std::string>{};
    std::string at = origin;
    for (std::size_t left = places.size(); left > 1; --left) {
        const std::string& hop = places[left - 2];
        const double hours = linkHours(at, hop) * travelFactor();

        ::event::dispatch(::event::onGoto, hop);
        co_await async::delay(0.5);
        if (!guard.current()) co_return;
        mdl::current().place.curCity = hop;
        at = hop;
        addTime(hours);
        ::event::dispatch(::event::onPlayerData);

        const double chance = ambushChance();
        bool ambush = engine::random().real() < chance;
        if (chance > 0 && torchKeepsOff(hours)) ambush = false;
        if (!ambush) continue;

        fight::FightApi* fight = fight::controller();
        std::optional<std::string> monster = fight ? fight->getNightRandomMst() : std::nullopt;
        if (!monster) continue;
        const bool won = co_await async::call(ambushFight(*fight, std::move(*monster)));
        if (!guard.current()) co_return;
        if (won) {
            co_await async::call(lootDialog());
            if (!guard.current()) co_return;
            co_await async::delay(0.5);
            if (!guard.current()) co_return;
        } else if (mdl::current().isDead) {
            co_return;
        }
    }
    arrive(destination);
}

}  // namespace

std::optional<double> travelHours(const std::string& key) {
    const std::string origin = journeyOrigin();
    std::optional<staticData::Route> route = routeTo(origin, key);
    if (!travels(origin, key, route)) return std::nullopt;
    return key == origin ? 0 : route->time * travelFactor();
}

void gotoCity(const std::string& key) {
    const std::string origin = journeyOrigin();
    std::optional<staticData::Route> route = routeTo(origin, key);
    async::create([origin, key, route = std::move(route)]() { return journey(origin, key, route); });
}

double travelFactor() {
    const std::vector<double>& factors = staticData::get().value.mapupPerLevel;
    if (factors.empty()) return 1;
    const int level = mdl::getScienceLevel(mdl::current(), "mapup");
    const std::size_t entry =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), factors.size() - 1);
    return factors[entry];
}

bool isTravelling() {
    return mdt::data().isGotoCity;
}

void resetTravel() {
    ++journeyNumber();
    mdt::data().isGotoCity = false;
}

}  // namespace ctr::player
