/*
 * Moves the clock and applies what the passing hours do to the player and the world. addTime
 * drives it all: it settles the midnights first, then the announcements, and then works out the
 * surroundings from the season or fire, the worn items and the place. The body temperature moves
 * towards that value, and its new value picks the band that changes the other states. The order
 * matters, since each stage reads what the one before it wrote into the save.
 */
#include "app/models/gameData/Clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/models/gameData/DailyRules.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/Services.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/DesignKeys.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {

namespace {

// A part that is missing from the data, or has no bounds, contains no hour.
bool inPart(double hour, std::string_view key) {
    const staticData::DayPart* part = staticData::get().value.time.find(key);
    return part && part->from && part->to && inWindow(hour, *part->from, *part->to);
}

// The effects of the worn items on one clock step.
struct Worn {
    double tempBuff = 0;
    // Kept apart by direction because whether the body cools or warms is known only once the
    // surroundings are, in moveBodyTemperature.
    std::vector<double> downMul;
    std::vector<double> upMul;
};

// Does two jobs in one pass: it collects the temperature effects for later and at once raises the
// states the items restore. A rate of 2 over 3 hours adds 6, cut at the state's maximum.
Worn applyEquipment(GameSave& save, double hours) {
    const staticData::Registry& data = staticData::get();
    Worn worn;
    for (const auto& [itemKey, same] : save.equip) {
        const staticData::ItemRow* row = data.item.find(itemKey);
        if (!row) continue;
        worn.tempBuff += row->tempBuff.value_or(0);
        if (row->tempDownMul) worn.downMul.push_back(*row->tempDownMul);
        if (row->tempUpMul) worn.upMul.push_back(*row->tempUpMul);
        if (!row->rec) continue;
        for (const auto& entry : *row->rec) {
            auto state = save.player.states.find(entry.key);
            if (state == save.player.states.end()) continue;
            state->second.amount =
                std::min(state->second.amount + entry.amount * hours, stateMax(state->second));
        }
    }
    return worn;
}

// Moves the body temperature 2 degrees an hour towards the surroundings, never past them.
void moveBodyTemperature(GameSave& save, double surroundings, double hours, const Worn& worn) {
    auto body = save.player.states.find("temp");
    if (body == save.player.states.end()) return;
    double& t = body->second.amount;
    double step = (surroundings > t ? hours : -hours) * 2;
    // The multipliers of several items combine: two of 0.5 leave a quarter of the step.
    for (double mul : step < 0 ? worn.downMul : worn.upMul) step *= mul;
    t += step;
    // Stops an overshoot: a body at 10 in surroundings of 13 would reach 14 after 2 hours and is
    // set to 13. Equal temperatures take the downward step above and are brought back here.
    if ((step > 0 && t > surroundings) || (step < 0 && t < surroundings)) t = surroundings;
}

// Writes a day part's or season's announcement once, when it differs from the last one.
void announce(std::string_view which, const std::string& key, const lang::LangText* text, bool show) {
    Services& out = services();
    if (out.announced(which) == key) return;
    if (show && text) out.print(text->get(out.language()));
    // Recorded even when nothing was printed, so a part that began while announcements were hidden
    // is not printed late.
    out.setAnnounced(which, key);
}

}  // namespace

bool inWindow(double hour, double from, double to) {
    if (to > from) return hour >= from && hour < to;
    // For a window from 20 to 4, hour 23 passes the first test and hour 2 the second. Equal bounds
    // cover the whole day.
    return hour >= from || hour < to;
}

DayPartRef dayPartOf(double hour) {
    const auto& parts = staticData::get().value.time;
    // Evening is tried first and so wins where the windows overlap. Morning is the fallback
    // without a test of its own window, so an hour in no window is morning here while isInMorning
    // can still say false.
    for (std::string_view key : {"evening", "night"}) {
        if (inPart(hour, key)) return DayPartRef{key, parts.find(key)};
    }
    return DayPartRef{"morning", parts.find("morning")};
}

DayPartRef getTimeData(const GameSave& save) {
    return dayPartOf(save.time.hour);
}

bool isInEvening(double hour) {
    return inPart(hour, "evening");
}

bool isInNight(double hour) {
    return inPart(hour, "night");
}

bool isInMorning(double hour) {
    return inPart(hour, "morning");
}

std::string seasonOf(int day) {
    using staticData::kSeasonCircle;
    using staticData::kStartSeason;
    // Counts 30-day seasons from the starting index 2: day 1 gives 2 (autumn), day 31 gives 3
    // (winter), and day 61 gives 4, which wraps to 0 (spring).
    const auto index =
        static_cast<long>(std::floor(static_cast<double>(day - 1) / kSeasonCircle + kStartSeason));
    // Adding 4 before the second remainder keeps the index from 0 to 3 for days below 1 too, where
    // the first remainder can be negative.
    return std::string(staticData::kSeasonInfo[static_cast<std::size_t>(((index % 4) + 4) % 4)]);
}

