// The platform tests, the native command call and the bridge callback registry.

#include <gtest/gtest.h>

#include "UtilTestSupport.h"
#include "app/util/sdkManager.h"
#include "app/util/util.h"
#include "support/native/FakeNativeBridge.h"

using engine::Platform;
using engine::json::Json;
using testing_support::FakeNativeBridge;
using testing_support::ScopedNativeBridge;

namespace {

// The tests compare these with whole log lines, so they must match the printed text to the
// character.
constexpr const char* kRegistered = "注册外部回调方法成功！";
constexpr const char* kNotRegistered = "注册外部回调方法失败！！！！！！";
constexpr const char* kNoFunction = "注册外部调用回调失败！";

// A bridge of the registry that keeps what the native side sent it.
struct RecordingBridge : sdkManager::Bridge {
    void callBack(const Json& record) override { records.push_back(record); }
    std::vector<Json> records;
};

class NativeTest : public ::testing::Test {
protected:
    // The bridge registry lives outside the fixture, so it is set up before each test and again
    // after it.
    void SetUp() override { sdkManager::setup(); }
    void TearDown() override { sdkManager::setup(); }

    // Makes a fake of the given platform current and returns it for scripting. A plain assignment
    // to scoped would build the new scope first and destroy the old one afterwards, so the old
    // scope's restoring step would come last and undo the switch.
    std::shared_ptr<FakeNativeBridge> phone(Platform platform) {
        auto bridge = std::make_shared<FakeNativeBridge>(platform);
        scoped.reset();  // puts the desktop back before the next one is made current
        scoped = std::make_unique<ScopedNativeBridge>(bridge);
        return bridge;
    }

    // Destroyed with the fixture, so the fake is still current while TearDown runs.
    std::unique_ptr<ScopedNativeBridge> scoped;
    // Captures from the fixture's construction on, so output of SetUp counts too: the first check
    // of the registration case holds only while sdkManager::setup prints nothing.
    util_test::LogCapture log;
};

TEST_F(NativeTest, ThePlatformComesFromTheNativeSide) {
    EXPECT_FALSE(util::isAndroid());
    EXPECT_FALSE(util::isIOS());
    phone(Platform::Android);
    EXPECT_TRUE(util::isAndroid());
    phone(Platform::IOS);
    EXPECT_TRUE(util::isIOS());
    EXPECT_FALSE(util::isAndroid());
}

TEST_F(NativeTest, ACommandReturnsTheAnswerAndLogsNoPlayerData) {
    engine::BridgeMessage message{"talkingdata", 1004, Json{{"playerName", "Alice"}, {"mail", "a@b.c"}}};
    EXPECT_FALSE(util::nativeBridge(message)) << "the desktop has no native side";
    auto android = phone(Platform::Android);
    android->answer(1004, "secret-answer");
    EXPECT_EQ(util::nativeBridge(message), "secret-answer");
    // The fake was made after the desktop attempt, so it has seen one message, not two.
    ASSERT_EQ(android->sent().size(), 1u);
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find("Alice"), std::string::npos) << line;
        EXPECT_EQ(line.find("a@b.c"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-answer"), std::string::npos) << line;
    }
}

TEST_F(NativeTest, RegistrationSaysWhetherTheNativeSideTookTheCallback) {
    util::registerBridgeCallBack();
    EXPECT_EQ(log.lines, std::vector<std::string>{kNotRegistered}) << "the desktop never takes it";

    // The log is compared as a whole list, so each round has to start from an empty one.
    log.lines.clear();
    auto ios = phone(Platform::IOS);
    util::registerBridgeCallBack();
    EXPECT_EQ(log.lines, std::vector<std::string>{kRegistered});
    EXPECT_TRUE(ios->hasCallback());

    log.lines.clear();
    phone(Platform::Android)->refuseRegistration();
    util::registerBridgeCallBack();
    EXPECT_EQ(log.lines, std::vector<std::string>{kNotRegistered});

    log.lines.clear();
    // An empty callback gets a message of its own and is not reported as a failed registration on
    // top.
    util::registerBridgeCallBack(engine::NativeBridge::Callback{});
    EXPECT_EQ(log.lines, std::vector<std::string>{kNoFunction});
}

TEST_F(NativeTest, NativeEventsReachTheBridgeTheirRecordNames) {
    auto android = phone(Platform::Android);
    auto ads = std::make_shared<RecordingBridge>();
    sdkManager::registerBridge("unityads", ads);
    sdkManager::init();
    sdkManager::init();  // once per process
    // Counts one particular line instead of comparing the whole log, so other output does not
    // matter here.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), kRegistered), 1);

    // Of the six deliveries only the first two arrive, one as text and one as a record. Text that
    // does not parse, a numeric id, an id with no bridge and a record without an id are all
    // dropped, which leaves 2.
    android->deliver(std::string(R"({"id": "unityads", "cmd": 2, "ready": true})"));
    android->deliver(Json{{"id", "unityads"}, {"cmd", 3}});
    android->deliver(std::string("not json"));
    android->deliver(Json{{"id", 7}});
    android->deliver(Json{{"id", "talkingdata"}});
    android->deliver(Json{{"cmd", 3}});
    ASSERT_EQ(ads->records.size(), 2u);
    EXPECT_EQ(ads->records[0]["ready"], true);
    EXPECT_EQ(ads->records[1]["cmd"], 3);
    EXPECT_EQ(sdkManager::getBridge("unityads"), ads.get());
    EXPECT_EQ(sdkManager::getBridge("talkingdata"), nullptr);
}

}  // namespace
