// Parsing skeleton files: what a good file gives, and that every fault is one
// message naming the file, the element and the field.

#include <gtest/gtest.h>

#include <string>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/Curve.h"
#include "engine/skeleton/SkeletonParser.h"

namespace {

using namespace engine::skeleton;
using skeleton_test::parsed;

// Reads the shared sample text and checks one value of each sort, above all that names in the file
// have become indices and that optional fields keep their meaning.
TEST(SkeletonParser, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = parsed();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->file, "test.json");
    ASSERT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->bones[2].name, "tip");
    // Parents are stored as indices into bones, and a parent always comes before its child: here 1
    // is below 2. Code that walks the bones in order can rely on the parent being done.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[1].length, 50);
    ASSERT_EQ(data->slots.size(), 2u);
    // The slot names its bone in the file; the parser resolves the name to an index, here that of
    // "tip".
    EXPECT_EQ(data->slots[1].bone, 2);
    EXPECT_EQ(data->slots[1].color, (engine::Color4B{255, 255, 255, 128}));
    EXPECT_EQ(data->slots[0].attachment, "box");

    const Skin* gold = data->findSkin("gold");
    ASSERT_TRUE(gold);
    // A skin's slots run parallel to the skeleton's slots. "gold" gives nothing to slot 0 but
    // still has an empty entry there, so indexing by slot number stays valid.
    EXPECT_EQ(gold->slots[0].size(), 0u);
    EXPECT_EQ(gold->slots[1].at("fist").color, (engine::Color4B{255, 215, 0, 255}));
    const Shape& open = data->findSkin(kDefaultSkin)->slots[1].at("open");
    EXPECT_EQ(open.kind, ShapeKind::Line);
    // A length left out of the file is kept as a fact of its own, so that it can be told from a
    // length of some given value.
    EXPECT_FALSE(open.hasLength);

    const AnimationData* swing = data->findAnimation("swing");
    ASSERT_TRUE(swing);
    EXPECT_EQ(swing->duration, 1);
    ASSERT_EQ(swing->bones.size(), 1u);
    EXPECT_EQ(swing->bones[0].rotate.size(), 4u);
    // The curve belongs to the single key, so keys of one timeline can mix stepped and eased
    // stretches.
    EXPECT_EQ(swing->bones[0].rotate[1].curve.kind, Curve::Kind::Stepped);
    EXPECT_EQ(swing->bones[0].rotate[2].curve.ease, engine::Ease::QuadIn);
    ASSERT_EQ(swing->events.size(), 3u);
    EXPECT_EQ(swing->events[1].intValue, 7);
    EXPECT_EQ(swing->events[1].floatValue, 0.5f);
    EXPECT_EQ(swing->events[1].stringValue, "melee");
    EXPECT_EQ(data->findAnimation("pose")->slots[0].attachment[0].name, "open");
}

// Only the skin "other" is given. That is enough for the setup attachment "x" to be accepted,
// since any skin may supply it.
TEST(SkeletonParser, DefaultSkinIsAddedWhenAbsentAndNullSwitchesOff) {
    auto data = parsed(R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "x"}],
        "skins": {"other": {"s": {"x": {"type": "ellipse", "width": 1, "height": 1}}}},
        "animations": {"hide": {"duration": 1,
                                "slots": {"s": {"attachment": [{"time": 0, "name": null}]}}}}})");
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->findSkin(kDefaultSkin));
    // The added skin has an entry for the one slot, just like a skin read from the file.
    EXPECT_EQ(data->findSkin(kDefaultSkin)->slots.size(), 1u);
    // A null name is a valid value and not a missing field: the key switches the slot's attachment
    // off.
    EXPECT_EQ(data->findAnimation("hide")->slots[0].attachment[0].name, "");
}

