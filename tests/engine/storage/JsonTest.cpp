#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Json.h"

namespace {

using engine::json::Json;

TEST(JsonParse, BadTextAnswersNothingWithAMessage) {
    const char* texts[] = {"", "{", "{\"a\":}", "[1,2", "{\"a\":1} trailing", "nul", "{'a':1}", "\"\xff\""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::json::parse(text, &error).has_value());
        EXPECT_NE(error.find("byte"), std::string::npos) << error;
        EXPECT_FALSE(engine::json::parse(text).has_value());  // no error sink needed
    }
}

// Numbers too large for a double are bad text like any other, not an escaping
// library error that ends the game.
TEST(JsonParse, NumbersBeyondADoubleAnswerNothing) {
    for (const char* text : {"1e309", "[1e999]", "{\"sound\":-1e400}", "{\"a\":[0,1e1000000]}"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::json::parse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(engine::json::parse("1e308").has_value());
}

// The message never quotes the document: a text cut inside a string would show it.
TEST(JsonParse, TheMessageQuotesNothingOfTheText) {
    std::string error;
    EXPECT_FALSE(engine::json::parse(R"({"mail":"someone@example.org","pass":"hunter2)", &error).has_value());
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
    EXPECT_EQ(error.find("someone"), std::string::npos) << error;
    EXPECT_NE(error.find("byte"), std::string::npos) << error;
}

TEST(JsonParse, KeepsKeyOrderAndUtf8) {
    auto value = engine::json::parse(R"({"z":1,"a":"\u8349\u5730","m":[true,null]})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(engine::json::dump(*value), "{\"z\":1,\"a\":\"\u8349\u5730\",\"m\":[true,null]}");
}

// A key written twice stands once, at its first place with its last value, in
// objects at any depth.
TEST(JsonParse, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    auto value = engine::json::parse(R"({"b":1,"a":2,"b":3,"rows":[{"k":1,"j":2,"k":{"x":0}}],"a":4})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(engine::json::dump(*value), R"({"b":3,"a":4,"rows":[{"k":{"x":0},"j":2}]})");
}

TEST(JsonParse, RefusesNestingDeepEnoughToExhaustTheStack) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    EXPECT_FALSE(engine::json::parse(deep, &error).has_value());
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;

    const std::string fine = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(engine::json::parse(fine).has_value());

    // The bound is on containers open at once; brackets inside texts open nothing.
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_TRUE(engine::json::parse(nested(256)).has_value());
    EXPECT_FALSE(engine::json::parse(nested(257)).has_value());
    const std::string quoted = R"(["\"[)" + std::string(300, '{') + R"("])";
    EXPECT_TRUE(engine::json::parse(quoted).has_value()) << quoted;
}

TEST(JsonParse, SortedParseRefusesWhatTheOrderedOneRefuses) {
    for (const std::string& text : {std::string("1e999"), std::string("{\"a\":"), std::string(300, '[')}) {
        std::string ordered, sorted;
        EXPECT_FALSE(engine::json::parse(text, &ordered)) << text;
        EXPECT_FALSE(engine::json::parseSorted(text, &sorted)) << text;
        EXPECT_EQ(sorted, ordered) << text;
    }
    auto value = engine::json::parseSorted(R"({"z":1,"a":[{"k":true}]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"a":[{"k":true}],"z":1})");
}

TEST(JsonDump, InvalidUtf8IsReplacedNotThrown) {
    Json value = {{"name", std::string("ok\xff\xfe-\xc3")}};
    std::string text;
    EXPECT_NO_THROW(text = engine::json::dump(value));
    EXPECT_EQ(text, "{\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD-\xEF\xBF\xBD\"}");
    EXPECT_TRUE(engine::json::parse(text).has_value());  // what we write we can read back
}

TEST(JsonDump, Indents) {
    EXPECT_EQ(engine::json::dump(Json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

TEST(JsonNumber, IntegralValuesAreWrittenAsIntegers) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.0, "3"},        {2.5, "2.5"}, {-7.0, "-7"}, {0.1, "0.1"}, {-0.0, "0"}, {1e15, "1000000000000000"},
        {1e300, "1e+300"},  // beyond int64: stays a double
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::json::dump(engine::json::number(c.value)), c.text) << c.value;
    }
}

TEST(JsonTypedReads, AnswerOnlyForTheRightType) {
    auto object = engine::json::parse(
        R"({"n":2.5,"i":7,"f":4.0,"big":18446744073709551615,"s":"x","b":false,"o":{},"a":[],"z":null})");
    ASSERT_TRUE(object.has_value());
    const Json& o = *object;

    EXPECT_EQ(engine::json::getNumber(o, "n"), 2.5);
    EXPECT_EQ(engine::json::getNumber(o, "i"), 7.0);
    EXPECT_EQ(engine::json::getInt(o, "i"), 7);
    EXPECT_EQ(engine::json::getInt(o, "f"), 4);  // integral even when written with a fraction
    EXPECT_EQ(engine::json::getString(o, "s"), "x");
    EXPECT_EQ(engine::json::getBool(o, "b"), false);
    EXPECT_EQ(engine::json::getObject(o, "o"), &o["o"]);
    EXPECT_EQ(engine::json::getArray(o, "a"), &o["a"]);

    EXPECT_FALSE(engine::json::getInt(o, "n"));
    EXPECT_FALSE(engine::json::getInt(o, "big"));  // does not fit int64
    EXPECT_FALSE(engine::json::getInt(o, "s"));
    EXPECT_FALSE(engine::json::getNumber(o, "s"));
    EXPECT_FALSE(engine::json::getNumber(o, "b"));
    EXPECT_FALSE(engine::json::getString(o, "i"));
    EXPECT_FALSE(engine::json::getString(o, "z"));
    EXPECT_FALSE(engine::json::getBool(o, "i"));
    EXPECT_EQ(engine::json::getObject(o, "a"), nullptr);
    EXPECT_EQ(engine::json::getArray(o, "o"), nullptr);
    EXPECT_FALSE(engine::json::getString(o, "missing"));

    // Reading a field of something that is not an object answers nothing.
    EXPECT_FALSE(engine::json::getNumber(Json::array({1}), "0"));
    EXPECT_EQ(engine::json::getObject(Json("text"), "o"), nullptr);
}

TEST(JsonSparseArray, RoundTripsWithNullGaps) {
    const std::map<int, Json> slots = {{1, "a"}, {3, "c"}};
    const Json array = engine::json::toSparseArray(slots);
    EXPECT_EQ(engine::json::dump(array), R"(["a",null,"c"])");

    auto reread = engine::json::parse(engine::json::dump(array));
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(engine::json::fromSparseArray(*reread), slots);
}

TEST(JsonSparseArray, EdgeSlots) {
    EXPECT_EQ(engine::json::dump(engine::json::toSparseArray({})), "[]");
    // A null value is an empty slot: it neither lengthens the array nor reads back.
    EXPECT_EQ(engine::json::dump(engine::json::toSparseArray({{1, 5}, {4, nullptr}})), "[5]");
    // Slots start at 1; others cannot be written.
    EXPECT_EQ(engine::json::dump(engine::json::toSparseArray({{0, "x"}, {-2, "y"}, {2, "b"}})),
              R"([null,"b"])");

    EXPECT_TRUE(engine::json::fromSparseArray(Json::object({{"1", "a"}})).empty());
    EXPECT_TRUE(engine::json::fromSparseArray(Json(nullptr)).empty());
    const std::map<int, Json> expected = {{2, Json::array({1})}, {4, false}};
    EXPECT_EQ(
        engine::json::fromSparseArray(Json::array({nullptr, Json::array({1}), nullptr, false, nullptr})),
        expected);
}

}  // namespace
