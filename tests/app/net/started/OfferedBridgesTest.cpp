// The bridges a build may add to the live ones: each class found by its name,
// the attribution service's once-per-device events, the business-intelligence
// login on the cover's New Game, the social share behind the busy overlay, and
// the more-games page.

#include <gtest/gtest.h>

#include "BridgeStage.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/sdks/Bridges.h"
#include "app/net/sdks/SDKAppsflyer.h"
#include "app/net/sdks/SDKBI.h"
#include "app/net/sdks/SDKFacebook.h"
#include "app/net/sdks/SDKOrlen.h"
#include "app/scenes/CoverScene.h"
#include "app/util/EventIds.h"
#include "engine/ui/WebView.h"

namespace {

using engine::json::Json;
using OfferedBridgesTest = net_test::BridgeStage;

TEST_F(OfferedBridgesTest, EveryBridgeClassRegistersUnderItsIdAndOnlyTheLiveOnesAtStart) {
    startOn(engine::Platform::Android);
    for (const char* id : {"appsflyer", "quarnexbi", "facebook", "share", "pelmora"}) {
        EXPECT_EQ(sdkManager::getBridge(id), nullptr) << id << " is not live in this build";
    }
    const std::pair<const char*, const char*> classes[] = {
        {"SDKUnityAds", "unityads"}, {"SDKTalkingdata", "talkingdata"},
        {"SDKOrlen", "orlen"},       {"SDKAppsflyer", "appsflyer"},
        {"SDKBI", "quarnexbi"},      {"SDKFacebook", "facebook"},
        {"SDKShare", "share"},       {"SDKPelmora", "pelmora"},
    };
    for (const auto& [name, id] : classes) {
        sdkManager::setup();
        EXPECT_TRUE(sdks::registerSDK(name)) << name;
        EXPECT_NE(sdkManager::getBridge(id), nullptr) << name;
    }
    // The name must match a listed class exactly: the base class is not on offer, and "sdkorlen"
    // fails on its case alone.
    EXPECT_FALSE(sdks::registerSDK("SdkBase"));
    EXPECT_FALSE(sdks::registerSDK("sdkorlen"));
    ASSERT_TRUE(mdr::data().pelmora) << "the portal's record exists whether or not its bridge is live";
}

TEST_F(OfferedBridgesTest, AttributionEventsGoOutOncePerDeviceWhileTheFunnelMovesOn) {
    startOn(engine::Platform::Android);
    startGame();
    auto flyer = std::make_shared<sdks::SDKAppsflyer>();
    sdkManager::registerBridge(sdks::SDKAppsflyer::kId, flyer);
    const std::size_t before = native->sent().size();
    // Reads everything since the start of the test on each call, so the lists grow from one check
    // to the next. Other appsflyer commands are passed over, but a message from another bridge
    // fails the check.
    auto eventsSent = [&] {
        std::vector<std::string> ids;
        for (const Json& m : sentFrom(before)) {
            EXPECT_EQ(m.at("id"), "appsflyer");
            if (m.at("cmd") == 1004) ids.push_back(m.at("param").at("eventId"));
        }
        return ids;
    };
    flyer->setEvent("Tutorail_101");
    EXPECT_TRUE(eventsSent().empty()) << "this funnel starts at its second step";
    // Replaces the device's record as if an earlier run had already sent step 102.
    mdr::data().statistics = std::set<std::string, std::less<>>{"Tutorail_102"};
    flyer->setEvent("Tutorail_102");
    EXPECT_TRUE(eventsSent().empty()) << "sent from this device before";
    // The step is skipped but the index still advances. If it stayed at 102, a device that had
    // once sent that step could never report 103 or anything after it.
    EXPECT_EQ(flyer->eventIndex(), 103);
    flyer->setEvent("Tutorail_103");
    // Counted after step 103, so the single extra write belongs to the first Select_Hero. The
    // second call finds the id in the record and neither sends nor saves.
    const int writes = store.writes("ROM_DATA");
    flyer->setSpecialEvent("Select_Hero");
    flyer->setSpecialEvent("Select_Hero");
    EXPECT_EQ(eventsSent(), (std::vector<std::string>{"Tutorail_103", "Select_Hero"}));
    EXPECT_EQ(store.writes("ROM_DATA"), writes + 1);
    EXPECT_NE(store.get("ROM_DATA").find("Select_Hero"), std::string::npos);

    // Without a phone nothing is sent, but the id counts as sent from this installation.
    scoped.reset();
    flyer->setSpecialEvent("First_Entry");
    EXPECT_TRUE(mdr::data().statistics->contains("First_Entry"));
    EXPECT_NE(store.get("ROM_DATA").find("First_Entry"), std::string::npos);
}

TEST_F(OfferedBridgesTest, NewGameReportsTheLoginAndTheFirstOneTheInstallation) {
    // Leaves a saved game behind and then builds the game anew, so that New Game on the cover has
    // something to ask about.
    startGame();
    ctr::init::saveGame();
    ctr::init::exit();
    makeGame();
    auto cover = app->enterScene("CoverScene");
    startOn(engine::Platform::Android);
    // Registered when the cover is already on screen, so the button has to look the bridge up at
    // the tap and not when the scene is built.
    sdkManager::registerBridge(sdks::SDKBI::kId, std::make_shared<sdks::SDKBI>());
    const std::size_t before = native->sent().size();
    const int writes = store.writes("ROM_DATA");
    tap(*cover->ui("btnNewGame"));
    auto* confirm = dialog<mvc::View>(ctr::screens::kContinueDialog);
    ASSERT_NE(confirm, nullptr) << "the saved game is asked about first";
    // The clock runs past the dialog's fade before its button is tapped, and again before the test
    // checks that it is gone.
    advance(flow_test::kFade);
    tap(*confirm->ui("btnCancel"));
    advance(flow_test::kFade);
    ASSERT_EQ(dialog<mvc::View>(ctr::screens::kContinueDialog), nullptr);
    tap(*cover->ui("btnNewGame"));
    // Two taps make three messages: the first reports the installation (1001) and then the login
    // (1002), the second the login only. The reports go out at the tap itself, even though the
    // first tap's question is then cancelled.
    std::vector<Json> expected{Json{{"id", "quarnexbi"}, {"cmd", 1001}},
                               Json{{"id", "quarnexbi"}, {"cmd", 1002}},
                               Json{{"id", "quarnexbi"}, {"cmd", 1002}}};
    EXPECT_EQ(sentFrom(before), expected);
    // Only the first tap writes, because the installation is marked as reported once; a login by
    // itself saves nothing.
    EXPECT_EQ(store.writes("ROM_DATA"), writes + 1);
    EXPECT_TRUE(mdl::isHasSaveData()) << "nothing more happened on the taps";
}

TEST_F(OfferedBridgesTest, TheSocialShareWaitsBehindTheOverlayAndGrantsNothing) {
    makeGame();
    app->enterScene("CoverScene");
    startOn(engine::Platform::Android);
    auto social = std::make_shared<sdks::SDKFacebook>();
    sdkManager::registerBridge(sdks::SDKFacebook::kId, social);
    int rewards = 0;
    auto onShared = event::addEvent(event::onDeathShareSuccess, [&](engine::EventCustom&) { ++rewards; });
    // Both answers are tried because each must close the overlay and neither may fire the reward
    // event. The message count is taken anew in each round.
    for (int64_t answer : {2003, 2004}) {
        const std::size_t before = native->sent().size();
        ctr::player::share();
        EXPECT_NE(dialog<mvc::View>(ctr::screens::kChargeDialog), nullptr);
        EXPECT_TRUE(sentFrom(before).empty());
        // The overlay opens at once, but the share is sent only when the delay has run out; the
        // extra 0.1 carries the clock past that point.
        advance(sdks::SDKFacebook::kShareDelay + 0.1);
        const auto shared = sentFrom(before);
        ASSERT_EQ(shared.size(), 1u);
        EXPECT_EQ(shared[0].at("cmd"), 1002);
        EXPECT_EQ(shared[0].at("param").at("contentUrl"), sdkcfg::kStorePage);
        native->deliver(Json{{"id", "facebook"}, {"cmd", answer}});
        EXPECT_EQ(dialog<mvc::View>(ctr::screens::kChargeDialog), nullptr) << answer;
    }
    EXPECT_EQ(rewards, 0);
    event::remove(onShared);
    // Pictures once, and the login button's command, on Android only.
    const std::size_t before = native->sent().size();
    // shareCheck and checkImage both ask for the pictures, yet a single 1003 goes out, so the
    // second request is dropped. The path is sent as an unfilled pattern, with its %d and %s still
    // in it.
    ctr::player::shareCheck();
    social->checkImage();
    social->login();
    EXPECT_EQ(sentFrom(before),
              (std::vector<Json>{
                  Json{{"id", "facebook"}, {"cmd", 1003}, {"param", {{"imagePath", "res/share%d.%s"}}}},
                  Json{{"id", "facebook"}, {"cmd", 1001}}}));
    // startOn brings a new native side whose list of sent messages starts over, so the total can
    // be compared directly. The bridge is new as well, so hasImage cannot be left over from the
    // Android half.
    startOn(engine::Platform::IOS);
    sdks::SDKFacebook onIos;
    onIos.login();
    onIos.checkImage();
    EXPECT_TRUE(native->sent().size() == 1u) << "only the video fetch of the start";
    EXPECT_FALSE(onIos.hasImage());
}

TEST_F(OfferedBridgesTest, TheMoreGamesPageOpensOnlyOnlineAndOverHttps) {
    makeGame();
    auto cover = app->enterScene("CoverScene");
    auto* layer = cover->ui("lyMoreGame");
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* url;
        const char* answer;  // to the connection check; null: none
        bool opens;
    };
    // The page opens only if the check answers "true" and the address is https. A missing answer
    // counts as offline, and the last two rows are refused although the connection is there.
    const Case cases[] = {{"https://games.example.com/more", "true", true},
                          {"https://games.example.com/more", "false", false},
                          {"https://games.example.com/more", nullptr, false},
                          {"http://games.example.com/more", "true", false},
                          {"javascript:alert(1)", "true", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " " + (c.answer ? c.answer : "no answer"));
        startOn(engine::Platform::IOS);
        if (c.answer) native->answer(1005, c.answer);
        // A plain node stands in the layer beforehand. Both outcomes leave exactly one child: a
        // refusal keeps that node, while success replaces it with the page and does not stack the
        // page on top.
        layer->removeAllChildren();
        layer->addChild(engine::Node::create());
        sdks::SDKOrlen helper(c.url);
        EXPECT_EQ(helper.doMoreGame(layer), c.opens);
        ASSERT_EQ(layer->children().size(), 1u);
        auto* page = dynamic_cast<engine::ui::WebView*>(layer->children()[0].get());
        EXPECT_EQ(page != nullptr, c.opens);
        if (page) {
            EXPECT_EQ(page->url(), c.url);
            // Links with this scheme are the page's way to call the game; onMoreGameJsCallBack
            // below takes such links.
            EXPECT_EQ(page->scriptCallbackScheme(), "quarn");
        }
    }
    // A store link of the page goes to the native side as digits only.
    const std::size_t before = native->sent().size();
    // "42" passes and is sent as text. "4x2" is refused whole and not trimmed to its digits, so
    // the list below holds one message only.
    EXPECT_TRUE(sdks::SDKOrlen::onMoreGameJsCallBack("quarn://go2AppStore(42)"));
    EXPECT_FALSE(sdks::SDKOrlen::onMoreGameJsCallBack("quarn://go2AppStore(4x2)"));
    EXPECT_EQ(sentFrom(before),
              (std::vector<Json>{Json{{"id", "orlen"}, {"cmd", 1006}, {"param", {{"appleID", "42"}}}}}));

    // The cover's button (hidden in this build): offline it says so; online it remembers the press.
    startOn(engine::Platform::IOS);
    auto* button = cover->ui<engine::ui::Widget>("btnMoreGame");
    button->setVisible(true);
    button->setTouchEnabled(true);
    // With no answer set for the connection check, this tap counts as offline and must not record
    // the press.
    tap(*button);
    EXPECT_NE(mdr::data().isClickMoreGame, true);
    // Now the check succeeds, so the same tap records the press, saves it and takes the red point
    // off the button.
    native->answer(1005, "true");
    tap(*button);
    EXPECT_EQ(mdr::data().isClickMoreGame, true);
    EXPECT_NE(store.get("ROM_DATA").find("isClickMoreGame"), std::string::npos);
    EXPECT_FALSE(cover->ui("spRedPoint")->isVisible());
}

}  // namespace