double nightHours(double startHour, double hours) {
    // A step that passes no time passes no night, whatever its starting hour.
    if (!(hours > 0)) return 0;
    const double end = startHour + hours;
    double night = 0;
    for (double sample = startHour;; sample += 0.1) {
        // Samples run on past 24 when the span crosses midnight, so 24.5 has to be tested as 0.5.
        const double hour = std::fmod(sample, 24.0);
        if (isInEvening(hour) || isInNight(hour)) night += 0.1;
        // Tested after the sample is counted, which is why the first one past the end still adds
        // its 0.1.
        if (sample > end) break;
    }
    return night;
}

double seasonTemperature(int day) {
    using staticData::kSeasonCircle;
    using staticData::kStartSeason;
    const double phase = kStartSeason * kSeasonCircle - kSeasonCircle / 2.0;
    const double s = std::sin(std::numbers::pi * (day + phase) / (2.0 * kSeasonCircle));
    // The even power loses the sign, so it is put back separately. The fourth power keeps the
    // middle of the swing mild and the peaks sharp: on day 5 s is 0.5 and the result about 3,
    // while on day 105 s is 1 and the result 50.
    return 50 * (s > 0 ? 1 : s < 0 ? -1 : 0) * std::pow(s, 4);
}

void addTime(GameSave& save, double hours, bool byFire) {
    // The negated test also catches NaN, and an infinite count would never leave the midnight
    // loop. Zero passes: no midnight comes, but the announcements and state checks still run.
    if (!(hours >= 0) || !std::isfinite(hours)) return;
    const staticData::Registry& data = staticData::get();
    Services& out = services();
    // Taken before the clock moves, because it needs the hour at which the span starts.
    const double night = nightHours(save.time.hour, hours);

    double hour = save.time.hour + hours;
    // From day 3 at 22:00, 30 hours give 52: days 3 and 4 are closed in turn, and the clock ends
    // on day 5 at 4:00.
    while (hour >= 24) {
        hour -= 24;
        // Each ending day's rules see that day's season, however many midnights one step passes.
        save.time.season = seasonOf(save.time.day);
        // Runs before the day is raised, so the rules get the number of the day that is ending.
        // save.time.hour still holds the hour from before the step.
        handleDayOver(save, save.time.day);
        ++save.time.day;
    }

    const DayPartRef part = dayPartOf(hour);
    announce("time", std::string(part.key), part.part && part.part->desc ? &*part.part->desc : nullptr,
             save.place.curPos != "dungeon");
    save.time.hour = hour;

    // Set again because the loop left the season of the last day that ended, not of the day that
    // has begun.
    save.time.season = seasonOf(save.time.day);
    announce("season", save.time.season, data.value.season.find(save.time.season), true);

    if (checkScience(save, staticData::itemKey::kWellDig6) && save.time.season == "winter")
        out.completeAchievement(staticData::achievementKey::kWellmax);
    // First true on day 121, when four seasons of 30 days are over.
    if (save.time.day > 120) out.completeAchievement(staticData::achievementKey::kYear1);

    const Worn worn = applyEquipment(save, hours);
    // The fire replaces the seasonal curve rather than adding to it; worn items and the place
    // still add their part below.
    double surroundings = byFire && data.value.sleepView.propsTemp ? *data.value.sleepView.propsTemp
                                                                   : seasonTemperature(save.time.day);
    surroundings += worn.tempBuff;
    if (const staticData::PlaceRow* place = data.place.find(save.place.curCity); place && place->temp) {
        surroundings += *place->temp;
    }
    moveBodyTemperature(save, surroundings, hours, worn);

    auto body = save.player.states.find("temp");
    if (body != save.player.states.end()) {
        // Read after the body has moved, so the whole step is charged at the band reached at its
        // end.
        const staticData::TempRow* band = data.temp.find(staticData::getTempDesc(body->second.amount));
        if (band && !band->require.empty()) playerStateChange(save, band->require, hours, true);
    }

    auto san = save.player.states.find("san");
    if (save.place.curCity != "home" && san != save.player.states.end()) {
        // Uses the sampled night hours, not `hours`, so a step by day costs nothing unless its
        // samples touch the evening or night.
        san->second.amount =
            std::max(0.0, san->second.amount - data.value.player.sanDecPerHour.value_or(0) * night);
    }
    // Has to stay last, after each change this step makes to the states.
    playerStateCheck(save);
}

}  // namespace mdl
