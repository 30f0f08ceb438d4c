#pragma once
// Ordering of resource version texts such as "1.2.10": the updater downloads
// only when the remote version is newer than the local one.

#include <string_view>

namespace engine {

// Negative, zero or positive as a is older than, the same as, or newer than b.
// Dot-separated parts compare as numbers when both are digits, else as text;
// missing parts count as 0, so "1.2" equals "1.2.0".
int compareVersions(std::string_view a, std::string_view b);

}  // namespace engine
