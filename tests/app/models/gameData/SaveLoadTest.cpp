// Writing the game save and reading it back: numbered slots, slot maps with
// gaps, the fields a text lacks or adds, and stored texts that cannot be read.

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/gameData/SaveStore.h"

namespace mdl {
namespace {

using test::ModelTest;

// A game with every kind of field set, the optional ones included.
void playALot(GameSave& game) {
    game.time = GameTime{77, 13.25, "spring"};
    game.player.states.at("hp").max = 150;
    game.player.isReadWarning = true;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(addCrop(game, "wheatCrop"));
    ASSERT_TRUE(addCrop(game, "wheatCrop"));
    // Empties slot 1 while slot 2 stays planted, which gives the farm list a gap for the slot
    // tests.
    clearProductItem(game, "farm", 1);
    game.building.at("trap").own = true;
    ASSERT_TRUE(addTrap(game, "meatTrap"));
    game.building.at("trap").list->at(1).over = true;
    game.building.at("trap").list->at(1).getKey = "meat";
    game.building.at("trap").list->at(1).getValue = 4.5;
    // Floors 3 and 4 are missing on purpose, so this map has a gap as well.
    game.dungeon = DungeonProgress{5, 0, 6, {{1, 45}, {2, 12.5}, {5, 3}}};
    game.box.at("bag").things.push_back(ItemStack{"axe", 1, 41, 3.5});
    game.box.at("scienceTable").learned.insert("wellDig_1");
    game.robber.waiting = true;
    game.robber.stoled = {{"meat", 2}};
    openEvent(game, "first");
    completeEvent(game, "first");
    game.event.value.at("first").killingRobber = true;
    game.achievement.click = {"kill1", "gift1"};
    game.trade = {TradeOffer{"gold", 300, std::nullopt}, TradeOffer{"wood", 37.5, std::nullopt}};
    game.camp = CampState{"ice", false};
    game.memory.push_back(
        MemoryEntry{"durable", game.time, {lang::LangText{"a", "b", "c"}, std::string("x"), 2.5}});
    game.cook = {{"stew", 1}, {"roast", 0}};
    game.fight = FightChoice{-1, "sword"};
    game.remind.upgradePlace = true;
    game.remind.make = {"axe"};
    game.statistics = {"Tutorail_101", "Login_New"};
    game.equip = {{"coat", "coat"}};
    game.skill = {{"melee", 4}};
    game.debugRequire = {"wood", "ps"};
    game.playerName = "Ug";
    game.isDead = true;
    game.profession = "survivor";
    game.finishGame = true;
    game.playerid = "42";
    game.guideNo = 7;
    game.shared = true;
    game.checkTimes = 12;
}

// Loads into a blank game, so each value found there came from the text. A new GameSave field
// should also be set in playALot: one left at its default compares equal even if it is never
// written.
TEST_F(ModelTest, RoundTripKeepsEveryField) {
    playALot(game);
    ASSERT_TRUE(save(game));
    GameSave loaded;
    ASSERT_TRUE(load(loaded));
    EXPECT_EQ(loaded, game);
}

TEST_F(ModelTest, TextsAndNumbersReadBackExactly) {
    // Mixes characters that JSON must escape, such as quotes, backslashes and control characters,
    // with UTF-8 sequences of three and four bytes.
    game.playerName = "Ug \"the\" \\ \n\t\x01\x1f \xe5\x90\x8d\xe5\xad\x97 \xf0\x9f\x94\xa5";
    // Fractions like 13.1 and 1.0 / 3 have no exact binary form, so the text needs enough digits
    // to give back the very same double.
    game.time.hour = 13.1;
    game.checkTimes = -0.5;
    game.player.states.at("temp").amount = 1e-7;
    // This is 2^53 + 1, which a double cannot hold. It survives only if whole numbers are written
    // and read as integers.
    game.seqItem = 9007199254740993;
    game.dungeon.stairData = {{3, 1.0 / 3}};
    ASSERT_TRUE(save(game));
    GameSave loaded;
    ASSERT_TRUE(load(loaded));
    EXPECT_EQ(loaded, game);

    // The literal is split because a b right after \xff would be read as another hex digit. Saving
    // still succeeds: each byte that fits no valid sequence becomes one replacement character, one
    // for the stray byte and two for the cut-off pair.
    game.playerName =
        "a\xff"
        "b\xe5\x90";  // not UTF-8: a stray byte, a cut-off sequence
    ASSERT_TRUE(save(game));
    ASSERT_TRUE(load(loaded));
    EXPECT_EQ(loaded.playerName,
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd");
}

TEST_F(ModelTest, SlotMapsKeepTheirNumbersAndGaps) {
    playALot(game);
    const Json text = Json::parse(encodeSave(game));
    // Slots count from 1 in the game but from 0 in the text: floor 1 is written at index 0 and
    // floor 5 at index 4, with null for the missing 3 and 4.
    EXPECT_EQ(text["dungeon"]["stairData"], Json::parse("[45, 12.5, null, null, 3]"));
    // Index 0 is farm slot 1, which playALot emptied. Written as null, it keeps the second crop
    // from moving down into slot 1.
    EXPECT_TRUE(text["building"]["farm"]["list"][0].is_null());
    EXPECT_EQ(text["building"]["farm"]["list"][1]["key"], "wheatCrop");
    // The learned set is written as a things map with 1 for each key.
    EXPECT_EQ(text["box"]["scienceTable"]["things"]["wellDig_1"], 1);

    ASSERT_TRUE(save(game));
    GameSave loaded;
    ASSERT_TRUE(load(loaded));
    EXPECT_FALSE(getProductItem(loaded, "farm", 1)) << "the emptied slot stays empty";
    ASSERT_TRUE(getProductItem(loaded, "farm", 2));
    EXPECT_EQ(loaded.dungeon.stairData, (std::map<int, double>{{1, 45}, {2, 12.5}, {5, 3}}));
    ASSERT_TRUE(addCrop(loaded, "wheatCrop"));
    EXPECT_TRUE(getProductItem(loaded, "farm", 1)) << "a new crop takes the gap";
}

// Each slot has its own key, made of SAVE_DATA and the number; the main save has no number.
// Writing or clearing one must not touch the others.
TEST_F(ModelTest, NumberedSlotsAndClearing) {
    game.playerName = "slot three";
    ASSERT_TRUE(save(game, 3));
    EXPECT_EQ(saveKey(3), "SAVE_DATA3");
    EXPECT_FALSE(isHasSaveData()) << "the main save is not touched";
    EXPECT_TRUE(isHasSaveData(3));
    game.playerName = "main";
    ASSERT_TRUE(save(game));
    ASSERT_TRUE(clearSaveData());
    EXPECT_FALSE(isHasSaveData());
    // Clearing keeps the key and stores an empty text, so a present key alone does not mean there
    // is a save; isHasSaveData has to be asked.
    EXPECT_TRUE(store()->contains("SAVE_DATA")) << "cleared to the empty text";
    GameSave loaded;
    ASSERT_TRUE(load(loaded, 3));
    EXPECT_EQ(loaded.playerName, "slot three");
    EXPECT_FALSE(load(loaded)) << "nothing to continue after clearing";
}

TEST_F(ModelTest, LoadStartsFromAFreshState) {
    // The text holds nothing but the time, so each other value checked below comes from a default
    // or, for playerid, from the running game.
    store()->set("SAVE_DATA", R"({"system": {"time": {"day": 9, "hour": 2.5, "season": "autumn"}}})");
    game.playerid = "device-7";
    game.playerName = "the dead one";
    game.skill["melee"] = 5;
    game.isDead = true;
    game.box.at("bag").things.clear();
    ASSERT_TRUE(load(game));
    // A load is followed by initupdate, which fills in fields such as seqItem and profession when
    // they are unset.
    initupdate(game);
    EXPECT_EQ(game.time, (GameTime{9, 2.5, "autumn"}));
    EXPECT_FALSE(game.playerName) << "nothing of the running game survives a load";
    EXPECT_TRUE(game.skill.empty());
    EXPECT_FALSE(game.isDead);
    EXPECT_EQ(held("bag", "stick"), 1) << "fields the text lacks take their new-game values";
    EXPECT_EQ(game.seqItem, 0);
    EXPECT_EQ(game.profession, "beginner");
    EXPECT_EQ(game.playerid, "device-7") << "the device's ranking id when the text has none";
}

// The text also uses looser forms: an empty list for a map, an empty map for a list, null for an
// unset value, and a map of flags for a set, of which only the true keys are taken.
TEST_F(ModelTest, ReadsOnlyKnownFieldsAndNeverAPassword) {
    store()->set("SAVE_DATA", R"({"playerName": "Ug", "passwd": "hunter2", "pelmora": {"passwd": "x"},
        "cook": [], "skill": {}, "memory": {}, "guideNo": null, "remind": {"make": {"axe": true, "bow": false}}})");
    ASSERT_TRUE(load(game));
    EXPECT_EQ(game.playerName, "Ug");
    EXPECT_EQ(game.remind.make, KeySet{"axe"});
    EXPECT_FALSE(game.guideNo);
    ASSERT_TRUE(save(game));
    // Looks at the stored text itself, because a leftover field would not show in the loaded game.
    // The pelmora record is dropped whole, unlike the unknown fields that the next test expects to
    // be kept.
    const std::string text = store()->get("SAVE_DATA");
    EXPECT_EQ(text.find("passwd"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("pelmora"), std::string::npos);
}

TEST_F(ModelTest, SavesCarryTheirVersionKeepFieldsOfElsewhereAndRefuseNewerOnes) {
    store()->set("SAVE_DATA",
                 R"({"version": 1, "playerName": "Ug", "future": {"pets": [1, "two"]}, "later": 3})");
    ASSERT_TRUE(load(game));
    ASSERT_TRUE(save(game));
    const std::string text = store()->get("SAVE_DATA");
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // version is written first.
    EXPECT_EQ(text.rfind("{\"version\":1,", 0), 0u) << text.substr(0, 40);
    // The space inside the list shows that an unknown field is put back as its original text, not
    // parsed and written anew.
    EXPECT_NE(text.find(R"("future":{"pets": [1, "two"]})"), std::string::npos) << "kept as it was written";
    EXPECT_NE(text.find(R"("later":3)"), std::string::npos);
    GameSave again;
    ASSERT_TRUE(load(again));
    EXPECT_EQ(again, game) << "a second round trip changes nothing";

    // A version above the one this code writes is refused as a whole, with its own fault value so
    // that callers can tell it from a damaged text. The refusal also blocks saving to that slot.
    const std::string newer = R"({"version": 2, "playerName": "Vi", "future": {}})";
    store()->set("SAVE_DATA", newer);
    const GameSave before = game;
    LoadResult result = load(game);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.fault, LoadResult::Fault::Newer);
    EXPECT_NE(result.error.find("newer version"), std::string::npos) << result.error;
    EXPECT_EQ(game, before);
    EXPECT_FALSE(save(game)) << "a newer save is never overwritten behind the player's back";
    EXPECT_EQ(store()->get("SAVE_DATA"), newer);
}

TEST_F(ModelTest, AnUnreadableSaveIsRefusedAndKept) {
    struct Case {
        const char* text;
        const char* why;  // a part of the answer
    };
    // The cases are a text cut off in the middle, a list at the top, a wrong type deep inside, a
    // fraction where a whole number is needed, and a slot key that is no number. Errors name the
    // path to the value and count list entries from 1, so things[1] is the first stack.
    const Case cases[] = {
        {"{\"player\": {\"hp\": {\"amount\": 1", "byte"},
        {"[1, 2, 3]", "must be a record"},
        {R"({"box": {"bag": {"size": 16, "things": [{"key": "wood", "amount": "many"}]}}})",
         "box.bag.things[1].amount: must be a number"},
        {R"({"system": {"time": {"day": 2.5}}})", "system.time.day: must be a whole number"},
        {R"({"building": {"farm": {"list": {"one": {}}}}})", "building.farm.list.one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(init(game));
        game.playerName = "running";
        // Written directly to the store, since save would only produce readable texts.
        ASSERT_TRUE(store()->set("SAVE_DATA", c.text));
        const GameSave before = game;
        LoadResult result = load(game);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.why), std::string::npos) << result.error;
        EXPECT_EQ(game, before) << "nothing is half-applied";
        EXPECT_TRUE(isHasSaveData()) << "the save still counts as one, the player is told it cannot be read";
        // After the failed load, save refuses the main slot and leaves its text as it was. The
        // block covers that slot alone, so slot 2 can still be written.
        EXPECT_FALSE(save(game)) << "an autosave must not destroy it";
        EXPECT_EQ(store()->get("SAVE_DATA"), c.text);
        EXPECT_TRUE(save(game, 2)) << "other slots stay writable";
    }
    // Starting a new game lifts the block. The save after it replaces the unreadable text, and the
    // load then succeeds.
    ASSERT_TRUE(init(game));  // the player starts a new game
    EXPECT_TRUE(save(game));
    EXPECT_TRUE(load(game));
}

// A missing save also makes load answer false and leaves the game alone, but there is nothing to
// keep, so saving stays allowed. This is what sets it apart from an unreadable one.
TEST_F(ModelTest, AnEmptySaveLoadsNothingAndProtectsNothing) {
    game.playerName = "running";
    LoadResult result = load(game);
    EXPECT_FALSE(result);
    EXPECT_EQ(game.playerName, "running");
    EXPECT_TRUE(save(game));
}

// Maps and lists that are empty may be written as [] or {}, and a slot map may be a record with
// its numbers as keys: floors 1 and 3 are read with 2 left out, as from a list with null.
TEST_F(ModelTest, EmptyMapsMayBeWrittenAsEitherForm) {
    store()->set("SAVE_DATA",
                 R"({"robber": {"lastDate": 3, "stoled": [], "stoledAll": {}, "robber": "_robber"},
        "dungeon": {"stairCount": 2, "stairData": {"1": 4, "3": 2}}, "trade": {}, "event": {"things": [], "value": []}})");
    ASSERT_TRUE(load(game));
    // The robber entry holds a string here, and it is read as the flag being true.
    EXPECT_EQ(game.robber, (RobberState{3, {}, {}, true}));
    EXPECT_EQ(game.dungeon.stairData, (std::map<int, double>{{1, 4}, {3, 2}}));
    EXPECT_TRUE(game.trade.empty());
    // The text gives no roomCount, so it takes the new-game value of 1.
    EXPECT_EQ(game.dungeon.roomCount, 1);
}

}  // namespace
}  // namespace mdl
