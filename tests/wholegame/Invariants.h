#pragma once
// What must hold of a running game at any moment the player can act: checked
// by the seeded soak after every random action. Each check answers what is
// wrong, or nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace wholegame {

// The save written and read back is the same save (and writes the same text again).
std::optional<std::string> checkRoundTrip(const mdl::GameSave& save);
// No stack of any box, no resource pool and no stock entry holds a negative amount.
std::optional<std::string> checkAmounts(const mdl::GameSave& save);

// Collects every error line of the console while it lives, and the failures of flows among
// them (an exception that escaped a coroutine).
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // The flow failures written since the last call, cleared.
    std::vector<std::string> takeFlowFailures();
    // Every error line written, each once, in the order first seen.
    std::vector<std::string> distinct() const;
    std::vector<std::string> errors;  // every error line, in order

private:
    std::size_t seen_ = 0;
};

// The listeners of the events the screens and flows listen to, by event name: a listener left
// behind by a dialog that closed shows as a count that keeps growing between idle moments.
std::map<std::string, std::size_t> listenerCounts();

}  // namespace wholegame
