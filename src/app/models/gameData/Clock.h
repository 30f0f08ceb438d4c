#pragma once
// Game time: it moves only when an action costs hours. addTime advances the
// clock, runs the daily rules at every midnight passed, announces a new day
// part and a new season, applies worn equipment, moves the body temperature
// towards the surroundings, drains the states by the temperature band, takes
// morale for night hours away from home and clamps the states. Nothing here
// dispatches an event: the caller refreshes the screens.

#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/ValueRows.h"

namespace mdl {

// A day part: its key ("evening", "night" or "morning") and its TIME record (null when the data
// lacks it).
struct DayPartRef {
    std::string_view key;
    const staticData::DayPart* part = nullptr;
};

// Whether an hour lies in [from, to); a window whose `to` is not above its `from` wraps midnight.
bool inWindow(double hour, double from, double to);
// The day part of an hour: evening when in its window, else night, else morning.
DayPartRef dayPartOf(double hour);
// The day part of the current hour.
DayPartRef getTimeData(const GameSave& save);
// Whether an hour lies in the evening, the night or the morning window.
bool isInEvening(double hour);
bool isInNight(double hour);
bool isInMorning(double hour);

// The season of a day: days 1-30 autumn, 31-60 winter, 61-90 spring, 91-120 summer, then again.
std::string seasonOf(int day);
// The night hours of a span as the morale rule counts them: 0.1 for every sample, from the start
// hour in steps of 0.1 up to and including the first past the end, that lies in the evening or the
// night (one hour from 20:00 counts 1.1). A span of no hours counts none.
double nightHours(double startHour, double hours);
// The temperature of the surroundings by the yearly curve: 50 x sign(s) x s^4, s = sin(pi x (day +
// 45) / 60); about +10 on day 1, -50 on day 45, +50 on day 105.
double seasonTemperature(int day);

// Advances the clock by `hours` (0 or more) with every hourly and daily rule; a negative or
// non-finite count is refused and changes nothing. `byFire`: the hours are spent sleeping by the
// fire, whose warmth stands in for the season's surroundings.
void addTime(GameSave& save, double hours, bool byFire = false);

}  // namespace mdl