TEST(SkeletonParser, CurveNamesCoverEveryEasing) {
    EXPECT_EQ(curveByName("linear")->kind, Curve::Kind::Linear);
    EXPECT_EQ(curveByName("stepped")->kind, Curve::Kind::Stepped);
    EXPECT_EQ(curveByName("bounceInOut")->ease, engine::Ease::BounceInOut);
    EXPECT_EQ(curveByName("sineIn")->ease, engine::Ease::SineIn);
    // Names are case-sensitive, and an unknown one gives no curve instead of falling back to
    // linear; that lets the parser report it.
    EXPECT_FALSE(curveByName("QuadIn"));
    EXPECT_FALSE(curveByName(""));
    // Stepped holds the earlier key's value right up to the next key, so even at 0.99 there is no
    // progress.
    EXPECT_EQ(curveProgress(*curveByName("stepped"), 0.99f), 0);
    // Quadratic easing squares the progress: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(curveProgress(*curveByName("quadIn"), 0.5f), 0.25f);
}

// A file of one bone "b", one slot "s" showing "x", a default skin and the given animations.
std::string withAnimations(const std::string& animations) {
    // The argument goes inside the braces of "animations", so callers pass "a": {...} without an
    // outer pair. The skin has to supply "x", or the slot's own fault would be reported before any
    // animation is looked at.
    return R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "x"}],
        "skins": {"default": {"s": {"x": {"type": "rectangle", "width": 1, "height": 1}}}},
        "animations": {)" +
           animations + "}}";
}

