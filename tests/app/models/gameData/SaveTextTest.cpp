// The save's text read at the edges: escapes, numbers, nesting, stray text
// and values kept as they were written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/gameData/SaveJson.h"
#include "engine/base/Log.h"

namespace mdl {
namespace {

struct Case {
    std::string text;
    std::optional<std::string> fault;  // a part of the answer; nothing when the text reads
};

TEST(SaveText, ReadsEscapesAndNumbers) {
    GameSave save;
    ASSERT_FALSE(
        decodeSave(R"({"playerName": "\u00e9\ud83d\udd25\/\"\\\n", "guideNo": 1e3, "seq": {"item": -0},
        "playerid": "", "system": {"time": {"day": 4, "hour": 2.5e-1}}})",
                   save));
    EXPECT_EQ(save.playerName, "\xc3\xa9\xf0\x9f\x94\xa5/\"\\\n");
    // An exponent is allowed as long as the value is whole: 1e3 reads as 1000, while 1.5 for the
    // same field is refused in the table of the last test.
    EXPECT_EQ(save.guideNo, 1000);
    EXPECT_EQ(save.seqItem, 0);
    EXPECT_EQ(save.playerid, "");
    // The text gives no third part of the time, so "autumn" is what stands when it is left out.
    // The hour 0.25 has an exact binary form, so comparing with equality is sound.
    EXPECT_EQ(save.time, (GameTime{4, 0.25, "autumn"}));
}

// A damaged save whose texts hold bytes that are not UTF-8 (a stray byte, a cut
// sequence, an overlong form, a surrogate) loads as the game its next save writes.
TEST(SaveText, BytesThatAreNotUtf8ReadAsTheWriterWritesThem) {
    GameSave save;
    ASSERT_FALSE(
        decodeSave("{\"playerName\": \"A\xff\xc3\", \"box\": {\"well\": {\"size\": 1, "
                   "\"things\": [{\"key\": \"wa\xc0\xafter\xed\xa0\x80\", \"amount\": 3}]}}}",
                   save));
    // One U+FFFD (ef bf bd) stands for each bad byte: \xff can never occur in UTF-8, and \xc3 is a
    // lead byte whose next byte is missing. The closing quote after \xc3 must still end the text.
    EXPECT_EQ(save.playerName, "A\xEF\xBF\xBD\xEF\xBF\xBD");
    // Asserted, because the next check indexes the first thing.
    ASSERT_EQ(save.box.at("well").things.size(), 1u);
    // The count of marks is per byte here too: two for the overlong \xc0\xaf, three for the
    // surrogate \xed\xa0\x80. In the input literal, "\xafter" is the byte af followed by "ter",
    // since a hex escape runs on until the first character that is no hex digit.
    EXPECT_EQ(save.box.at("well").things[0].key,
              "wa\xEF\xBF\xBD\xEF\xBF\xBDter\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    GameSave back;
    // The replaced text is valid UTF-8 by now, so a second trip has nothing left to change and the
    // whole save must compare equal.
    ASSERT_FALSE(decodeSave(encodeSave(save), back));
    EXPECT_EQ(back, save);
}

TEST(SaveText, KeepsOldAchievementProgressAsWritten) {
    GameSave save;
    ASSERT_FALSE(
        decodeSave(R"({"achievement": {"click": {"kill1": true}, "things": {"kill1": true, "time": "night"},
        "value": {"kill": 3}}})",
                   save));
    EXPECT_EQ(save.achievement.click, KeySet{"kill1"});
    // Compared as raw JSON because the map mixes a flag with a text, and both kinds have to
    // survive. The click map, in contrast, becomes a plain set of keys.
    EXPECT_EQ(save.achievement.things, Json::parse(R"({"kill1": true, "time": "night"})"));
    EXPECT_EQ(save.achievement.value, Json::parse(R"({"kill": 3})"));
    const GameSave again = save;
    GameSave read;
    ASSERT_FALSE(decodeSave(encodeSave(again), read));
    EXPECT_EQ(read.achievement, again.achievement);
}

