/*
 * Does the arithmetic on amount maps and makes the random picks. A draw takes one random number
 * and then walks its candidates in their given order until that number is used up. The weighted
 * draw over an amount map only converts its entries and hands them to the span version.
 */
#include "app/models/gameData/Draws.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace mdl {

double roundHalfUp(double value) {
    return std::floor(value + 0.5 + 1e-9 * std::max(1.0, std::fabs(value)));
}

void addTo(RequireList& target, const RequireList& add) {
    for (const auto& entry : add) {
        auto found = std::find_if(target.begin(), target.end(),
                                  [&](const staticData::Amount& have) { return have.key == entry.key; });
        if (found == target.end()) {
            target.push_back(entry);
        } else {
            found->amount += entry.amount;
        }
    }
}

RequireList cloneMul(const RequireList& list, double mul, bool isRound) {
    RequireList out = list;
    for (auto& entry : out) {
        entry.amount *= mul;
        if (isRound) entry.amount = roundHalfUp(entry.amount);
    }
    return out;
}

RandomThing getRandomThing(std::span<const Weighted> entries) {
    RandomThing result;
    for (const Weighted& entry : entries) result.total += entry.weight;
    if (result.total == 0) return result;
    // r is whole: with weights 3 and 2, U = 0.5 gives ceil(2.5) = 3 and the first entry, while U =
    // 0.7 gives 4 and the second.
    double r = std::ceil(engine::random().real() * result.total);
    for (const Weighted& entry : entries) {
        r -= entry.weight;
        if (r <= 0) {
            result.key = std::string(entry.key);
            break;
        }
    }
    return result;
}

RandomThing getRandomThing(const RequireList& weights) {
    std::vector<Weighted> entries;
    entries.reserve(weights.size());
    for (const auto& entry : weights) entries.push_back({entry.key, entry.amount});
    return getRandomThing(entries);
}

std::optional<std::string> getRandom(std::span<const std::string> keys) {
    if (keys.empty()) return std::nullopt;
    // With 3 keys, U = 0.5 gives x = 1.5 and so the second key; x = 0 gives the first.
    const double x = engine::random().real() * static_cast<double>(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<double>(i + 1) >= x) return keys[i];
    }
    return keys.back();
}

int getRandomPos(const std::function<bool(int slot)>& isTaken, int n) {
    if (n < 1) return -1;
    // Drawn before the free slots are counted, so a full range uses up a random number too. With n
    // = 5, slots 1 and 3 taken and k = 4, wanted is 3 mod 3 + 1 = 1, which is slot 2.
    const auto k = static_cast<int>(engine::random().between(1, n));
    int free = 0;
    for (int slot = 1; slot <= n; ++slot) free += isTaken(slot) ? 0 : 1;
    if (free == 0) return -1;
    int wanted = (k - 1) % free + 1;
    for (int slot = 1; slot <= n; ++slot) {
        if (!isTaken(slot) && --wanted == 0) return slot;
    }
    return -1;
}

}  // namespace mdl
