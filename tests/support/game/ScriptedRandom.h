#pragma once
// Scripting the process's random engine: a test lists the draws a flow will
// make (a real in [0, 1) or a whole number in a range, each with the outcome it
// needs); the script finds a seed whose first draws give exactly those outcomes
// and seeds the engine with it. Afterwards `verify` tells whether the flow made
// exactly the scripted draws: one more, or one fewer, leaves the engine in
// another state than the script's.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game_support {

class ScriptedRandom {
public:
    // A real draw whose value must satisfy the test.
    ScriptedRandom& real(std::function<bool(double)> wanted, std::string what = "real");
    // A real draw below the bound (an event of that chance happens).
    ScriptedRandom& realBelow(double bound);
    // A real draw at or above the bound (an event of that chance does not happen).
    ScriptedRandom& realAtLeast(double bound);
    // A whole-number draw in [lo, hi] that must equal the value.
    ScriptedRandom& between(int64_t lo, int64_t hi, int64_t value);

    // Finds a seed for the script and seeds the engine; false when none was found
    // among the seeds tried.
    bool arm(uint64_t maxSeeds = 2000000);
    // Empty when the engine has made exactly the scripted draws since arm(); else
    // what differs ("more draws than scripted" or "fewer draws than scripted").
    std::optional<std::string> verify() const;

private:
    struct Draw {
        bool isReal = true;
        int64_t lo = 0, hi = 0;
        std::function<bool(double)> wantedReal;
        int64_t wantedInt = 0;
        std::string what;
    };

    std::vector<Draw> draws_;
    std::mt19937_64 expectedEnd_;
};

}  // namespace game_support
