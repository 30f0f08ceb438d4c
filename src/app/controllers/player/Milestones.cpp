/*
 * Tests conditions on the current save against the static tables and reports the matching
 * achievement keys to the achievement module. The first departure and the temperatures go through
 * completeOnce, which asks first whether the key is done; the other grants call complete each time
 * their condition holds. Low morale is a count, not a single grant, and the hour it was last
 * counted in belongs to the caller, who hands the same variable in again.
 */
#include "app/controllers/player/Milestones.h"

#include <cmath>

#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"

namespace ctr::player {

namespace {

// Granted unless done: a settings save may hold a "not yet" entry for it.
void completeOnce(const char* key) {
    if (!achievement::isCompleted(key)) achievement::complete(mdl::current(), key);
}

// The first entry not learned ends the walk; an empty science table counts as learned.
bool allResearchLearned() {
    const mdl::GameSave& save = mdl::current();
    for (const auto& entry : staticData::get().science) {
        if (!mdl::checkScience(save, entry.key)) return false;
    }
    return true;
}

}  // namespace

void completeAllPlacesOpen() {
    const staticData::Registry& data = staticData::get();
    // Compares counts, not keys: with 12 places in the table, the valid list must hold 12 too.
    if (mdl::getPlaceValidList(mdl::current(), data.place).size() == data.place.size())
        achievement::complete(mdl::current(), kAllPlacesOpen);
}

void completePlaceAchievements(const std::string& place, bool peopleListed) {
    mdl::GameSave& save = mdl::current();
    const mdl::DayPartRef part = mdl::getTimeData(save);
    if (place == "town" && !peopleListed && part.part && part.part->showNPC)
        achievement::complete(save, kTribeThanks);
    // In their display order, as the list shows them complete.
    const staticData::Registry& data = staticData::get();
    const auto valid = mdl::getAchievementValidList(save, data.achievement);
    for (const std::string& key : data.sortOf("ACHIEVEMENT")) {
        auto found = valid.find(key);
        // Keys outside the valid list and entries without an event are passed over; the event must
        // be tested before it is dereferenced below.
        if (found == valid.end() || !found->second->event) continue;
        if (mdl::isEventDone(save, *found->second->event)) achievement::complete(save, key);
    }
}

void completeJourney(double routeHours) {
    // The limit itself counts: 8 hours grant it, 7.9 do not.
    if (routeHours >= kLongJourneyHours) achievement::complete(mdl::current(), kLongJourneyDone);
}

void completeFirstDeparture() {
    completeOnce(kFirstDeparture);
}

void completeAllResearch() {
    if (allResearchLearned()) achievement::complete(mdl::current(), kAllResearchLearned);
}

void noteStatusShown(std::optional<long long>& lowMoraleHour) {
    mdl::GameSave& save = mdl::current();
    if (auto it = save.player.states.find("temp"); it != save.player.states.end()) {
        // Both limits are strict: exactly 30 or -30 grants nothing, 30.5 the heat's and -30.5 the
        // cold's.
        if (it->second.amount > kTemperatureLimit) completeOnce(kHot);
        if (it->second.amount < -kTemperatureLimit) completeOnce(kCold);
    }
    auto it = save.player.states.find("san");
    if (it == save.player.states.end() || it->second.amount > 0) return;
    // Every change of states or clock refreshes the bar; the counter counts game hours, not refreshes.
    const long long hour =
        static_cast<long long>(save.time.day) * 24 + static_cast<long long>(std::floor(save.time.hour));
    // Day 3 at 5.75 gives 3 * 24 + 5 = 77; a refresh at 5.9 gives 77 again and stops here, one at
    // 6.0 gives 78 and counts.
    if (lowMoraleHour == hour) return;
    lowMoraleHour = hour;
    achievement::updateProgress(save, kLowMorale);
}

}  // namespace ctr::player
