/*
 * Finds a fitting seed by brute force. The builder calls queue the expected draws, arm replays
 * them on a trial engine for each seed from 1 up, and verify compares the process engine with the
 * state the trial ended in. A draw queued after arm counts only once arm runs again.
 */
#include "support/game/ScriptedRandom.h"

#include "engine/base/Random.h"

namespace game_support {

ScriptedRandom& ScriptedRandom::real(std::function<bool(double)> wanted, std::string what) {
    draws_.push_back({true, 0, 0, std::move(wanted), 0, std::move(what)});
    return *this;
}

ScriptedRandom& ScriptedRandom::realBelow(double bound) {
    return real([bound](double v) { return v < bound; }, "real < " + std::to_string(bound));
}

ScriptedRandom& ScriptedRandom::realAtLeast(double bound) {
    return real([bound](double v) { return v >= bound; }, "real >= " + std::to_string(bound));
}

ScriptedRandom& ScriptedRandom::between(int64_t lo, int64_t hi, int64_t value) {
    draws_.push_back({false, lo, hi, nullptr, value, "between " + std::to_string(value)});
    return *this;
}

// Long or narrow scripts need more seeds: realBelow(0.3) with between(1, 6, 4) fits about 0.3 / 6
// = 5% of them, one in 20. On failure the process engine keeps its state.
bool ScriptedRandom::arm(uint64_t maxSeeds) {
    for (uint64_t seed = 1; seed <= maxSeeds; ++seed) {
        // The same engine class the game draws from, so the outcomes match exactly.
        engine::Random trial(seed);
        bool fits = true;
        for (const auto& draw : draws_) {
            if (draw.isReal) {
                fits = draw.wantedReal(trial.real());
            } else {
                fits = trial.between(draw.lo, draw.hi) == draw.wantedInt;
            }
            if (!fits) break;
        }
        if (!fits) continue;
        engine::random().seed(seed);
        expectedEnd_ = trial.generator();
        return true;
    }
    return false;
}

std::optional<std::string> ScriptedRandom::verify() const {
    const auto& now = engine::random().generator();
    if (now == expectedEnd_) return std::nullopt;
    // Walk on from the scripted end: a later state means extra draws were made.
    auto probe = expectedEnd_;
    // Counts raw generator steps, not draws; a state not met within 64 gets the message below.
    for (int i = 0; i < 64; ++i) {
        probe();
        if (probe == now) return "more draws than scripted";
    }
    return "fewer draws than scripted (or draws of another kind)";
}

}  // namespace game_support
