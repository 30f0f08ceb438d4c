// Production slots and the daily producers, learned levels and upgrade
// chains, the fire-pit recipe lookup, the validity lists and quest progress.

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {
namespace {

using test::ModelTest;

// Keys come out in the map's own iteration order, so the expected lists in the tests must be
// written in that order too.
template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : map) keys.push_back(key);
    return keys;
}

// A new game's farm has size 2, so the third crop is refused. Sequence numbers are not reused: the
// crop that refills slot 1 gets 3, although the crop with number 1 is gone.
TEST_F(ModelTest, AFullFarmRefusesAndAnEmptiedSlotIsRefilled) {
    ASSERT_TRUE(addCrop(game, "wheatCrop"));
    ASSERT_TRUE(addCrop(game, "wheatCrop"));
    EXPECT_FALSE(addCrop(game, "wheatCrop"));
    EXPECT_EQ(getProductItem(game, "farm", 1)->seq, 1);
    EXPECT_EQ(getProductItem(game, "farm", 2)->seq, 2);
    clearProductItem(game, "farm", 1);
    EXPECT_FALSE(getProductItem(game, "farm", 1));
    ASSERT_TRUE(addCrop(game, "wheatCrop"));
    EXPECT_EQ(getProductItem(game, "farm", 1)->seq, 3);
    // A key the data does not know is refused, and the slots stay as they were.
    EXPECT_FALSE(addCrop(game, "noSuchCrop"));
    const ProductSlot& slot = *getProductItem(game, "farm", 1);
    EXPECT_EQ(slot.type, "crop");
    EXPECT_EQ(slot.time, 0.0);
    EXPECT_EQ(slot.data.timeMax, 48);
    EXPECT_EQ(slot.data.desc->en, "[Corn]");
}

// Growth adds the hours passed in and stops at the slot's timeMax: 30 + 20 would be 50, but the
// wheat crop ends at 48 and is marked over.
TEST_F(ModelTest, CropsAndBrewsGrowUntilReady) {
    ASSERT_TRUE(addCrop(game, "wheatCrop"));
    productCrop(game, 30);
    // This refers to the live slot, so the checks below see what each later productCrop call did
    // without fetching the slot again.
    const ProductSlot& crop = *getProductItem(game, "farm", 1);
    EXPECT_EQ(crop.time, 30.0);
    EXPECT_FALSE(crop.over);
    productCrop(game, 20);
    EXPECT_EQ(crop.time, 48.0);
    EXPECT_TRUE(crop.over);
    EXPECT_EQ(crop.getKey, "wheat");
    EXPECT_EQ(crop.getValue, 12.0);
    productCrop(game, 5);
    EXPECT_EQ(crop.time, 48.0) << "a ready slot waits";
    ASSERT_TRUE(addAlco(game, "beer"));
    // productAlco answers true only on the call that finishes a brew: not after 71 hours, yes at
    // 72, and not again once the beer is ready.
    EXPECT_FALSE(productAlco(game, 71));
    EXPECT_TRUE(productAlco(game, 1));
    EXPECT_FALSE(productAlco(game, 1));
}

