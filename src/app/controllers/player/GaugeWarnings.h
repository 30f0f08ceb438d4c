#pragma once
// Gauge warnings (`ctr::player`): the hours that pass are the only thing that
// drains the gauges while the player is not looking at them, so when hours
// take a gauge below a warning mark the game says so in the player's language,
// as a toast and in the message log, before the gauge can run out.

#include <array>
#include <string_view>

namespace mdl {
struct GameSave;
}

namespace ctr::player {

// The gauges that can run out: health, hunger and thirst kill at 0; stamina at 0 starts taking
// health; morale at 0 takes all the damage out of the player's blows.
inline constexpr std::array<std::string_view, 5> kWarnedGauges = {"hp", "full", "moist", "ps", "san"};
// The marks, highest first: the gauge turns red below the first (MESSAGE `low_<gauge>`); the
// second is the last call (`verylow_<gauge>`).
inline constexpr double kLowMark = 30;
inline constexpr double kVeryLowMark = 10;

// The warned gauges' amounts at one moment.
struct GaugeReading {
    std::array<double, kWarnedGauges.size()> amount{};
};
GaugeReading readGauges(const mdl::GameSave& save);

// Warns of each gauge that fell below a mark since `before`: the lowest mark passed, once per
// fall. Nothing while a gauge that kills stands at 0: the death screen says it all.
void warnOfFalls(const GaugeReading& before, const mdl::GameSave& save);

}  // namespace ctr::player
