#pragma once
// Turning raw numbers into labels, times and costs: temperature bands, stock
// and regrowth labels, production and gathering hours, skill costs.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/Registry.h"

namespace staticData {

// The TEMP band of a body temperature (an offset from comfort), e.g. "nice".
std::string_view getTempDesc(double temp);

// The position (1 to 6) of a stock amount's label in VALUE RESOURCE_AMOUNT.
int amountLabelIndex(double amount);
// The label of a stock amount in a language; empty when the list is too short.
std::string getAmountDesc(const Registry& data, double amount, std::string_view lang);

// The position (1 to 8) of a daily regrowth rate's label in VALUE RESOURCE_CIRCLE.
int circleLabelIndex(double rate);
// The label of a regrowth rate in a language; empty when the list is too short.
std::string getCircleDesc(const Registry& data, double rate, std::string_view lang);

// Tool-table hours at a make-speed level: hours x 0.8^level, not rounded.
double getMakeTimeNeed(double hours, int makeSpeedLevel);

// Gathering hours with the worn items: hours x (1 - collectSpeed) for every worn
// item whose ITEM row has collectSpeed; not rounded.
double getResourceTimeNeed(const Registry& data, double hours, std::span<const std::string> worn);

// The unit cost of raising a skill from `level` (absent = 0): gold 10 below 10,
// gem 10 below 20, crystal 10 from 20 on. Callers charge it times (level + 1).
RequireList getSkillRequire(std::optional<int> level);

}  // namespace staticData
