// The live bridges against a pretend native side: registered once per run, the
// advert's fetch, readiness and reward, the funnel's order and its wire forms,
// and callbacks routed by bridge id.

#include <gtest/gtest.h>

#include "BridgeStage.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Platform.h"
#include "app/init/Modules.h"
#include "app/init/PlatformServices.h"
#include "app/models/gameData/Boxes.h"
#include "app/net/sdks/SDKOrlen.h"
#include "app/net/sdks/SDKShare.h"
#include "app/net/sdks/SDKTalkingdata.h"
#include "app/net/sdks/SDKUnityAds.h"
#include "app/util/EventIds.h"
#include "engine/base/Log.h"
#include "support/native/FakeNativeBridge.h"

namespace {

using engine::json::Json;
using testing_support::FakeNativeBridge;

using BridgesTest = net_test::BridgeStage;

// startOn has already run init once, so the two calls here are repeats. The single 1002 message
// shows that they neither register nor fetch again.
TEST_F(BridgesTest, InitRegistersTheLiveBridgesOnceAndAsksForOneVideo) {
    startOn(engine::Platform::Android);
    sdkManager::init();
    sdkManager::init();
    EXPECT_NE(ctr::screens::ads(), nullptr);
    EXPECT_NE(ctr::screens::analytics(), nullptr);
    EXPECT_EQ(ctr::screens::social(), nullptr);
    EXPECT_TRUE(native->hasCallback());
    ASSERT_EQ(native->sent().size(), 1u);
    EXPECT_EQ(sent(0), (Json{{"id", "unityads"}, {"cmd", 1002}}));
}

TEST_F(BridgesTest, TheAdvertBecomesReadyPlaysAndRewardsOnlyAWatchedVideo) {
    startOn(engine::Platform::Android);
    startGame();
    int ready = 0, itemChanges = 0;
    // Both listeners capture locals by reference, so they have to be removed before the test
    // returns.
    auto onReady = event::addEvent(event::onADReady, [&](engine::EventCustom&) { ++ready; });
    auto onItems = event::addEvent(event::onItemChange, [&](engine::EventCustom&) { ++itemChanges; });
    auto* ads = ctr::screens::ads();
    ads->showAds();
    // The one message is still the fetch sent by init.
    EXPECT_EQ(native->sent().size(), 1u) << "nothing is shown before a video is ready";

    // The callback arrives as JSON text here and as a Json value further down; the bridge takes
    // both forms. A repeated 2004 raises the ready event again.
    for (int i = 0; i < 2; ++i) native->deliver(std::string(R"({"id":"unityads","cmd":2004})"));
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(ads->getAdsStatus());
    ads->showAds();
    ASSERT_EQ(native->sent().size(), 2u);
    EXPECT_EQ(sent(1), (Json{{"id", "unityads"}, {"cmd", 1001}}));

    // A reward needs the number 2002 together with the exact text yes. Capitals, a boolean, no
    // param, or the command as text give nothing. The last row repeats the one before it to show
    // that a second full view is rewarded again.
    const std::pair<Json, int> closings[] = {
        {Json{{"id", "unityads"}, {"cmd", 2001}}, 0},
        {Json{{"id", "unityads"}, {"cmd", 2002}, {"param", "YES"}}, 0},
        {Json{{"id", "unityads"}, {"cmd", 2002}, {"param", true}}, 0},
        {Json{{"id", "unityads"}, {"cmd", 2002}}, 0},
        {Json{{"id", "unityads"}, {"cmd", "2002"}, {"param", "yes"}}, 0},
        {Json{{"id", "unityads"}, {"cmd", 2002}, {"param", "yes"}}, 1},
        {Json{{"id", "unityads"}, {"cmd", 2002}, {"param", "yes"}}, 1},
    };
    for (const auto& [callback, rewards] : closings) {
        // Counting from the value before each delivery keeps an earlier row's reward out of this
        // one's result.
        const int before = itemChanges;
        native->deliver(callback);
        EXPECT_EQ(itemChanges - before, rewards) << callback.dump();
    }
    EXPECT_TRUE(ads->getAdsStatus()) << "a view leaves the flag as it was";
    native->deliver(Json{{"id", "unityads"}, {"cmd", 2005}});
    EXPECT_FALSE(ads->getAdsStatus());
    event::remove(onReady);
    event::remove(onItems);
}

TEST_F(BridgesTest, CallbacksGoOnlyToTheBridgeTheirIdNames) {
    startOn(engine::Platform::IOS);
    auto* ads = ctr::screens::ads();
    // In turn: an array around a valid message, text that is not JSON, an id that is a number, and
    // two ids belonging to others. None may throw or touch the advert's flag.
    const engine::NativePayload ignored[] = {
        std::string(R"([{"id":"unityads","cmd":2004}])"),
        std::string("not json"),
        Json{{"id", 7}, {"cmd", 2004}},
        Json{{"id", "facebook"}, {"cmd", 2004}},
        Json{{"id", "talkingdata"}, {"cmd", 2004}},
    };
    for (const auto& payload : ignored) native->deliver(payload);
    EXPECT_FALSE(ads->getAdsStatus());
    // The same command under the right id does set the flag, so the refusals above came from the
    // shape or the id and not from the command.
    native->deliver(Json{{"id", "unityads"}, {"cmd", 2004}});
    EXPECT_TRUE(ads->getAdsStatus());
}

TEST_F(BridgesTest, TheFunnelSendsStepsInOrderInEachPlatformsWireForm) {
    for (auto platform : {engine::Platform::Android, engine::Platform::IOS}) {
        SCOPED_TRACE(std::string(engine::platformName(platform)));
        startOn(platform);
        // With no name set, the first step must go out without a playerName field; the second,
        // sent once Ann is set, must carry it.
        mdl::current().playerName.reset();
        auto* analytics = ctr::screens::analytics();
        analytics->setEvent("Tutorail_101");  // before any reset the funnel is closed
        analytics->resetEvent();
        analytics->setEvent("Tutorail_101");
        mdl::current().playerName = "Ann";
        analytics->setEvent("Tutorail_101");  // sent once
        analytics->setEvent("Tutorail_103");  // before its turn: dropped
        analytics->setEvent("Tutorail_102");
        analytics->setEvent("Login_New");  // no step
        // The reset moves the funnel's next expected step to 120, so the steps between 102 and 120
        // are not needed.
        analytics->resetEvent(120);
        analytics->setEvent("Tutorail_120");
        // The fetch from init at index 0, then steps 101, 102 and 120. The early, repeated,
        // out-of-turn and unknown events leave no message.
        ASSERT_EQ(native->sent().size(), 4u);
        EXPECT_EQ(sent(1),
                  (Json{{"id", "talkingdata"}, {"cmd", 1004}, {"param", {{"eventId", "Tutorail_101"}}}}));
        EXPECT_EQ(sent(2), (Json{{"id", "talkingdata"},
                                 {"cmd", 1004},
                                 {"param", {{"eventId", "Tutorail_102"}, {"playerName", "Ann"}}}}));
        EXPECT_EQ(sent(3).at("param").at("eventId"), "Tutorail_120");
        // sent() evens out the two wire forms, so the raw payload is read here: on iOS a Json
        // value whose param is text, on Android one JSON text with param as a nested object.
        if (platform == engine::Platform::IOS) {
            EXPECT_TRUE(std::get<Json>(native->sent()[1]).at("param").is_string())
                << "iOS takes param as JSON text";
        } else {
            EXPECT_TRUE(Json::parse(std::get<std::string>(native->sent()[1])).at("param").is_object());
        }
        EXPECT_EQ(mdl::current().statistics.back(), "Tutorail_120");
        scoped.reset();
    }
}

TEST_F(BridgesTest, BridgesLogOnlyTheirIdAndCommand) {
    std::vector<std::string> lines;
    engine::log::setLevel(engine::log::Level::Debug);
    // Set before startOn so that lines logged during start-up are caught too. The sink writes into
    // the local vector and is therefore taken out again before the test ends.
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    startOn(engine::Platform::Android);
    native->answer(1001, "device-secret-42");
    ctr::screens::analytics()->setAccount("Zed_the_player");
    ctr::screens::analytics()->setSpecialEvent("Select_Hero");
    engine::log::setSink({});
    engine::log::setLevel(engine::log::Level::Info);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("Zed_the_player"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-secret-42"), std::string::npos) << line;
    }
}

}  // namespace

