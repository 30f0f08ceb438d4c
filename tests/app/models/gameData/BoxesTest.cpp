// Boxes and stacks: adding, taking, room tests, wear, and the shared draws.

#include <gtest/gtest.h>

#include <map>

#include "ModelFixture.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Draws.h"
#include "app/models/gameData/Science.h"
#include "engine/base/Random.h"

namespace mdl {
namespace {

using test::ModelTest;

// Checks how stacks enter, leave and wear out inside a box, then the amount-map and random-draw
// helpers. The fixture tests fill the bag with put, call one box function and read the stacks back
// through keys, held or a position. The bag starts with one stick, so the first stack put there
// sits at position 2 and index 1. The Draws tests use no game and seed the shared random source
// wherever they draw.
class BoxesTest : public ModelTest {
protected:
    std::vector<std::string> keys(const std::string& box) const {
        std::vector<std::string> out;
        for (const ItemStack& stack : game.box.at(box).things) out.push_back(stack.key);
        return out;
    }
};

TEST_F(BoxesTest, StackingItemsJoinTheFirstStackOthersComeOnePerStack) {
    put("bag", "iron", 1);
    put("bag", "part", 1);
    // The stick holds slot 1, so wood is the fourth stack and is read below at index 3, where 3 +
    // 5 gives 8.
    put("bag", "wood", 3);  // slot 4
    addItem(game, "bag", "wood", 5);
    EXPECT_EQ(game.box.at("bag").things[3].amount, 8);
    addItem(game, "bag", "sword", 3, 2.0);
    ASSERT_EQ(keys("bag"),
              (std::vector<std::string>{"stick", "iron", "part", "wood", "sword", "sword", "sword"}));
    // Numbers start at 1 here: neither put nor joining the wood stack used one up. The meat stack
    // below then gets 4, as a stacking item also takes a number when it opens a new stack.
    EXPECT_EQ(game.box.at("bag").things[4].seq, 1);
    EXPECT_EQ(game.box.at("bag").things[5].seq, 2);
    EXPECT_EQ(game.box.at("bag").things[6].seq, 3);
    EXPECT_EQ(game.box.at("bag").things[6].durable, 2.0);
    addItem(game, "bag", "meat", 2);
    EXPECT_EQ(game.box.at("bag").things.back(), (ItemStack{"meat", 2, 4, std::nullopt}));
}

TEST_F(BoxesTest, FractionalAmountsAddWholeUnits) {
    addItem(game, "bag", "meat", 4.5);  // a trap's catch x 1.5
    EXPECT_EQ(held("bag", "meat"), 4);
    addItem(game, "bag", "sword", 1.9);
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"stick", "meat", "sword"}));
    addItem(game, "bag", "iron", 0.5);
    addItem(game, "bag", "iron", 0);
    addItem(game, "bag", "iron", -3);
    EXPECT_EQ(held("bag", "iron"), 0);
    // Two stacks were opened, meat with number 1 and the sword with number 2, so the counter
    // stands at 2. The three iron calls add no whole unit and must leave it there.
    EXPECT_EQ(game.seqItem, 2) << "nothing added, no number given out";
    addItem(game, "nowhere", "iron", 3);
    EXPECT_FALSE(game.box.contains("nowhere"));
}

TEST_F(BoxesTest, TakingFromTheFirstStackOnly) {
    put("bag", "wood", 3);
    put("bag", "wood", 4);
    // The first stack holds 3, so it is emptied and removed, and the 2 still wanted are dropped.
    useItem(game, "bag", "wood", 5);
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"stick", "wood"}));
    EXPECT_EQ(held("bag", "wood"), 4) << "the shortfall is not taken from the next stack";
    // Iron is not in the bag; its entry has no effect and does not stop the wood from being taken,
    // 4 down to 3.
    useItems(game, "bag", {{"wood", 1}, {"iron", 2}});
    EXPECT_EQ(held("bag", "wood"), 3);
}

TEST_F(BoxesTest, RemovingAStackClosesTheGap) {
    put("bag", "wood", 1);
    put("bag", "iron", 1);
    put("bag", "part", 1);
    // Positions count from 1, so 2 is the wood. Iron and part each move up one, which leaves 3 as
    // the last valid position; 0, 4 and 9 find nothing.
    useItemByPos(game, "bag", 2);
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"stick", "iron", "part"}));
    EXPECT_EQ(getItemByPos(game, "bag", 3)->stack->key, "part");
    EXPECT_FALSE(getItemByPos(game, "bag", 4));
    EXPECT_FALSE(getItemByPos(game, "bag", 0));
    useItemByPos(game, "bag", 9);
    EXPECT_EQ(getItem(game, "bag", "iron")->pos, 2);
}