// A file of one bone "b", one slot "s" on it and a default skin giving "s" the shape "x".
std::string withShape(const std::string& shape) {
    // The slot names no setup attachment here, so a fault in the shape is the only one in the
    // text. The four closing braces end the slot, the skin, the skins and the file.
    return R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}],
        "skins": {"default": {"s": {"x": )" +
           shape + "}}}}";
}

// The message may be a fragment: it is searched for inside the error, so longer ones can leave out
// the file and the outer elements.
struct BadFile {
    const char* what;
    std::string text;
    std::string message;
};

// Each row spoils one thing in an otherwise valid text. Elements are called by name where they
// have one and by position where they don't, as in bones[0]; positions count from 0, so "rotate
// key 1" is the second key, whose time 2 lies past the duration 1. Equal key times are not among
// the faults, only a step back such as 0.5 to 0.2. The value 1e300 is a valid JSON number but
// exceeds the largest float, about 3.4e38, and would turn into infinity.
TEST(SkeletonParser, FaultsNameFileElementAndField) {
    const BadFile cases[] = {
        {"not JSON", "{", "test.json: skeleton: not JSON"},
        {"not an object", "[]", "test.json: skeleton: must be an object"},
        {"no bones", R"({"bones": []})", "test.json: skeleton: field bones: must list at least one bone"},
        {"misspelt top field", R"({"bones": [{"name": "b"}], "bonez": 1})",
         "test.json: skeleton: field bonez: unknown field"},
        {"bone without name", R"({"bones": [{"x": 1}]})", "test.json: bones[0]: field name: is missing"},
        {"parent listed later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "test.json: bone \"a\": field parent: names no bone listed before this one: \"b\""},
        {"twice the same bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})",
         "test.json: bone \"a\": field name: is used by an earlier bone"},
        {"text for a number", R"({"bones": [{"name": "a", "x": "1"}]})",
         "test.json: bone \"a\": field x: must be a number"},
        {"misspelt bone field", R"({"bones": [{"name": "a", "rotaton": 1}]})",
         "test.json: bone \"a\": field rotaton: unknown field"},
        {"slot on no bone", R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "zz"}]})",
         "test.json: slot \"s\": field bone: names no bone: \"zz\""},
        {"bad colour", R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "color": "red"}]})",
         "test.json: slot \"s\": field color: must be a colour"},
        {"setup attachment no skin has",
         R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "ghost"}]})",
         "test.json: slot \"s\": field attachment: names an attachment no skin gives this slot: \"ghost\""},
        {"skin for no slot", R"({"bones": [{"name": "b"}], "skins": {"default": {"nope": {}}}})",
         "test.json: skin \"default\": field nope: names no slot"},
        {"unknown shape", withShape(R"({"type": "circle"})"),
         "test.json: skin \"default\" slot \"s\" attachment \"x\": field type: must be rectangle, ellipse, "
         "line or "
         "polygon, not \"circle\""},
        {"rectangle without width", withShape(R"({"type": "rectangle", "height": 2})"),
         "attachment \"x\": field width: is missing"},
        {"negative size", withShape(R"({"type": "ellipse", "width": -1, "height": 2})"),
         "attachment \"x\": field width: must not be negative"},
        {"field of another shape", withShape(R"({"type": "line", "width": 2})"),
         "attachment \"x\": field width: unknown field"},
        {"polygon of two points", withShape(R"({"type": "polygon", "points": [0, 0, 1, 1]})"),
         "attachment \"x\": field points: must hold x, y pairs of at least 3 points"},
        {"zero thickness", withShape(R"({"type": "line", "thickness": 0})"),
         "attachment \"x\": field thickness: must be above 0"},
        {"zero duration", withAnimations(R"("a": {"duration": 0})"),
         "test.json: animation \"a\": field duration: must be above 0 seconds"},
        {"no duration", withAnimations(R"("a": {})"),
         "test.json: animation \"a\": field duration: is missing"},
        {"timeline of no bone", withAnimations(R"("a": {"duration": 1, "bones": {"zz": {}}})"),
         "test.json: animation \"a\": field zz: names no bone"},
        {"key after the end",
         withAnimations(R"("a": {"duration": 1, "bones": {"b": {"rotate": [{"time": 0}, {"time": 2}]}}})"),
         "test.json: animation \"a\" bone \"b\" rotate key 1: field time: must lie between 0 and the "
         "duration"},
        {"keys out of order",
         withAnimations(R"("a": {"duration": 1, "bones": {"b": {"scale": [{"time": 0.5}, {"time": 0.2}]}}})"),
         "animation \"a\" bone \"b\" scale key 1: field time: must not come before the previous key's"},
        {"key without time",
         withAnimations(R"("a": {"duration": 1, "bones": {"b": {"translate": [{"x": 1}]}}})"),
         "animation \"a\" bone \"b\" translate key 0: field time: is missing"},
        {"unknown curve",
         withAnimations(
             R"("a": {"duration": 1, "bones": {"b": {"rotate": [{"time": 0, "curve": "wobble"}]}}})"),
         "rotate key 0: field curve: must be linear, stepped or an easing name such as quadOut, not "
         "\"wobble\""},
        {"colour key without colour",
         withAnimations(R"("a": {"duration": 1, "slots": {"s": {"color": [{"time": 0}]}}})"),
         "animation \"a\" slot \"s\" color key 0: field color: is missing"},
        {"switch to an unknown attachment",
         withAnimations(
             R"("a": {"duration": 1, "slots": {"s": {"attachment": [{"time": 0, "name": "y"}]}}})"),
         "slot \"s\" attachment key 0: field name: names an attachment no skin gives this slot: \"y\""},
        {"event without name", withAnimations(R"("a": {"duration": 1, "events": [{"time": 0}]})"),
         "test.json: animation \"a\" event 0: field name: is missing"},
        {"fractional int",
         withAnimations(R"("a": {"duration": 1, "events": [{"time": 0, "name": "e", "int": 1.5}]})"),
         "animation \"a\" event 0: field int: must be a whole number"},
        {"events out of order",
         withAnimations(
             R"("a": {"duration": 1, "events": [{"time": 0.5, "name": "e"}, {"time": 0.1, "name": "f"}]})"),
         "animation \"a\" event 1: field time: must not come before the previous key's"},
        {"number beyond float", R"({"bones": [{"name": "a", "x": 1e300}]})",
         "bone \"a\": field x: must be a finite number"},
    };
    for (const BadFile& c : cases) {
        // A fresh string for each row, so that a message left from the row before cannot satisfy
        // the search.
        std::string error;
        // The text comes from memory; "test.json" is just the name that the messages carry. A
        // fault must yield no data at all, not a partly filled skeleton.
        EXPECT_FALSE(parseSkeleton(c.text, "test.json", &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << "\n  got: " << error;
    }
}

}  // namespace
