// The older single-module bridge table: the same messages and numbers as the
// bridge classes, its own funnel order, the advert's readiness and reward, the
// share's defaults and the business-intelligence service's flat messages.

#include <gtest/gtest.h>

#include "BridgeStage.h"
#include "app/models/gameData/Current.h"
#include "app/net/sdks/SdkSettings.h"
#include "app/net/sdks/sdk.h"
#include "app/util/EventIds.h"

namespace {

using engine::json::Json;
using FirstGenerationSdkTest = net_test::BridgeStage;

TEST_F(FirstGenerationSdkTest, TheFunnelGoesOutInStepOrderOnly) {
    startOn(engine::Platform::Android);
    startGame();
    sdk::setup();
    auto& analytics = sdk::state().talkingdata;
    // Taken after startGame and setup, so whatever those two sent is not counted below.
    const std::size_t before = native->sent().size();
    // Only the step the funnel waits for goes out. It waits for 1, so the leading 2 is dropped; 1
    // and the next 2 are sent; the repeated 2 and the 4 are dropped because it now waits for 3,
    // which is what eventIndex holds below.
    for (int number : {2, 1, 2, 2, 4}) analytics.setEvent(*sdk::event(number));
    // An id that carries no step number is not sent either, and it leaves the index where it was.
    analytics.setEvent("step_without_number");
    std::vector<std::string> ids;
    for (const Json& m : sentFrom(before)) ids.push_back(m.at("param").at("eventId"));
    EXPECT_EQ(ids, (std::vector<std::string>{"step1_start_Game", "step2_input_playerName_Finished"}));
    EXPECT_EQ(analytics.eventIndex, 3);
    EXPECT_EQ(mdl::current().statistics.back(), "step2_input_playerName_Finished");
}

TEST_F(FirstGenerationSdkTest, TheAdvertPlaysOnlyWhenReadyAndRewardsOnlyAWatchedVideo) {
    startOn(engine::Platform::Android);
    startGame();
    sdk::setup();
    auto& ads = sdk::state().unityads;
    const std::size_t before = native->sent().size();
    ads.showAds();
    EXPECT_TRUE(sentFrom(before).empty());
    int rewards = 0;
    // The listener holds rewards by reference, so it has to be removed before the test ends.
    auto onItems = event::addEvent(event::onItemChange, [&](engine::EventCustom&) { ++rewards; });
    sdk::callBack(std::string(R"({"id":"unityads","cmd":2004})"));
    ads.showAds();
    // The count starts before the first showAds, so this single message also proves that the call
    // made before command 2004 sent nothing, then or later.
    EXPECT_EQ(sentFrom(before), (std::vector<Json>{Json{{"id", "unityads"}, {"cmd", 1001}}}));
    // The reward needs both the right bridge and the word "yes": "no" gives nothing, and the same
    // command under the id talkingdata does not add a second one.
    sdk::callBack(Json{{"id", "unityads"}, {"cmd", 2002}, {"param", "no"}});
    EXPECT_EQ(rewards, 0);
    sdk::callBack(Json{{"id", "unityads"}, {"cmd", 2002}, {"param", "yes"}});
    sdk::callBack(Json{{"id", "talkingdata"}, {"cmd", 2002}, {"param", "yes"}});
    EXPECT_EQ(rewards, 1);
    sdk::callBack(Json{{"id", "unityads"}, {"cmd", 2005}});
    EXPECT_FALSE(ads.getAdsStatus());
    event::remove(onItems);
}

TEST_F(FirstGenerationSdkTest, ShareDefaultsAndTheFlatBusinessIntelligenceMessages) {
    for (auto platform : {engine::Platform::Android, engine::Platform::IOS}) {
        SCOPED_TRACE(std::string(engine::platformName(platform)));
        startOn(platform);
        sdk::setup();
        const std::size_t before = native->sent().size();
        auto& table = sdk::state();
        table.share.oneKeyShare();  // before checkImage: the link is there already
        EXPECT_EQ(sentFrom(before).at(0).at("param").at("url"), sdkcfg::kMakerSite);
        // A fresh Share drops what the first oneKeyShare may have set, so the message checked
        // below is built from the defaults.
        table.share = sdk::Share{};
        const std::size_t shared = native->sent().size();
        table.share.checkImage();
        table.share.oneKeyShare();
        table.bi.registerRole("Ann");
        table.bi.login("Ann");
        const auto sent = sentFrom(shared);
        const bool android = platform == engine::Platform::Android;
        // On Android each of the four calls sends one message, in call order; on iOS only the
        // share does. That is why the share sits at index 1 or 0, and why the role messages at 2
        // and 3 are read on Android alone.
        ASSERT_EQ(sent.size(), android ? 4u : 1u);
        const Json& share = sent[android ? 1 : 0];
        EXPECT_EQ(share.at("param"), (Json{{"title", "Vennokai"},
                                           {"text", "\u6b22\u8fce\u6765\u5230Vennokai\uff01"},
                                           {"url", sdkcfg::kMakerSite},
                                           {"imagePath", ""}}));
        if (android) {
            const Json& registered = sent[2];
            EXPECT_FALSE(registered.contains("param"));
            EXPECT_EQ(registered.at("id"), "bi");
            EXPECT_EQ(registered.at("cmd"), 1001);
            EXPECT_EQ(registered.at("platformId"), "Ann");
            EXPECT_EQ(registered.at("roleName"), "Ann");
            // The login repeats the role id made at registration, and getRoleId returns the same
            // number.
            EXPECT_EQ(sent[3].at("roleId"), registered.at("roleId"));
            EXPECT_EQ(table.bi.getRoleId(), registered.at("roleId").get<int64_t>());
        }
    }
}

}  // namespace
