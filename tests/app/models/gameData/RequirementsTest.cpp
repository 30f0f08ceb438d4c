// Testing and paying prices, the states and their clamps, the cause of death,
// barter worth, and the requirement and yield texts.

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {
namespace {

using test::ModelTest;

class RequirementsTest : public ModelTest {
protected:
    void SetUp() override {
        // The base must run first, because it creates the services object whose language is set
        // next.
        ModelTest::SetUp();
        // The expected texts below are the English ones.
        services->lang = "en";
    }
};

// The answer is the smallest count over all needs, rounded down. 5 wood at 2 pays twice and 35
// stamina at 10 three times, so it is 2. With a factor of 2 the needs become 4 and 20, and each is
// met once. An empty price gives kNoLimit.
TEST_F(RequirementsTest, HowOftenAPriceCanBePaid) {
    EXPECT_EQ(checkRequire(game, {}), kNoLimit);
    put("bag", "wood", 5);
    setState("ps", 35);
    EXPECT_EQ(checkRequire(game, {{"wood", 2}, {"ps", 10}}), 2);
    EXPECT_EQ(checkRequire(game, {{"wood", 2}, {"ps", 10}}, 2), 1);
    EXPECT_EQ(checkRequire(game, {{"iron", 0}}), 0) << "a need of 0 still wants the item held";
    EXPECT_EQ(checkRequire(game, {{"wood", 0}, {"ps", 0}}), kNoLimit);
}

// checkRequire sees only the bag, where 1 wood cannot pay 2. checkRequireAll adds bigBox: 1 + 3 =
// 4 pays twice.
TEST_F(RequirementsTest, TheBinCountsOnlyWhenAsked) {
    put("bag", "wood", 1);
    put("bigBox", "wood", 3);
    EXPECT_EQ(checkRequire(game, {{"wood", 2}}), 0);
    EXPECT_EQ(checkRequireAll(game, {{"wood", 2}}), 2);
    put("bag", "axe", 1);
    put("bag", "axe", 1);
    EXPECT_EQ(checkRequire(game, {{"axe", 2}}), 0) << "only the first stack counts";
}

// Paying 4 wood takes all 3 from the bag, whose emptied stack is removed, and 1 from the bin,
// leaving 4. Paying does not check the price first, so a caller that must not underpay has to ask
// checkRequire or checkRequireAll before.
TEST_F(RequirementsTest, PayingTakesTheBagThenTheBin) {
    put("bag", "wood", 3);
    put("bigBox", "wood", 5);
    useRequireAll(game, {{"wood", 4}});
    EXPECT_EQ(held("bag", "wood"), 0);
    EXPECT_FALSE(getItem(game, "bag", "wood"));
    EXPECT_EQ(held("bigBox", "wood"), 4);
    useRequire(game, {{"wood", 10}});
    EXPECT_EQ(held("bigBox", "wood"), 4) << "without the bin nothing is taken from it";
    useRequireAll(game, {{"wood", 10}});
    EXPECT_FALSE(getItem(game, "bigBox", "wood")) << "what there is is paid, the rest dropped";
}

// durable counts the wear so far, upwards from unset, and the stack breaks when it reaches the
// item's maximum. The bag is searched before the bin, and only the tool found first is worn.
TEST_F(RequirementsTest, WearModeWearsTheFirstToolFound) {
    put("bag", "axe", 1);
    put("bigBox", "axe", 1);
    useRequireAll(game, {{"axe", 1}}, 1, true);
    EXPECT_EQ(getItem(game, "bag", "axe")->stack->durable, 1.0);
    EXPECT_FALSE(getItem(game, "bigBox", "axe")->stack->durable);
    // Takes the axe out of the bag, where it was put last, so that the search goes on to the one
    // in the bin.
    game.box.at("bag").things.pop_back();
    // Wear is the need times the factor, 1 * 3 = 3. The next call adds 7, which brings it to 10
    // and breaks the axe, leaving one entry in the game's memory.
    useRequireAll(game, {{"axe", 1}, {"wood", 0}}, 3, true);
    EXPECT_EQ(getItem(game, "bigBox", "axe")->stack->durable, 3.0);
    useRequireAll(game, {{"axe", 7}}, 1, true);
    EXPECT_FALSE(getItem(game, "bigBox", "axe")) << "worn to its maximum it breaks";
    EXPECT_EQ(game.memory.size(), 1u);
    put("bag", "axe", 1);
    useRequire(game, {{"axe", 1}});
    EXPECT_FALSE(getItem(game, "bag", "axe")) << "outside wear mode the tool is used up";
}

// Stamina 5 - 15 leaves a debt of 10, and each point of it costs 2 health, so 100 falls to 80.
// Other states are simply cut at 0: san loses 120 and leaves no debt.
TEST_F(RequirementsTest, StaminaDebtBecomesHealthLoss) {
    setState("ps", 5);
    useRequire(game, {{"ps", 15}, {"san", 120}});
    EXPECT_EQ(state("ps"), 0);
    EXPECT_EQ(state("hp"), 100 - 10 * 2);
    EXPECT_EQ(state("san"), 0);
    // The debt of 10 would cost 20 health, more than the 3 left, so health stops at 0 as well.
    setState("hp", 3);
    setState("ps", -10);
    setState("full", -1);
    playerStateCheck(game);
    EXPECT_EQ(state("hp"), 0);
    EXPECT_EQ(state("full"), 0);
}

TEST_F(RequirementsTest, StateChangesAndTheirCaps) {
    // The gain is the amount times the hours, 100 + 30 * 2 = 160, and the last flag lifts the
    // maximum. Wood is not a state and is skipped, not put in the bag.
    playerStateChange(game, {{"san", 30}, {"wood", 5}}, 2, false, true);
    EXPECT_EQ(state("san"), 160) << "uncapped while sleeping";
    EXPECT_FALSE(getItem(game, "bag", "wood"));
    playerStateChange(game, {{"san", 1}}, 0);
    EXPECT_EQ(state("san"), 100) << "zero hours only cut to the maximum";
    // The first flag turns gains into losses: 70 - 10 * 1.5 = 55.
    playerStateChange(game, {{"full", 10}}, 1.5, true);
    EXPECT_EQ(state("full"), 55);
    put("bag", "axe", 1);
    // States are paid and tools are worn: 100 - 10 = 90 stamina and 2 wear on the axe. With the
    // flag, as in the last call, stamina is given back instead.
    playerStateUse(game, {{"ps", 10}, {"axe", 2}});
    EXPECT_EQ(state("ps"), 90);
    EXPECT_EQ(getItem(game, "bag", "axe")->stack->durable, 2.0);
    playerStateUse(game, {{"ps", 5}}, true);
    EXPECT_EQ(state("ps"), 95);
}

// Spent health is tested before hunger, and hunger before thirst. It counts as frozen only when
// stamina is also spent and the temperature is -20 or lower; cold alone does not kill while health
// is left.
TEST_F(RequirementsTest, TheCauseOfDeath) {
    struct Case {
        double hp, ps, temp, full, moist;
        std::optional<std::string> cause;
        const char* achievement;
    };
    const Case cases[] = {
        {0, 0, -25, 50, 50, "frozen", nullptr},  {0, 0, -20, 50, 50, "frozen", nullptr},
        {0, 0, -19, 50, 50, "health", nullptr},  {0, 5, -25, 50, 50, "health", nullptr},
        {-4, 0, 0, 0, 0, "health", nullptr},     {50, 0, -40, 0, 0, "hunger", "dead3"},
        {50, 10, 0, 10, 0, "thirsty", "dead2"},  {50, 0, -40, 10, 10, std::nullopt, nullptr},
        {10, -10, 0, 50, 50, "health", nullptr},  // stamina debt kills first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        SCOPED_TRACE(c.ps);
        // The services keep what earlier cases completed, so the set is emptied for each case.
        services->completed.clear();
        for (auto [key, amount] :
             {std::pair{"hp", c.hp}, {"ps", c.ps}, {"temp", c.temp}, {"full", c.full}, {"moist", c.moist}}) {
            setState(key, amount);
        }
        EXPECT_EQ(checkDeath(game), c.cause);
        EXPECT_EQ(services->completed, c.achievement ? KeySet{c.achievement} : KeySet{});
    }
}

// The two levels together lower the stamina need from 10 to 6. The wood need is not touched.
TEST_F(RequirementsTest, GatheringCostsFallWithTheLevels) {
    learnScience(game, "collectDec_1");
    learnScience(game, "collectDec_2");
    EXPECT_EQ(getResourceRequire(game, {{"ps", 10}, {"wood", 1}}), (RequireList{{"ps", 6}, {"wood", 1}}));
}

// The potion is worth 10 + 2 = 12. Two of them make the 24 of the register, to which the three
// sticks add nothing.
TEST_F(RequirementsTest, BarterWorth) {
    EXPECT_EQ(getValue("potion"), 10 + 4 / 2.0) << "gains count, temperature not, stamina half";
    put("register", "potion", 2);
    put("register", "stick", 3);
    EXPECT_EQ(getRegisterValue(game), 24);
}

// A line turns red when less is held than needed. The held amount is shown only by the variants
// that ask for it, and is capped at 999 in the text.
TEST_F(RequirementsTest, RequirementLines) {
    put("bag", "wood", 1);
    EXPECT_EQ(getRequireStrAllOutside(game, {{"wood", 2}}),
              "<font alignH='1' color='#ff0202' isLine='true'>Wood 1/2</font>");
    game.box.at("bag").things.back().amount = 1500;
    EXPECT_EQ(getRequireStrAllOutside(game, {{"wood", 2}}),
              "<font alignH='1' isLine='true'>Wood 999/2</font>");
    game.box.at("bag").things.back().amount = 5;
    setState("ps", 35);
    EXPECT_EQ(getRequireStr(game, {{"wood", 2}, {"ps", 10}}, 1, std::nullopt, false, true),
              "<font alignH='1' isLine='true'>Wood 5/2</font>"
              "<font alignH='1' isLine='true' isNewLine='true'>Stamina 10</font>");
    // With a factor of 3, the item need of 7.5 is cut to 7 while the state need keeps its
    // fraction, 4.5. A key without a data row is shown as it is and counts as not held.
    EXPECT_EQ(getRequireStr(game, {{"wood", 2.5}, {"ps", 1.5}, {"mystery", 1}}, 3, ", "),
              "<font alignH='1' color='#ff0202' isLine='true'>Wood 7</font>, "
              "<font alignH='1' isLine='true' isNewLine='true'>Stamina 4.5</font>, "
              "<font alignH='1' color='#ff0202' isLine='true' isNewLine='true'>mystery 3</font>");
    put("bigBox", "wood", 4);
    // The 5 wood in the bag and 4 in the bin just cover the 9 asked for, so neither line is red.
    EXPECT_EQ(getRequireStrAll(game, {{"wood", 9}}), "<font alignH='1' isLine='true'>Wood 9</font>");
    EXPECT_EQ(getRequireStrAllHome(game, {{"wood", 9}}), "<font alignH='1' isLine='true'>Wood 9/9</font>");
    EXPECT_EQ(getRequireStr(game, {{"iron", 0}}), "<font alignH='1' isLine='true'>Iron 0</font>")
        << "a need of 0 is never short";
    // Keys asked for above were collected on the way, until recordKeys is switched off.
    EXPECT_EQ(game.debugRequire, (KeySet{"iron", "mystery", "ps", "wood"}));
    debugClear(game);
    services->recordKeys = false;
    getRequireStr(game, {{"wood", 1}});
    EXPECT_TRUE(game.debugRequire.empty());
    services->lang = "cn";
    EXPECT_EQ(getRequireStr(game, {{"ps", 1}}), "<font alignH='1' isLine='true'>Stamina(cn) 1</font>");
}

TEST_F(RequirementsTest, YieldLines) {
    // The shown yield is capped at 100.
    EXPECT_EQ(getReceiveStr({{"meat", 150}}), "<font isLine='true' alignH='1'>Meat 100</font>");
    EXPECT_EQ(
        getReceiveStr({{"meat", 2.5}, {"san", 10}}, 3),
        "<font isLine='true' alignH='1'>Meat 7</font><font isLine='true' alignH='1' isNewLine='true'>Morale "
        "30</font>");
    // With a separator the lines come as plain text, without font tags; the kinds below keep their
    // tags either way.
    EXPECT_EQ(getReceiveStr({{"meat", 2}, {"wood", 1}}, 1, ", "), "Meat 2, Wood 1");
    EXPECT_EQ(getReceiveStr({}), "");
    // Amounts are summed up by kind and told in words. Wood 20 alone reads few, and part 25 beside
    // it makes the material plenty. The unknown ghost is left out.
    EXPECT_EQ(getReceiveTypeStr({{"meat", 5}, {"wood", 20}, {"part", 25}, {"ghost", 9}}),
              "<font isLine='true'>Material[plenty]</font><font isLine='true'>Food[scarce]</font>");
    EXPECT_EQ(getReceiveTypeStr({{"meat", 5}, {"wood", 20}}, "|"),
              "<font isLine='true'>Material[few]</font>|<font isLine='true'>Food[scarce]</font>");
}

TEST_F(RequirementsTest, ItemStatLines) {
    const staticData::Registry& data = staticData::get();
    // The 3/10 comes from the two numbers passed in, not from the row. Attack and range come from
    // the item, and the effects follow after them.
    EXPECT_EQ(getEffectStrNew({{"hp", 10}, {"ps", -2}}, *data.item.find("sword"), 3, 10),
              "Attack 5 Durability 3/10 Range 1 HP +10 Stamina -2 ");
    EXPECT_EQ(getEffectStrNew({}, *data.item.find("axe"), 7, 13), "Durability 7/13 ");
    // A copy, because the registry is shared by all tests and const.
    staticData::ItemRow charm = *data.item.find("axe");
    charm.durable.reset();  // a tool that never wears
    EXPECT_EQ(getEffectStrNew({}, charm, 0, 0), "None ") << "no durability of 0/0";
    EXPECT_EQ(getEffectStrNew({}, *data.item.find("coat"), 0, 0), "Slot Body ");
    EXPECT_EQ(getEffectStrNew({}, *data.item.find("gem"), 0, 0), "None ");
    EXPECT_EQ(getEffectStrNew({{"hp", 10}}, *data.item.find("potion"), 0, 0), "HP +10 ");
}

}  // namespace
}  // namespace mdl
