// Barter worth and the units a trader gives.

#include <gtest/gtest.h>

#include "app/models/staticData/Worth.h"

namespace staticData {
namespace {

Registry market() {
    Registry data;
    ItemRow wood;
    wood.value = 2;
    data.item.add("wood", wood);
    ItemRow soup;
    soup.effect = RequireList{{"full", 10}, {"ps", 6}, {"temp", 5}, {"san", -3}};
    data.item.add("soup", soup);
    data.item.add("stick", ItemRow{});
    RecipeRow stick;
    stick.require = RequireList{{"wood", 4}};
    data.make.add("stick", stick);
    RecipeRow spear;
    spear.require = RequireList{{"stick", 1}, {"soup", 2}};
    data.alchemy.add("spear", spear);
    return data;
}

TEST(Worth, ValueEffectOrRecipe) {
    Registry data = market();
    EXPECT_EQ(itemWorth(data, "wood"), 2);
    EXPECT_EQ(itemWorth(data, "soup"), 10 + 3);  // gains only, stamina half, temperature not at all
    EXPECT_EQ(itemWorth(data, "stick"), 8);
    EXPECT_EQ(itemWorth(data, "spear"), 8 + 2 * 13);
    EXPECT_EQ(itemWorth(data, "stone"), 0);
}

TEST(Worth, ARecipeCycleCountsZeroInsteadOfRecursing) {
    Registry data = market();
    RecipeRow wood;
    wood.require = RequireList{{"plank", 1}};
    data.make.add("plank", RecipeRow{RequireList{{"stick", 1}}, 1, 1, {}, {}});
    data.item.add("plank", ItemRow{});
    data.make.add("wood", wood);
    // wood has a value, so plank -> stick -> wood stops there; a value-less loop ends at 0.
    EXPECT_EQ(itemWorth(data, "plank"), 8);
    Registry loop;
    loop.make.add("a", RecipeRow{RequireList{{"b", 1}}, 1, 1, {}, {}});
    loop.make.add("b", RecipeRow{RequireList{{"a", 2}}, 1, 1, {}, {}});
    EXPECT_EQ(itemWorth(loop, "a"), 0);
}

TEST(Worth, BarterNeverDividesByNothing) {
    EXPECT_EQ(barterUnits(100, 0, 40), 0);
    EXPECT_EQ(barterUnits(100, -1, 40), 0);
    EXPECT_EQ(barterUnits(0, 5, 40), 0);
    EXPECT_EQ(barterUnits(9.99, 5, 40), 1);
    EXPECT_EQ(barterUnits(500, 5, 40), 40);
    EXPECT_EQ(barterUnits(500, 5, 0), 0);
    // Ten goods worth 0.07 buy ten units worth 0.07, though the sum lands a hair below 0.7.
    double offered = 0;
    for (int i = 0; i < 10; ++i) offered += 0.07;
    EXPECT_EQ(barterUnits(offered, 0.07, 40), 10);
}

}  // namespace
}  // namespace staticData
