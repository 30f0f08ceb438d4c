#pragma once
// Ordering of resource version texts such as "1.2.10" or "1.3-beta.2": the
// updater downloads only when the remote version is newer than the local one.

#include <string_view>

namespace engine {

// Whether text is a version: numeric parts joined by dots ("1.2.10"), optionally
// followed by '-' and a pre-release of dot-joined identifiers of letters, digits
// and '-' ("1.3-beta.2"). Anything else is refused rather than ordered.
bool isVersion(std::string_view text);

// Negative, zero or positive as a is older than, the same as, or newer than b,
// a total order over versions: numeric parts compare as numbers (missing parts
// count as 0, so "1.2" equals "1.2.0"); a pre-release is older than its release;
// pre-releases compare identifier by identifier, numbers as numbers and below
// words, and a longer list is newer when the shorter one is its start.
// A text that is not a version is the same as any other such text and older
// than every version, so nothing unreadable ever counts as an update.
int compareVersions(std::string_view a, std::string_view b);

}  // namespace engine
