#pragma once
// The statistics controller (`ctr::statistics`): maps what the player just did
// (a condition text) to steps of the 40-step new-player funnel and passes them
// to analytics, which sends each only in order.

#include <string>
#include <vector>

namespace ctr::statistics {

// The funnel step ids a condition stands for, in order; empty for an unknown one.
std::vector<std::string> stepsFor(const std::string& condition);
// Reports a condition: each of its steps goes to analytics as an ordered event.
void onEvent(const std::string& condition);
// Reports a special event id, sent at once whatever the funnel's position.
void onSpecialEvent(const std::string& eventId);

}  // namespace ctr::statistics