TEST(SaveText, DropsSlotsAndFloorsBeyondTheirBoundsWithOneLine) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must be taken out again before this
    // test returns.
    engine::log::setSink([&lines](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    GameSave save;
    const auto fault = decodeSave(R"({"building": {
        "farm": {"size": 2, "list": {"1": {"key": "a"}, "3": {"key": "b"}, "200000": {"key": "c"}}},
        "trap": {"list": {"100": {"key": "d"}, "101": {"key": "e"}}}},
        "dungeon": {"stairData": {"1": 4, "150": 2, "200000": 1}}})",
                                  save);
    // Reset ahead of the first ASSERT: a failing ASSERT leaves the test at once, and the sink
    // would then go on writing into a destroyed vector.
    engine::log::setSink({});
    ASSERT_FALSE(fault) << *fault;
    auto slots = [&save](const char* building) {
        std::vector<int> numbers;
        for (const auto& [n, slot] : *save.building.at(building).list) numbers.push_back(n);
        return numbers;
    };
    // With size 2, slot 1 stays while slots 3 and 200000 go.
    EXPECT_EQ(slots("farm"), std::vector<int>{1}) << "within the building's size";
    EXPECT_EQ(slots("trap"), std::vector<int>{100}) << "no size: a building's most slots";
    EXPECT_EQ(save.dungeon.stairData, (std::map<int, double>{{1, 4}, {150, 2}})) << "past 100 is reachable";
    // Four entries are dropped in three different lists, yet they share a single line. Asserted
    // because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    for (const char* where : {"building.farm.list[3]", "building.farm.list[200000]",
                              "building.trap.list[101]", "dungeon.stairData[200000]"})
        EXPECT_NE(lines[0].find(where), std::string::npos) << where;
    EXPECT_LT(encodeSave(save).size(), 2000u) << "the next save stays small";
}

TEST(SaveText, RefusesWhatItCannotRead) {
    // The key is unknown to the save, so this shows that the depth limit also covers values that
    // are otherwise ignored. The brackets balance, which leaves the nesting as the one fault.
    std::string deep = R"({"unknown": )" + std::string(300, '[') + std::string(300, ']') + "}";
    // Raw literals hand their backslashes to the decoder; the "tab" row is an ordinary literal so
    // that a real tab byte gets into the text. Positions in the answers count from 1: the first
    // memory's first argument is memory[1].args[1].
    const Case cases[] = {
        {R"({"playerName": "a"} x)", "text follows the save"},
        {R"({"playerName": "a"}   )", std::nullopt},
        {deep, "nested too deeply"},
        {R"({"playerName": "\ud800"})", "surrogate"},
        {R"({"playerName": "\udc00x"})", "surrogate"},
        {"{\"playerName\": \"tab\there\"}", "control character"},
        {R"({"guideNo": 01})", "not JSON"},
        {R"({"guideNo": 1.5})", "guideNo: must be a whole number"},
        {R"({"guideNo": -})", "bad number"},
        {R"({"playerName": "a",})", "expected a key"},
        {R"({"playerName" "a"})", "expected ':'"},
        {R"({"isDead": tru})", "bad literal"},
        {R"({"unknown": {"a": [1, 2, {"b": null}]}, "isDead": true})", std::nullopt},
        {R"({"memory": [{"key": "build", "args": [true]}]})", "memory[1].args[1]: must be a text"},
        {R"({"box": {"bag": {"things": [null, {"key": "wood"}]}}})", std::nullopt},
        {R"({"cook": [1]})", "cook: must be a map"},
        {R"({"trade": {"a": 1}})", "trade: must be a list"},
        {"", "empty"},
        {"null", "must be a record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        GameSave save;
        // A value that is not the default shows both a cleared and a half-filled save. For
        // {"playerName": "a",} the name comes before the fault, and still "before" has to remain.
        save.playerName = "before";
        const GameSave before = save;
        auto fault = decodeSave(c.text, save);
        if (!c.fault) {
            EXPECT_FALSE(fault) << *fault;
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(*c.fault), std::string::npos) << *fault;
        EXPECT_EQ(save, before);
    }
}

}  // namespace
}  // namespace mdl
