#pragma once
// Passing game time (`ctr::player`): the only place the clock moves. An action
// that costs hours passes them here; the timed things of the home run on, a
// thief waiting at home is offered as a fight, the wait overlay runs for a
// short real-time moment, and the death check comes before the action's
// completion. Also the world map's day and night ambience.

#include <functional>
#include <optional>
#include <string>

namespace ctr::player {

// Real seconds the wait overlay shows for the hours: min(max(hours, 1), 4) / 4.
double waitSeconds(double hours);

// Passes the hours (0 or more; anything else is refused with a console line and counts as 0):
// clock with its hourly and daily rules, toilet and shower cool-downs, crops (not in winter),
// brews, a warning for each gauge the hours took below a mark (GaugeWarnings.h), the waiting
// thief, then with both a wait key and a completion the wait overlay,
// after which the death check and the completion run (at once, with a console line, where no
// overlay can show); otherwise the death check runs at once and a completion is not run.
// Last the ambience follows. `byFire`: the hours are a sleep by the fire, warmed by it.
void addTime(double hours, std::optional<std::string> waitKey = std::nullopt, std::function<void()> done = {},
             bool byFire = false);

// The death check every path of damage ends in: the cause of death or nothing. The first
// check that finds a cause opens the death screen, posts the death notice, writes the diary
// entry (unless `noDiary`) and saves; later checks of the same death show nothing. A check
// without a cause clears the death mark.
std::optional<std::string> checkDeath(bool noDiary = false);

// Starts or stops the "night" and "day" loops: they play only on the world map, outside
// fights, by the day part, and only while sound is on.
void checkPlaceSound();
// Whether the night or day ambience loop is playing.
bool isPlayNightSound();
bool isPlayDaySound();
// Stops the ambience loop playing and forgets it (a run left or started afresh).
void resetPlaceSound();

}  // namespace ctr::player
