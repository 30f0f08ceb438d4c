#pragma once
// Cycle finding over the "needs" relations of the data (recipe materials,
// science and event prerequisites, upgrade chains). Each group of keys that
// need one another is found once.

#include <functional>
#include <string>
#include <vector>

namespace staticData {

// The keys that a key needs directly.
using NextKeys = std::function<std::vector<std::string>(const std::string& key)>;

// The groups of keys that reach themselves, each listed from the group's first key in
// `keys` order. A key outside `keys` is followed but never starts a group.
std::vector<std::vector<std::string>> findCycles(const std::vector<std::string>& keys, const NextKeys& next);

}  // namespace staticData
