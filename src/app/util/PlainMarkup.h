#pragma once
// Text from outside the game (a server's message) shown where the game's
// markup is read: it must show as written and open no run of its own.

#include <string>
#include <string_view>

namespace util {

// The text written so that the markup shows it as it stands: the blank of the two openings the
// markup knows ("<font " and "<img ") becomes a no-break space, which looks the same and opens
// nothing. Everything else is kept byte for byte.
std::string plainMarkup(std::string_view text);

}  // namespace util