TEST_F(BoxesTest, RoomInAFullBag) {
    // Fifteen different stacks and the stick make 16, which fills the bag.
    for (int n = 1; n < 16; ++n) put("bag", "wood" + std::to_string(n), 1);
    EXPECT_TRUE(checkAddItem(game, "bag", "stick")) << "a stacking item already carried";
    EXPECT_FALSE(checkAddItem(game, "bag", "meat"));
    EXPECT_FALSE(checkAddItem(game, "bag", "sword"));
    EXPECT_FALSE(checkAddItem(game, "nowhere", "stick"));
}

TEST_F(BoxesTest, RoomForAnAmountMap) {
    for (int n = 1; n < 14; ++n) put("bag", "wood" + std::to_string(n), 1);  // 14 stacks of 16
    struct Case {
        RequireList list;
        bool fits;
    };
    // Two slots are free. Each new stacking key needs one and each sword needs one, so three
    // swords fail where two fit. Stick and wood3 join stacks already there, and san and hp are
    // states that take no slot.
    const Case cases[] = {
        {{{"meat", 1}, {"iron", 1}, {"part", 1}}, false},
        {{{"meat", 1}, {"iron", 1}}, true},
        {{{"sword", 3}}, false},
        {{{"sword", 2}}, true},
        {{{"stick", 50}, {"wood3", 9}, {"meat", 1}, {"iron", 1}}, true},
        {{{"san", 10}, {"hp", 5}, {"meat", 1}, {"iron", 1}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkAddItemList(game, "bag", c.list), c.fits)
            << c.list.front().key << " ... " << c.list.size();
    }
}

TEST_F(BoxesTest, MaximumWearGrowsWithTheLevels) {
    EXPECT_EQ(getMaxDurable(game, "sword"), 10);
    learnScience(game, "durableUpdate_1");
    EXPECT_EQ(getMaxDurable(game, "sword"), 13) << "12.5 rounds up";
    EXPECT_EQ(getMaxDurable(game, "axe"), 10) << "tools count the other kind";
    learnScience(game, "durableUpdate_2");
    // Each level adds a quarter of the base 10: 10, 12.5, 15. Compounding would give 15.6 and
    // round to 16.
    EXPECT_EQ(getMaxDurable(game, "sword"), 15);
    learnScience(game, "magicDurableUpdate_1");
    EXPECT_EQ(getMaxDurable(game, "bow"), 13);
    EXPECT_EQ(getMaxDurable(game, "axe"), 13);
    EXPECT_EQ(getMaxDurable(game, "wood"), 0);
    EXPECT_FALSE(checkOverlaying("sword"));
    EXPECT_FALSE(checkOverlaying("axe")) << "a wearing item does not stack";
    EXPECT_FALSE(checkOverlaying("coat"));
    EXPECT_FALSE(checkOverlaying("spear")) << "weapons never stack";
    EXPECT_TRUE(checkOverlaying("wood"));
}

TEST_F(BoxesTest, AToolWornOutBreaksWithADiaryLine) {
    // The worn axe goes in first because the change is applied to the first axe found: 7 + 2 = 9
    // stays below the maximum of 10, and one more reaches it and removes the stack.
    put("bag", "axe", 1, 7.0);
    put("bag", "axe", 1);
    durableChange(game, {{"axe", 2}, {"wood", 5}, {"ps", 3}});
    EXPECT_EQ(game.box.at("bag").things[1].durable, 9.0);
    EXPECT_TRUE(game.memory.empty());
    durableChange(game, {{"axe", 1}});
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"stick", "axe"}));
    EXPECT_FALSE(game.box.at("bag").things[1].durable) << "the second axe is untouched";
    ASSERT_EQ(game.memory.size(), 1u);
    EXPECT_EQ(game.memory[0].key, "durable");
    EXPECT_EQ(std::get<lang::LangText>(game.memory[0].args.at(0)).en, "Axe");
    durableChange(game, {{"axe", 1}}, true);
    // A missing wear counts as 0, and a repair has no lower bound at 0, so one point gives -1.
    EXPECT_EQ(game.box.at("bag").things[1].durable, -1.0) << "repairs lower the wear";
}

