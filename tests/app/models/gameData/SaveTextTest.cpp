// The save's text read at the edges: escapes, numbers, nesting, stray text
// and values kept as they were written.

#include <gtest/gtest.h>

#include "app/models/gameData/SaveJson.h"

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
    EXPECT_EQ(save.guideNo, 1000);
    EXPECT_EQ(save.seqItem, 0);
    EXPECT_EQ(save.playerid, "");
    EXPECT_EQ(save.time, (GameTime{4, 0.25, "autumn"}));
}

TEST(SaveText, KeepsOldAchievementProgressAsWritten) {
    GameSave save;
    ASSERT_FALSE(
        decodeSave(R"({"achievement": {"click": {"kill1": true}, "things": {"kill1": true, "time": "night"},
        "value": {"kill": 3}}})",
                   save));
    EXPECT_EQ(save.achievement.click, KeySet{"kill1"});
    EXPECT_EQ(save.achievement.things, Json::parse(R"({"kill1": true, "time": "night"})"));
    EXPECT_EQ(save.achievement.value, Json::parse(R"({"kill": 3})"));
    const GameSave again = save;
    GameSave read;
    ASSERT_FALSE(decodeSave(encodeSave(again), read));
    EXPECT_EQ(read.achievement, again.achievement);
}

TEST(SaveText, RefusesWhatItCannotRead) {
    std::string deep = R"({"unknown": )" + std::string(300, '[') + std::string(300, ']') + "}";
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