namespace {

TEST_F(BridgesTest, TheRatingPromptComesAtThe31stHomeEntryOnIosOnlyUntilRated) {
    for (auto platform : {engine::Platform::IOS, engine::Platform::Android}) {
        SCOPED_TRACE(std::string(engine::platformName(platform)));
        startOn(platform);
        startGame();
        const std::size_t before = native->sent().size();
        // Counts the 1003 messages sent since before, leaving out what start-up sent; each
        // comparison adds 0 or 1.
        auto rated = [&] {
            std::size_t prompts = 0;
            for (std::size_t i = before; i < native->sent().size(); ++i) prompts += sent(i).at("cmd") == 1003;
            return prompts;
        };
        for (int i = 0; i < 30; ++i) ctr::player::checkEvaluate();
        EXPECT_EQ(rated(), 0u);
        ctr::player::checkEvaluate();
        const bool ios = platform == engine::Platform::IOS;
        EXPECT_EQ(rated(), ios ? 1u : 0u);
        // The count goes back to -1 on both platforms, though only iOS sends a prompt. Another 31
        // calls therefore bring exactly one more, making two.
        EXPECT_EQ(mdl::current().checkTimes, -1);
        for (int i = 0; i < 31; ++i) ctr::player::checkEvaluate();
        EXPECT_EQ(rated(), ios ? 2u : 0u);
        if (ios) {
            // The newest message is the second prompt, so the last message can be read without
            // searching for it.
            const Json alert = sent(native->sent().size() - 1).at("param");
            EXPECT_EQ(alert.at("actions").size(), 3u);
            EXPECT_EQ(alert.at("actions")[0].at("result").at("appleID"), sdks::SDKOrlen::kAppleId);
        }
        scoped.reset();
    }
    // The player chose to rate: remembered at once, and nothing counts any more.
    startOn(engine::Platform::IOS);
    startGame();
    native->deliver(Json{{"id", "orlen"}, {"cmd", 2005}});
    EXPECT_EQ(mdr::data().evaluate.isEvaluate, true);
    // The stored text is read straight after the callback, so the answer must be saved by the
    // callback itself and not at some later point.
    EXPECT_NE(store.get(mdr::kStorageKey).find("isEvaluate"), std::string::npos);
    // Forty calls run past the 31-call cycle, so a count still running would have moved on from
    // -1.
    for (int i = 0; i < 40; ++i) ctr::player::checkEvaluate();
    EXPECT_EQ(mdl::current().checkTimes, -1);
}

TEST_F(BridgesTest, TheConnectionCheckAndTheShareShare1005AndDifferByParam) {
    // Online means the text true, either bare or as the isInternetConnected field. A boolean true
    // in that field counts as offline, and so does no answer at all.
    const std::pair<std::optional<std::string>, bool> answers[] = {
        {"true", true},
        {R"({"isInternetConnected":"true"})", true},
        {"false", false},
        {R"({"isInternetConnected":"false"})", false},
        {R"({"isInternetConnected":true})", false},
        {std::nullopt, false},
    };
    for (const auto& [answer, online] : answers) {
        // A new native side for each row, so an answer set for one row cannot carry over to the
        // next.
        startOn(engine::Platform::IOS);
        if (answer) native->answer(1005, *answer);
        auto* orlen = dynamic_cast<sdks::SDKOrlen*>(ctr::screens::helper());
        ASSERT_NE(orlen, nullptr);
        EXPECT_EQ(orlen->checkNetWork(), online) << answer.value_or("no answer");
        // The param is all that separates the two uses of 1005: the check must leave it out, and
        // the share below must send tips.
        EXPECT_FALSE(sent(native->sent().size() - 1).contains("param")) << "the check carries no param";
        orlen->share();
        EXPECT_EQ(sent(native->sent().size() - 1),
                  (Json{{"id", "orlen"}, {"cmd", 1005}, {"param", {{"tips", "share"}}}}));
        scoped.reset();
    }
}

TEST(PageCallTest, OnlyClosingAndDigitStoreLinksAreFollowed) {
    using sdks::PageCall;
    // The scheme is not compared, and text after a second :// is ignored, so the third row still
    // yields 42. The argument must be digits from bracket to bracket: empty, 12a and a second call
    // after the first are refused, as are a trailing blank, a missing scheme and other function
    // names.
    const std::pair<std::string, std::optional<PageCall>> cases[] = {
        {"quarn://close()", PageCall{true, std::nullopt}},
        {"quarn://go2AppStore(1000000001)", PageCall{true, "1000000001"}},
        {"anything://go2AppStore(42)://later", PageCall{true, "42"}},
        {"quarn://go2AppStore()", std::nullopt},
        {"quarn://go2AppStore(12a)", std::nullopt},
        {"quarn://go2AppStore(1);evil(2)", std::nullopt},
        {"quarn://go2AppStore(../x)", std::nullopt},
        {"quarn://close() ", std::nullopt},
        {"close()", std::nullopt},
        {"quarn://open(https://x)", std::nullopt},
    };
    for (const auto& [content, expected] : cases) EXPECT_EQ(sdks::readPageCall(content), expected) << content;
}

}  // namespace

