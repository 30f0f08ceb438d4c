#pragma once
// The one random engine of the process. The game seeds it from the clock;
// tests seed it with a fixed number so draws repeat.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}

    void seed(uint64_t s) { gen_.seed(s); }

    // Uniform real in [0, 1).
    double real() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

    // Uniform whole number in the closed range [lo, hi]; lo when hi < lo.
    int64_t between(int64_t lo, int64_t hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int64_t>(lo, hi)(gen_);
    }

    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

// The shared engine; replaceable by tests through seed().
Random& random();

}  // namespace engine
