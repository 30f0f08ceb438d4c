// Labels, times and costs made from raw numbers.

#include <gtest/gtest.h>

#include "app/models/staticData/Describe.h"

namespace staticData {
namespace {

TEST(Describe, TemperatureBands) {
    // A value on a tested edge belongs to the colder band: 30 is hot while 31 is veryHot, 20 is
    // warm while 20.5 is hot, and -10 is cool while -9.9 is nice.
    const std::pair<double, std::string_view> cases[] = {
        {31, "veryHot"}, {30, "hot"},   {20.5, "hot"}, {20, "warm"},  {10, "nice"},      {0, "nice"},
        {-9.9, "nice"},  {-10, "cool"}, {-20, "cold"}, {-29, "cold"}, {-30, "veryCold"}, {-100, "veryCold"},
    };
    for (auto [temp, band] : cases) EXPECT_EQ(getTempDesc(temp), band) << temp;
}

TEST(Describe, AmountAndCircleLabelPositions) {
    // Positions count from 1, as the label test below shows: 41 gives position 1, the list's first
    // text. Multiples of ten fall to the scarcer label, so 40 gives 2 and 10 gives 5, while zero
    // and negative amounts share 6.
    const std::pair<double, int> amounts[] = {{41, 1}, {40, 2}, {31, 2},  {30, 3}, {21, 3},
                                              {11, 4}, {10, 5}, {0.5, 5}, {0, 6},  {-3, 6}};
    for (auto [amount, index] : amounts) EXPECT_EQ(amountLabelIndex(amount), index) << amount;
    // Only an exact 0 gives position 1; a negative rate lands in 2 with the small positive ones.
    // Upper edges are inclusive: 0.5 is still 6, 0.51 is 7, and anything tested above 1 is 8.
    const std::pair<double, int> rates[] = {{0, 1},   {0.05, 2}, {-1, 2},   {0.1, 2}, {0.2, 3}, {0.3, 4},
                                            {0.4, 5}, {0.5, 6},  {0.51, 7}, {1, 7},   {1.5, 8}};
    for (auto [rate, index] : rates) EXPECT_EQ(circleLabelIndex(rate), index) << rate;
}

TEST(Describe, LabelsComeFromTheCurrentLanguagesList) {
    Registry data;
    // The three lists stand in the order cn, en, tn. Amount 0 maps to position 6, so "tn" must
    // return the sixth text of the third list.
    data.value.resourceAmount = lang::LangTextList{{"多", "1", "2", "3", "4", "无", "稀有"},
                                                   {"Plenty", "1", "2", "3", "4", "None", "Rare"},
                                                   {"多", "1", "2", "3", "4", "無", "稀有"}};
    EXPECT_EQ(getAmountDesc(data, 41, "en"), "Plenty");
    EXPECT_EQ(getAmountDesc(data, 0, "tn"), "無");
    // A list shorter than the rule's index gives an empty label, never a read past its end.
    data.value.resourceCircle = lang::LangTextList{{"a"}, {"a"}, {"a"}};
    EXPECT_EQ(getCircleDesc(data, 0, "en"), "a");
    EXPECT_EQ(getCircleDesc(data, 1.5, "en"), "");
    // A registry without the list and an unknown language code both yield an empty label rather
    // than an error.
    EXPECT_EQ(getAmountDesc(Registry{}, 5, "en"), "");
    EXPECT_EQ(getAmountDesc(data, 5, "xx"), "");
}

TEST(Describe, MakeAndGatherHours) {
    // Each level leaves 80% of the time, compounding: 10 * 0.8^5 = 3.2768, and 3 * 0.8^2 = 1.92.
    // Level 0 leaves the time unchanged.
    EXPECT_DOUBLE_EQ(getMakeTimeNeed(10, 5), 3.2768);
    EXPECT_DOUBLE_EQ(getMakeTimeNeed(3, 0), 3);
    EXPECT_DOUBLE_EQ(getMakeTimeNeed(3, 2), 1.92);
    EXPECT_DOUBLE_EQ(10 * getMakeTimeNeed(0.1, 2), 0.64);

    Registry data;
    ItemRow glove;
    glove.collectSpeed = 0.2;
    data.item.add("searchGlove", glove);
    data.item.add("hat", ItemRow{});
    EXPECT_DOUBLE_EQ(getResourceTimeNeed(data, 2, {}), 2);
    // Each worn copy counts, so two gloves with collectSpeed 0.2 multiply the time by 0.8 twice: 2
    // * 0.64 = 1.28. The hat has a default row and "nothing" has no row; neither changes the
    // result.
    const std::vector<std::string> worn = {"searchGlove", "hat", "searchGlove", "nothing"};
    EXPECT_DOUBLE_EQ(getResourceTimeNeed(data, 2, worn), 2 * 0.8 * 0.8);
}

TEST(Describe, SkillCosts) {
    // A missing level costs the same as level 0. The currency changes at levels 10 and 20, while
    // the amount stays at 10.
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, "gold"}, {0, "gold"}, {9, "gold"}, {10, "gem"}, {19, "gem"}, {20, "crystal"}};
    for (auto [level, currency] : cases) EXPECT_EQ(getSkillRequire(level), (RequireList{{currency, 10}}));
}

}  // namespace
}  // namespace staticData
