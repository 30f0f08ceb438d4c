/*
 * Prices an item by walking the design tables recursively, then turns an offered worth into a
 * count of units. The set of open keys starts empty for each pricing and is shared down the
 * recursion; nothing is cached between calls.
 */
#include "app/models/staticData/Worth.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace staticData {

namespace {

double worthOf(const Registry& data, std::string_view key, std::set<std::string, std::less<>>& open) {
    if (!open.insert(std::string(key)).second) return 0;
    double worth = 0;
    const ItemRow* row = data.item.find(key);
    if (row && row->value) {
        worth = *row->value;
    } else if (row && row->effect) {
        for (const Amount& entry : *row->effect) {
            if (entry.amount <= 0 || entry.key == "temp") continue;
            worth += entry.key == "ps" ? entry.amount / 2 : entry.amount;
        }
    } else if (auto recipe = data.recipeFor(key); recipe && recipe->row->require) {
        for (const Amount& entry : *recipe->row->require)
            worth += worthOf(data, entry.key, open) * entry.amount;
    }
    // Closing the key limits the guard to the current path, so a material used by two branches
    // counts in full in both.
    open.erase(open.find(key));
    return worth;
}

}  // namespace

double itemWorth(const Registry& data, std::string_view key) {
    std::set<std::string, std::less<>> open;
    return worthOf(data, key, open);
}

int barterUnits(double offered, double unitWorth, int left) {
    // The negated comparisons also catch NaN, which fails every ordering test.
    if (!(unitWorth > 0) || !(offered > 0) || left <= 0 || !std::isfinite(offered)) return 0;
    // Sums of fractional worths can land a hair below a whole quotient.
    double units = std::floor(offered / unitWorth + 1e-9);
    // Compared as doubles first, so a huge quotient never reaches the int cast.
    return units >= left ? left : static_cast<int>(units);
}

}  // namespace staticData