TEST_F(BoxesTest, TheWeaponInUseWearsBySequenceNumber) {
    addItem(game, "bag", "sword", 2);
    const int64_t second = game.box.at("bag").things[2].seq.value();
    // Ten points reach the sword's maximum at once. Going by number breaks the second sword, where
    // a search by key would have met the first.
    durableChangeSeq(game, second, 10);
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"stick", "sword"}));
    EXPECT_FALSE(getItemBySeq(game, "bag", second));
    EXPECT_EQ(getItemBySeq(game, "bag", second - 1)->pos, 2);
    durableChangeSeq(game, 999, 10);
    EXPECT_EQ(game.box.at("bag").things.size(), 2u);
}

TEST_F(BoxesTest, GivingStatesAndItems) {
    setState("san", 80);
    // States in the map go to the player whatever box is named: 80 + 30 is cut to 100, while the
    // wood lands in the register.
    addItemGet(game, "register", {{"san", 30}, {"wood", 2}});
    EXPECT_EQ(state("san"), 100);
    EXPECT_EQ(held("register", "wood"), 2);
    game.player.states["hp"] = StateValue{145, 150};
    addItemGet(game, "bag", {{"hp", 10}});
    EXPECT_EQ(state("hp"), 150) << "a raised maximum counts";
}

TEST_F(BoxesTest, TheFirstTorchInOrder) {
    EXPECT_FALSE(getOneTorch(game));
    put("bag", "bonestorch", 1);
    // Torch is put in last yet is returned, so the choice follows a fixed order of kinds and not
    // the order in the bag.
    put("bag", "torch", 1);
    EXPECT_EQ(getOneTorch(game), "torch");
}

TEST(Draws, AmountMaps) {
    RequireList target{{"wood", 2}};
    addTo(target, {{"wood", 3}, {"meat", 1}});
    EXPECT_EQ(target, (RequireList{{"wood", 5}, {"meat", 1}}));
    EXPECT_EQ(cloneMul(target, 0.5), (RequireList{{"wood", 2.5}, {"meat", 0.5}}));
    // With the last argument set, products are rounded half up: 2.5 becomes 3 and 0.5 becomes 1.
    EXPECT_EQ(cloneMul(target, 0.5, true), (RequireList{{"wood", 3}, {"meat", 1}}));
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(6.4), 6);
    // Halves go towards positive infinity, unlike std::round, which would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

TEST(Draws, WeightedDrawsFollowTheWeights) {
    engine::random().seed(3);
    std::map<std::string, int> drawn;
    for (int n = 0; n < 4000; ++n) {
        RandomThing thing = getRandomThing(RequireList{{"meat", 2}, {"shit", 2}});
        EXPECT_EQ(thing.total, 4);
        ++drawn[thing.key.value_or("")];
    }
    EXPECT_EQ(drawn.size(), 2u);
    // Equal weights expect half of 4000 draws. The standard deviation is about 32, so a margin of
    // 150 leaves room for chance but not for a skewed draw.
    EXPECT_NEAR(drawn["meat"], 2000, 150);
    RandomThing none = getRandomThing(RequireList{});
    EXPECT_FALSE(none.key);
    EXPECT_EQ(none.total, 0);
    // A weight of 0 is never drawn, so a list with nothing else gives no key, just as an empty
    // list does.
    EXPECT_FALSE(getRandomThing(RequireList{{"meat", 0}}).key);
    for (int n = 0; n < 100; ++n) EXPECT_EQ(getRandomThing(RequireList{{"a", 0}, {"b", 3}}).key, "b");
}

TEST(Draws, UniformDrawsAndFreeSlots) {
    engine::random().seed(5);
    const std::vector<std::string> keys{"a", "b", "c"};
    std::map<std::string, int> drawn;
    for (int n = 0; n < 3000; ++n) ++drawn[*getRandom(keys)];
    for (const auto& [key, count] : drawn) EXPECT_NEAR(count, 1000, 120) << key;
    EXPECT_FALSE(getRandom(std::vector<std::string>{}));
    // The callback tells whether a slot is taken. Only slot 5 is free here, so each draw must
    // return it; with none free the result is -1.
    for (int n = 0; n < 50; ++n) EXPECT_EQ(getRandomPos([](int slot) { return slot != 5; }, 6), 5);
    EXPECT_EQ(getRandomPos([](int) { return true; }, 6), -1);
    std::map<int, int> slots;
    for (int n = 0; n < 3000; ++n) ++slots[getRandomPos([](int slot) { return slot % 2 == 0; }, 6)];
    // Even slots are taken, which leaves 1, 3 and 5 to share the draws evenly.
    EXPECT_EQ(slots.size(), 3u);
    for (const auto& [slot, count] : slots) EXPECT_NEAR(count, 1000, 120) << slot;
}

}  // namespace
}  // namespace mdl