TEST_F(ModelTest, TrapsCatchByChanceAndYieldTheTableWeight) {
    // A new game does not own the trap building, so it is switched on directly, with room for both
    // traps.
    game.building.at("trap").own = true;
    game.building.at("trap").size = 3;
    ASSERT_TRUE(addTrap(game, "meatTrap"));  // chance 0.3, catches {meat 2, shit 2}
    ASSERT_TRUE(addTrap(game, "antiRogue"));
    EXPECT_FALSE(getProductItem(game, "trap", 1)->time) << "traps do not grow";
    // The two chance levels together lift the catch chance from 0.3 to 0.6, and the yield level
    // multiplies the amount by 1.5.
    learnScience(game, "trapChance_1");
    learnScience(game, "trapChance_2");
    learnScience(game, "trapGet_1");
    int caught = 0;
    const int days = 2000;
    for (int day = 0; day < days; ++day) {
        productTrap(game);
        const ProductSlot& slot = *getProductItem(game, "trap", 1);
        if (!slot.over) continue;
        ++caught;
        EXPECT_TRUE(slot.getKey == "meat" || slot.getKey == "shit");
        // The amount is the summed weight of the whole catch table, whichever key was drawn: (2 +
        // 2) * 1.5 = 6.
        EXPECT_EQ(slot.getValue, 4 * 1.5);
        // A trap that has caught something stays over, so it is emptied by hand to let it catch
        // again on the next day. The edit goes through the game because slot is const.
        game.building.at("trap").list->at(1).over = false;
    }
    // With 2000 draws at 0.6 the standard deviation is about 0.011, so 0.04 leaves more than three
    // of them. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(caught / static_cast<double>(days), 0.6, 0.04);
    EXPECT_FALSE(getProductItem(game, "trap", 2)->over) << "the thief trap only catches thieves";
    game.building.at("trap").own = false;
    productTrap(game);
    EXPECT_FALSE(getProductItem(game, "trap", 1)->over) << "no catches without the trap building";
}

// Each call adds the yield of the current level to the water stack. At the first level that is 3,
// so 3 becomes 6; with all six upgrades it is 9, so 6 becomes 15.
TEST_F(ModelTest, TheWellGivesByLevelExceptInWinter) {
    productWell(game);
    EXPECT_EQ(held("well", "water"), 3) << "not built yet";
    game.building.at("well").own = true;
    productWell(game);
    EXPECT_EQ(held("well", "water"), 6);
    game.time.season = "winter";
    productWell(game);
    EXPECT_EQ(held("well", "water"), 6);
    game.time.season = "spring";
    for (int n = 1; n <= 6; ++n) learnScience(game, "wellDig_" + std::to_string(n));
    productWell(game);
    EXPECT_EQ(held("well", "water"), 15);
    // Removes the stack itself, not just its amount, so the next call has nothing to add to and
    // must create one.
    game.box.at("well").things.clear();
    productWell(game);
    EXPECT_EQ(held("well", "water"), 9) << "an empty well starts a water stack";
}

// A call with 1 takes one unit from each stack in the tank. Shit goes from 5 to 4, wood from 1 to
// 0, which removes its stack, and the two units taken give 2 fertilizer in the separate output
// box.
TEST_F(ModelTest, TheMarshGasTankTurnsStacksIntoFertilizer) {
    put("marshGasTank", "shit", 5);
    put("marshGasTank", "wood", 1);
    productMarshGas(game, 1);
    EXPECT_EQ(held("marshGasTank", "shit"), 5) << "not built yet";
    // The tank is unlocked by its science, unlike the well and the trap, which go by the
    // building's own flag.
    learnScience(game, "marshGasTank");
    productMarshGas(game, 1);
    EXPECT_EQ(held("marshGasTank", "shit"), 4);
    EXPECT_FALSE(getItem(game, "marshGasTank", "wood"));
    EXPECT_EQ(held("marshGasTankGet", "fertilizer"), 2);
    // An empty tank adds nothing to the output, so the 2 made before stay.
    game.box.at("marshGasTank").things.clear();
    productMarshGas(game, 1);
    EXPECT_EQ(held("marshGasTankGet", "fertilizer"), 2);
}