namespace {

TEST_F(BridgesTest, TheOfferedShareBridgeSharesAndItsSuccessReachesTheDeathScreen) {
    for (auto platform : {engine::Platform::Android, engine::Platform::IOS}) {
        SCOPED_TRACE(std::string(engine::platformName(platform)));
        startOn(platform);
        sdkManager::registerBridge(sdks::SDKShare::kId, std::make_shared<sdks::SDKShare>());
        // Taken after the registration, so the messages counted below come from the share calls
        // alone.
        const std::size_t before = native->sent().size();
        ctr::player::shareCheck();
        ctr::player::shareCheck();
        const bool android = platform == engine::Platform::Android;
        ASSERT_EQ(native->sent().size(), before + (android ? 1 : 0))
            << "pictures are asked for once, on Android";
        if (android) {
            EXPECT_EQ(sent(before), (Json{{"id", "share"},
                                          {"cmd", 1002},
                                          {"param", {{"imagePath", "res/share%d.jpg"}, {"imageCount", 5}}}}));
        }
        // Unlike the request for pictures, the share itself is sent on both platforms.
        ctr::player::share();
        const Json shared = sent(native->sent().size() - 1);
        EXPECT_EQ(shared.at("cmd"), 1001);
        EXPECT_EQ(shared.at("param").at("title"), "Vennokai");
        int rewards = 0;
        auto onShared = event::addEvent(event::onDeathShareSuccess, [&](engine::EventCustom&) { ++rewards; });
        native->deliver(Json{{"id", "share"}, {"cmd", 2001}});
        native->deliver(Json{{"id", "share"}, {"cmd", 2002}});
        // Only one of the two callbacks may raise the event, so a closing of the other kind brings
        // no reward.
        EXPECT_EQ(rewards, 1);
        // The counter lives for one pass of the loop, so its listener must go before the next
        // platform starts.
        event::remove(onShared);
        scoped.reset();
    }
}

}  // namespace
