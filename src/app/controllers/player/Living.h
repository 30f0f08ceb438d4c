#pragma once
// Daily life at home (`ctr::player`): the toilet, the shower, the well and sleeping.
// Each passes its hours behind the wait overlay and completes afterwards; a
// refused call (cool-down running, cost not at hand) changes nothing.

namespace mdl {
struct GameSave;
}

namespace ctr::player {

// Relieves oneself: 1 hour, then morale and dung (a full bag toasts and gives nothing);
// again after the 48-hour cool-down.
void shit();
// Showers: 1 hour, then 4 water paid and morale; again after the 24-hour cool-down.
void shower();
// Takes all the well's water into the bag (no hours pass); the emptied stack stays for the next
// night's water. False, with a toast saying why (bag full, no water), when nothing moves.
bool takeWellWater();

// The fewest and most hours one sleep lasts: the bed's picker offers these and sleep() holds them.
inline constexpr int kLeastSleepHours = 1;
inline constexpr int kMostSleepHours = 10;
// Sleeps kLeastSleepHours to kMostSleepHours hours: the states gain the bed's rest at once (above their
// maximum, so the sleeping hours' losses come off the gain) and are capped when the sleep ends. With `wood`,
// a fire by the bed warms the hours: it needs the heating research and the wood for them.
void sleep(double hours, bool wood);
// What one hour of sleep is worth in the current bed: its level's multiplier, 1 for the first bed.
double bedMultiplier(const mdl::GameSave& save);

}  // namespace ctr::player