// A chain lookup answers the highest learned level as current, the one after it as next with its
// price record, and the end of the chain as last. At the end of the chain next and nextRecord are
// empty, so callers must test them before use.
TEST_F(ModelTest, UpgradeChains) {
    auto well = getUpdateKey(game, "wellUpdate");
    ASSERT_TRUE(well);
    EXPECT_EQ(well->current, "wellDig_0");
    EXPECT_EQ(well->next, "wellDig_1");
    ASSERT_TRUE(well->nextRecord);
    EXPECT_EQ(well->nextRecord->require, (RequireList{{"wood", 10}}));
    EXPECT_EQ(well->last, "wellDig_6");
    for (int n = 1; n <= 6; ++n) learnScience(game, "wellDig_" + std::to_string(n));
    well = getUpdateKey(game, "wellUpdate");
    EXPECT_EQ(well->current, "wellDig_6");
    EXPECT_FALSE(well->next);
    EXPECT_FALSE(well->nextRecord);
    EXPECT_EQ(getUpdateKey(game, "toiletUpdate")->current, "toiletPlace");
    auto open = getUpdateKey(game, "openUpdate");
    EXPECT_EQ(open->current, "0") << "a first level that follows none";
    EXPECT_EQ(open->next, "first");
    EXPECT_FALSE(getUpdateKey(game, "noChain"));
    // Reads 7 with wellDig_0, known from the start, and the six levels learned above.
    EXPECT_EQ(getScienceLevel(game, "wellBonus"), 7);
    EXPECT_TRUE(checkScience(game, "toiletPlace"));
    EXPECT_FALSE(checkScience(game, "beacon"));
}

// Ingredients are counted over the bag and bigBox together: 3 + 4 = 7 meat. Stew needs 2 of each,
// so water would allow 5 servings but meat only 3, and the scarcer one decides.
TEST_F(ModelTest, FirePitRecipes) {
    put("bag", "meat", 3);
    put("bigBox", "meat", 4);
    put("bag", "water", 10);
    auto stew = checkCook(game, "water", "meat", 2);
    ASSERT_TRUE(stew);
    EXPECT_EQ(stew->recipe->name, "stew");
    EXPECT_EQ(stew->times, 3) << "7 meat and 10 water, 2 of each per serving";
    // Naming the same ingredient twice makes one need of 3, not two. 7 / 3 gives 2 servings, where
    // a doubled need of 6 would give only 1.
    auto roast = checkCook(game, "meat", "meat", 3);
    EXPECT_EQ(roast->recipe->name, "roast");
    EXPECT_EQ(roast->times, 2) << "one entry of 3 meat";
    EXPECT_FALSE(checkCook(game, "meat", "wood", 1));
}

// The list is worked out from the game on each call, so learning a science or completing an event
// shows up in the next one without any refresh.
TEST_F(ModelTest, RecipesOpenWithTheirGates) {
    const staticData::Registry& data = staticData::get();
    EXPECT_EQ(keysOf(getValidList(game, data.make)), std::vector<std::string>{"axe"});
    learnScience(game, "toolScience");
    completeEvent(game, "first");
    EXPECT_EQ(keysOf(getValidList(game, data.make)), (std::vector<std::string>{"axe", "spear", "torch"}));
    EXPECT_EQ(getValidList(game, data.trap).size(), 1u) << "the thief trap wants its science";
}

// Places, resource spots and monsters go through the same filter, and each step below opens one
// more gate and looks at what was added.
TEST_F(ModelTest, PlacesSpotsAndMonstersOpenWithTheirGates) {
    const staticData::Registry& data = staticData::get();
    EXPECT_EQ(keysOf(getPlaceValidList(game, data.place)),
              (std::vector<std::string>{"fire", "home", "ice", "town"}));
    completeEvent(game, "first");
    openEvent(game, "repeat3");
    EXPECT_EQ(getPlaceValidList(game, data.place).size(), 6u);
    const staticData::PlaceRow& town = *data.place.find("town");
    EXPECT_EQ(getPlaceValidList(game, town.resource).size(), 1u);
    learnScience(game, "toolScience");
    auto spots = getPlaceValidList(game, town.resource);
    ASSERT_EQ(spots.size(), 2u) << "a spot with a season is never open";
    EXPECT_EQ(spots.at(2)->key, "part") << "spots keep their list positions";
    EXPECT_EQ(keysOf(getPlaceValidList(game, town.mst)), std::vector<std::string>{"wolf"});
    learnScience(game, "beacon");
    EXPECT_EQ(getPlaceValidList(game, town.mst).size(), 2u);
}

