#pragma once
// Amount maps (`RequireList`): key -> number, for costs, yields, rewards,
// stocks and weights. Entries keep the order of the data file, so listings
// and weighted draws over them repeat run to run.

#include <string>
#include <string_view>
#include <vector>

namespace staticData {

// One entry of an amount map.
struct Amount {
    std::string key;
    double amount = 0;

    bool operator==(const Amount&) const = default;
};

// An amount map in file order; a key occurs at most once.
using RequireList = std::vector<Amount>;

// The entry of a key, or null.
const Amount* findAmount(const RequireList& list, std::string_view key);

// The amount of a key, 0 when absent.
double amountOf(const RequireList& list, std::string_view key);

}  // namespace staticData
