/*
 * Sends messages through the native bridge and checks their form on each platform, then passes
 * callbacks the other way. callNative takes no bridge argument and uses the one currently
 * installed, so tests put a fake or the desktop bridge in place first. A message ends up in the
 * fake's sent list as JSON text or a dictionary; a callback goes from deliver() to the registered
 * function, where decodeCallback turns either form back into an object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/native/NativeBridge.h"
#include "support/native/FakeNativeBridge.h"

namespace {

using engine::BridgeMessage;
using engine::Platform;
using engine::json::Json;
using testing_support::FakeNativeBridge;
using testing_support::ScopedNativeBridge;

// Console lines written while it lives.
class LogCapture {
public:
    // The sink captures this, so a capture must stay where it was built. Each line is copied
    // because a string_view does not own its text.
    LogCapture() {
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // Takes the sink away before the vector it writes to is gone.
    ~LogCapture() { engine::log::setSink({}); }
    std::string all() const {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        return text;
    }
    std::vector<std::string> lines;
};

BridgeMessage analyticsEvent() {
    return {"talkingdata", 1004, Json{{"eventId", "Tutorail_101"}}};
}

// The message as the fake's native side received it, decoded back to an object.
Json received(const FakeNativeBridge& fake, size_t index) {
    // at() throws when fewer messages were sent, which fails the test instead of reading past the
    // end.
    const engine::NativePayload& wire = fake.sent().at(index);
    if (fake.platform() == Platform::Android) {
        // get_if gives null for the wrong kind of payload. EXPECT does not stop the test, so an
        // empty Json is returned and the caller's own checks go on without a null dereference.
        const auto* text = std::get_if<std::string>(&wire);
        EXPECT_NE(text, nullptr) << "Android receives one JSON text";
        return text ? engine::json::parse(*text).value_or(Json()) : Json();
    }
    const auto* dict = std::get_if<Json>(&wire);
    EXPECT_NE(dict, nullptr) << "iOS receives a dictionary";
    return dict ? *dict : Json();
}

TEST(NativeBridgeTest, AndroidSendsOneJsonTextWithNestedParam) {
    auto fake = std::make_shared<FakeNativeBridge>(Platform::Android);
    ScopedNativeBridge scope(fake);
    engine::callNative(analyticsEvent());
    ASSERT_EQ(fake->sent().size(), 1u);
    const Json msg = received(*fake, 0);
    // Compares the whole object, so an extra field would fail too. The param is a nested object
    // here, unlike on iOS.
    EXPECT_EQ(msg, (Json{{"id", "talkingdata"}, {"cmd", 1004}, {"param", {{"eventId", "Tutorail_101"}}}}));
}

TEST(NativeBridgeTest, IosSendsADictionaryWhoseParamIsJsonText) {
    auto fake = std::make_shared<FakeNativeBridge>(Platform::IOS);
    ScopedNativeBridge scope(fake);
    engine::callNative(analyticsEvent());
    ASSERT_EQ(fake->sent().size(), 1u);
    const Json msg = received(*fake, 0);
    EXPECT_EQ(msg.value("id", ""), "talkingdata");
    EXPECT_EQ(msg.value("cmd", 0), 1004);
    // Must be an ASSERT: get<std::string>() below throws on any other type. The param was encoded
    // separately and needs a second parse.
    ASSERT_TRUE(msg["param"].is_string());
    EXPECT_EQ(engine::json::parse(msg["param"].get<std::string>()), (Json{{"eventId", "Tutorail_101"}}));
}

TEST(NativeBridgeTest, AbsentFieldsStayAbsentOnBothPlatforms) {
    struct Case {
        BridgeMessage message;
        std::vector<std::string> keys;
    };
    // An unset field must leave its key out entirely rather than send it as null; the last case,
    // with nothing set, gives an empty object.
    const std::vector<Case> cases = {
        {{"unityads", 1002, std::nullopt}, {"id", "cmd"}},
        {{std::nullopt, std::nullopt, Json{{"a", 1}}}, {"param"}},
        {{}, {}},
    };
    for (Platform platform : {Platform::Android, Platform::IOS}) {
        // A new fake for each platform starts with an empty sent list, so message i belongs to
        // case i.
        auto fake = std::make_shared<FakeNativeBridge>(platform);
        ScopedNativeBridge scope(fake);
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << engine::platformName(platform) << " case " << i);
            engine::callNative(cases[i].message);
            const Json msg = received(*fake, i);
            // The order counts as well: id has to come before cmd, which sorted keys would not
            // give.
            std::vector<std::string> keys;
            for (const auto& [key, value] : msg.items()) keys.push_back(key);
            EXPECT_EQ(keys, cases[i].keys);
        }
    }
}

TEST(NativeBridgeTest, AnswersComeFromTheNativeSideAndLogsNameOnlyIdAndCommand) {
    auto fake = std::make_shared<FakeNativeBridge>(Platform::Android);
    // Only 1005 has an answer, so 1006 below shows that a call without one yields nullopt.
    fake->answer(1005, "secret-player-answer");
    ScopedNativeBridge scope(fake);
    LogCapture log;
    EXPECT_EQ(engine::callNative({"orlen", 1005, Json{{"name", "Hero Name"}}}), "secret-player-answer");
    EXPECT_EQ(engine::callNative({"orlen", 1006, Json{{"name", "Hero Name"}}}), std::nullopt);
    // One line for each call, answered or not. It may name id and command, but neither the param
    // nor the answer, as both can hold player data.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("orlen/1005"), std::string::npos) << log.all();
    EXPECT_NE(log.lines[1].find("orlen/1006"), std::string::npos) << log.all();
    EXPECT_EQ(log.all().find("Hero Name"), std::string::npos) << log.all();
    EXPECT_EQ(log.all().find("secret"), std::string::npos) << log.all();
}

// On desktop a call is a silent no-op, without even a log line, and registration returns false so
// the caller can tell that no callback will come.
TEST(NativeBridgeTest, DesktopSendsNothingAndRefusesCallbacks) {
    ScopedNativeBridge scope(std::make_shared<engine::DesktopBridge>());
    LogCapture log;
    EXPECT_EQ(engine::nativeBridge().platform(), Platform::Desktop);
    EXPECT_EQ(engine::callNative(analyticsEvent()), std::nullopt);
    EXPECT_TRUE(log.lines.empty()) << log.all();
    EXPECT_FALSE(engine::registerNativeCallback([](const engine::NativePayload&) {}));
}

TEST(NativeBridgeTest, SettingNothingRestoresTheDesktopSideAndAnswersThePrevious) {
    auto fake = std::make_shared<FakeNativeBridge>(Platform::IOS);
    // setNativeBridge hands back the bridge it replaces. It is kept and put back at the end, so
    // later tests find the state they would have had.
    auto original = engine::setNativeBridge(fake);
    EXPECT_EQ(&engine::nativeBridge(), fake.get());
    // Null installs the desktop bridge rather than leaving a gap, so nativeBridge() can still
    // return a reference.
    EXPECT_EQ(engine::setNativeBridge(nullptr), fake);
    EXPECT_EQ(engine::nativeBridge().platform(), Platform::Desktop);
    engine::setNativeBridge(original);
}

TEST(NativeBridgeTest, CallbacksArriveAsTextOrDictionaryAndDecodeToObjects) {
    for (Platform platform : {Platform::Android, Platform::IOS}) {
        auto fake = std::make_shared<FakeNativeBridge>(platform);
        ScopedNativeBridge scope(fake);
        std::vector<std::optional<Json>> got;
        ASSERT_TRUE(engine::registerNativeCallback(
            [&](const engine::NativePayload& payload) { got.push_back(engine::decodeCallback(payload)); }));
        const Json ready{{"id", "unityads"}, {"cmd", 2001}, {"param", "yes"}};
        // Both forms are delivered on both platforms: decoding goes by the payload's type, not by
        // the platform.
        EXPECT_TRUE(fake->deliver(engine::json::dump(ready)));
        EXPECT_TRUE(fake->deliver(ready));
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], ready);
        EXPECT_EQ(got[1], ready);
    }
}

// Covers text that does not parse, text that parses to an array or number, and ready Json values
// of the wrong kind. All give nullopt, so a handler has just one failure to check.
TEST(NativeBridgeTest, CallbacksThatAreNotObjectsDecodeToNothing) {
    const std::vector<engine::NativePayload> payloads = {
        std::string("[1,2]"), std::string("not json"), std::string(""),
        std::string("42"),    Json::array({1}),        Json("text"),
    };
    for (const auto& payload : payloads) EXPECT_EQ(engine::decodeCallback(payload), std::nullopt);
}

TEST(NativeBridgeTest, RegistrationFailuresAreReported) {
    auto fake = std::make_shared<FakeNativeBridge>(Platform::Android);
    ScopedNativeBridge scope(fake);
    LogCapture log;
    // An empty function is refused although the native side would still accept a registration; the
    // second attempt has a valid function and fails on the native side.
    EXPECT_FALSE(engine::registerNativeCallback({}));
    fake->refuseRegistration();
    EXPECT_FALSE(engine::registerNativeCallback([](const engine::NativePayload&) {}));
    EXPECT_FALSE(fake->hasCallback());
    EXPECT_FALSE(fake->deliver(std::string("{}")));
    // Two failures, two lines: neither goes unlogged.
    EXPECT_EQ(log.lines.size(), 2u) << log.all();
}

}  // namespace