// An event is offered until it has been completed as often as it allows. Completing repeat3 twice
// still leaves it in the list; the third time removes it, while always stays after being
// completed.
TEST_F(ModelTest, EventsOfferedAtAPlace) {
    const std::vector<std::string> town = staticData::get().place.find("town")->event;
    EXPECT_EQ(getEventValidList(game, town, "town"), (std::vector<std::string>{"first", "repeat3", "once"}));
    completeEvent(game, "first");
    completeEvent(game, "repeat3");
    completeEvent(game, "repeat3");
    completeEvent(game, "always");
    EXPECT_EQ(getEventValidList(game, town, "town"), (std::vector<std::string>{"repeat3", "always", "once"}))
        << "done once, repeatable three times, for ever";
    completeEvent(game, "repeat3");
    EXPECT_EQ(getEventValidList(game, town, "town"), (std::vector<std::string>{"always", "once"}));
    game.place.curCity = "town";
    EXPECT_EQ(getEventValidList(game, town).size(), 2u) << "the current place by default";

    // Before a camp is chosen the ice event is offered. Choosing fire closes it and leaves the
    // fire event open.
    EXPECT_EQ(getEventValidList(game, {"iceEvent"}, "ice"), std::vector<std::string>{"iceEvent"});
    game.camp.choice = "fire";
    EXPECT_TRUE(getEventValidList(game, {"iceEvent"}, "ice").empty());
    EXPECT_EQ(getEventValidList(game, {"fireEvent"}, "fire"), std::vector<std::string>{"fireEvent"});
}

// Claiming is what counts: kill100 appears once kill1 is in the click set, not when kill1 is
// merely reached.
TEST_F(ModelTest, AchievementsCountOnceTheirRequirementIsClaimed) {
    const auto& rows = staticData::get().achievement;
    EXPECT_EQ(keysOf(getAchievementValidList(game, rows)), std::vector<std::string>{"kill1"});
    game.achievement.click.insert("kill1");
    EXPECT_EQ(keysOf(getAchievementValidList(game, rows)), (std::vector<std::string>{"kill1", "kill100"}))
        << "gift rows never count";
}

// The counter holds the next number to hand out. Opening first and once uses 1 and 2 and leaves 3;
// opening first again keeps its 1 and does not move the counter.
TEST_F(ModelTest, EventsGetVisitNumbersOnce) {
    openEvent(game, "first");
    openEvent(game, "once");
    openEvent(game, "first");
    EXPECT_EQ(game.event.value.at("first").order, 1);
    EXPECT_EQ(game.event.value.at("once").order, 2);
    EXPECT_EQ(game.event.order, 3);
    completeEvent(game, "once");
    EXPECT_TRUE(isEventDone(game, "once"));
    EXPECT_EQ(game.event.value.at("once").count, 1);
    eventInit(game);
    EXPECT_EQ(game.event, EventRecord{});
}

// Step 0 is the text before the event, 1 the opening pages and 2 the closing text, which falls
// back to the opening pages. The answer is empty when a step has no text or the event is unknown,
// so it has to be tested before use.
TEST_F(ModelTest, EventTextsByStep) {
    EXPECT_EQ(getEventDesc("first", 0)->front().en, "Before");
    EXPECT_EQ(getEventDesc("first", 1)->size(), 2u);
    EXPECT_EQ(getEventDesc("first", 2)->front().en, "Hello") << "no d_2: the opening pages";
    EXPECT_EQ(getEventDesc("repeat3", 2)->front().en, "Thanks");
    EXPECT_FALSE(getEventDesc("repeat3", 0));
    EXPECT_FALSE(getEventDesc("nobody", 1));
}

}  // namespace
}  // namespace mdl
