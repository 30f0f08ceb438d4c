/*
 * Maps numbers to labels, hours and costs through fixed thresholds and factors. For stock and
 * regrowth, a position counted from 1 is picked first, and label() then reads it from the list of
 * the language asked for.
 */
#include "app/models/staticData/Describe.h"

#include <cmath>

#include "app/models/staticData/DesignKeys.h"

namespace staticData {

namespace {

// Entry `index` (from 1) of a language's label list; empty past its end.
std::string label(const std::optional<lang::LangTextList>& list, int index, std::string_view lang) {
    if (!list || index < 1) return {};
    const auto& labels = list->get(lang);
    if (static_cast<std::size_t>(index) > labels.size()) return {};
    return labels[index - 1];
}

}  // namespace

std::string_view getTempDesc(double temp) {
    // The bounds are strict, so an edge falls to the band below: 10 is "nice" and -10 is "cool".
    if (temp > 30) return "veryHot";
    if (temp > 20) return "hot";
    if (temp > 10) return "warm";
    if (temp > -10) return "nice";
    if (temp > -20) return "cool";
    if (temp > -30) return "cold";
    return "veryCold";
}

int amountLabelIndex(double amount) {
    if (amount > 40) return 1;
    if (amount > 30) return 2;
    if (amount > 20) return 3;
    if (amount > 10) return 4;
    if (amount > 0) return 5;
    return 6;
}

std::string getAmountDesc(const Registry& data, double amount, std::string_view lang) {
    return label(data.value.resourceAmount, amountLabelIndex(amount), lang);
}

int circleLabelIndex(double rate) {
    // Must come first, because 0 would also pass the next test and lose its own label. A rate of
    // 0.25 gives 4.
    if (rate == 0) return 1;
    if (rate <= 0.1) return 2;
    if (rate <= 0.2) return 3;
    if (rate <= 0.3) return 4;
    if (rate <= 0.4) return 5;
    if (rate <= 0.5) return 6;
    if (rate <= 1) return 7;
    return 8;
}

std::string getCircleDesc(const Registry& data, double rate, std::string_view lang) {
    return label(data.value.resourceCircle, circleLabelIndex(rate), lang);
}

double getMakeTimeNeed(double hours, int makeSpeedLevel) {
    return hours * std::pow(0.8, makeSpeedLevel);
}

double getResourceTimeNeed(const Registry& data, double hours, std::span<const std::string> worn) {
    for (const std::string& key : worn) {
        const ItemRow* row = data.item.find(key);
        // Reductions multiply rather than add: 10 hours with 0.2 and 0.5 give 10 x 0.8 x 0.5 = 4,
        // not 3.
        if (row && row->collectSpeed) hours *= 1 - *row->collectSpeed;
    }
    return hours;
}

RequireList getSkillRequire(std::optional<int> level) {
    int n = level.value_or(0);
    if (n < 10) return {{itemKey::kGold, 10}};
    if (n < 20) return {{itemKey::kGem, 10}};
    return {{itemKey::kCrystal, 10}};
}

}  // namespace staticData
