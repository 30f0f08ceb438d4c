// The account portal client against a loopback portal on the cover: the sign-in
// chain and its queries, the installation reported once, new and returning
// accounts, replies that end a sign-in, late replies, and what never reaches the log.

#include <gtest/gtest.h>

#include <map>

#include "BridgeStage.h"
#include "CustomNodes/RichTextMarkup.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/net/NetFixture.h"
#include "app/net/sdks/SDKFacebook.h"
#include "app/net/sdks/SDKPelmora.h"
#include "app/scenes/CoverScene.h"
#include "app/util/EventIds.h"
#include "app/util/PlainMarkup.h"
#include "engine/base/Log.h"
#include "support/game/ToastStage.h"

namespace {

using engine::json::Json;
using testing_support::FakeReply;
using Query = std::map<std::string, std::string>;

// Every portal call goes to this one path and is told apart by its "method" pair. The tests add
// the "?" to the address themselves, and the client appends its pairs after it.
constexpr const char* kPath = "/platform/php/";

// Turns each %XX into its byte: in "12%2F34" the "2F" becomes '/', and the index jumps over both
// digits. A '+' stays a '+', so a client that wrote spaces that way would fail the comparisons.
std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the '%'. In "a%20" the escape at index 1 ends at 3, inside
        // the length of 4, and is decoded; a cut-off "%2" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query's pairs in order; a raw '&', '=', space or quote inside a value would show as a broken pair.
std::vector<std::pair<std::string, std::string>> pairs(const std::string& raw) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    // With <= an empty query still gives one empty pair, and so does a trailing '&'. The list is
    // therefore never empty, which lets queries() call front() without a check. The loop ends
    // because the last pair sets start to size + 1.
    while (start <= raw.size()) {
        std::size_t end = raw.find('&', start);
        if (end == std::string::npos) end = raw.size();
        const std::string pair = raw.substr(start, end - start);
        // The split comes before the decoding, so an encoded '&' or '=' stays inside its value.
        // Decoding first would cut a password such as pa ss&"word= into pieces.
        const std::size_t eq = pair.find('=');
        out.emplace_back(percentDecode(pair.substr(0, eq)), eq == std::string::npos
                                                                ? std::string("<no value>")
                                                                : percentDecode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return out;
}

// One reply that lets every step of a sign-in go on.
Json signedIn(const std::string& userId = "u-1") {
    // The fake server gives the same reply to each request, so one body carries what all the steps
    // need: the credential for startSession and the session for the calls after it.
    return Json{{"success", true},
                {"user_credential", {{"user_id", userId}, {"passcode", "PC-secret-5"}}},
                {"session", {{"session_id", 9001}}},
                {"game_server", {{"game_server_id", 65}}}};
}

// Takes the body as raw text, for replies that are not valid JSON or not an object.
FakeReply answer(int status, std::string body) {
    FakeReply out;
    out.status = status;
    out.body = std::move(body);
    return out;
}

FakeReply reply(const Json& body, int status = 200) {
    return answer(status, engine::json::dump(body));
}

// Puts a portal client and its loopback server on the cover. Toasts are recorded instead of drawn,
// and the helpers read the server's requests back as decoded queries.
class PortalClientTest : public net_test::BridgeStage {
protected:
    void SetUp() override {
        BridgeStage::SetUp();
        // The recorder takes the place of the toast screen while the game is being made, so it is
        // there before anything can show a message.
        makeGame([](mvc::ViewRegistry& screens) {
            screens.add<game_support::RecordedToast>("test.Common.Message");
        });
        // The record is static and outlives each test, so toasts of an earlier test are cleared
        // here.
        game_support::RecordedToast::shown().clear();
        cover = std::dynamic_pointer_cast<scenes::CoverScene>(app->enterScene("CoverScene"));
        ASSERT_TRUE(cover);
        portal = usePortal(server.url(std::string(kPath) + "?"));
    }

    // A portal client at that endpoint, registered, with a short time-out.
    std::shared_ptr<sdks::SDKPelmora> usePortal(
        const std::string& host, std::chrono::milliseconds timeout = std::chrono::milliseconds(500)) {
        // Goes past any proxy set on the machine, since the server is on loopback. The short
        // time-out lets the hung-server case end quickly. A test that makes another client must
        // store it in portal, because settle() watches that member only.
        engine::HttpOptions options;
        options.noProxy = "*";
        options.totalTimeout = timeout;
        auto made = std::make_shared<sdks::SDKPelmora>(sdkcfg::Portal{host, 17, 65}, options);
        sdkManager::registerBridge(sdks::SDKPelmora::kId, made);
        return made;
    }

    // Runs until nothing is out, and lets the toasts show.
    void settle() {
        // Two clocks are at work: runUntil waits for the real sockets, then advance moves the
        // game's virtual time so the toasts appear. A failed ASSERT leaves only this helper, and
        // the calling test runs on.
        ASSERT_TRUE(net_test::runUntil([this] { return portal->pending() == 0; }));
        advance(2);
    }

    // The decoded queries the portal got, in order.
    std::vector<Query> queries() const {
        // The order of the pairs is checked on the list, because the map that is returned sorts
        // them by name and keeps just the first of two equal names. Tests that count pairs call
        // pairs() on the raw query for the same reason.
        std::vector<Query> out;
        for (const auto& request : server.requests()) {
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.path, kPath);
            auto list = pairs(request.query);
            EXPECT_EQ(list.front().first, "method") << request.query;
            out.emplace_back(list.begin(), list.end());
        }
        return out;
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const Query& q : queries()) out.push_back(q.at("method"));
        return out;
    }
    // Returns the live record and not a copy, so clearing it empties what this shows.
    static const std::vector<std::string>& toasts() { return game_support::RecordedToast::shown(); }
    static bool overlayOpen() { return dialog<mvc::View>(ctr::screens::kChargeDialog) != nullptr; }

    testing_support::FakeHttpServer server;
    std::shared_ptr<scenes::CoverScene> cover;
    std::shared_ptr<sdks::SDKPelmora> portal;
};

TEST_F(PortalClientTest, TheFirstSignInReportsTheInstallationAndLaterOnesSkipIt) {
    server.script(kPath, reply(signedIn()));
    int logins = 0;
    auto onLogin = event::addEvent(event::onLoginSuccess, [&](engine::EventCustom&) { ++logins; });
    // The device fields arrive before the sign-in and are used by its second step. The number in
    // "mac" is there to show that a field which is not text is dropped.
    portal->callBack(Json{{"id", "pelmora"},
                          {"cmd", 2001},
                          {"param", {{"udid", "UD ID 7"}, {"device_ver", "OS 14"}, {"mac", 3}}}});
    // The quotes, spaces, '&' and '=' would break the JSON or split the query if either layer of
    // encoding were left out.
    portal->registerAccount("Ann \"the\" & co", "ann@home.wild", "pa ss&\"word=");
    EXPECT_TRUE(overlayOpen());
    settle();
    EXPECT_FALSE(overlayOpen());
    ASSERT_EQ(methods(),
              (std::vector<std::string>{"registerMobileUser", "startSession", "gameInstalled", "startGame"}));
    const auto q = queries();
    EXPECT_EQ(pairs(server.requests()[0].query).size(), 3u) << "method, friend and url, nothing split";
    EXPECT_EQ(Json::parse(q[0].at("friend")), (Json{{"gameID", 17},
                                                    {"name", "Ann \"the\" & co"},
                                                    {"email", "ann@home.wild"},
                                                    {"password", "pa ss&\"word="},
                                                    {"friendType", 2}}));
    EXPECT_EQ(q[0].at("url"), "\"\"");
    EXPECT_EQ(Json::parse(q[1].at("session")), (Json{{"user_id", "u-1"},
                                                     {"gameID", 17},
                                                     {"passcode", "PC-secret-5"},
                                                     {"udid", "UD_ID_7"},
                                                     {"device_ver", "OS_14"}}))
        << "spaces become '_', a field that is no text is left out";
    // The session id is sent twice here: as text in a pair of its own, and as a number inside the
    // JSON.
    EXPECT_EQ(q[2].at("session_id"), "9001");
    EXPECT_EQ(Json::parse(q[2].at("session")),
              (Json{{"user_id", "u-1"}, {"gameID", 17}, {"session_id", 9001}}));
    // Compares the whole query, so startGame may carry nothing beyond these three pairs.
    EXPECT_EQ(q[3], (Query{{"method", "startGame"}, {"session_id", "9001"}, {"game_server_id", "65"}}));
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(mdr::data().pelmora);
    EXPECT_EQ(mdr::data().pelmora->isInstalled, true);
    EXPECT_EQ(mdr::data().pelmora->userId, "u-1");
    EXPECT_EQ(mdr::data().pelmora->isNewAccount, true);
    EXPECT_EQ(mdr::data().pelmora->loginType, 2);
    EXPECT_EQ(store.get("ROM_DATA").find("pa ss"), std::string::npos);

    struct Again {
        std::string userId;
        bool newAccount;
    };
    // The order matters, since each account is compared with the last one stored: u-1 is already
    // known, then u-2 differs and counts as new. Neither sends gameInstalled again, because that
    // mark belongs to the installation and not to the account.
    for (const Again& again : {Again{"u-1", false}, Again{"u-2", true}}) {
        // methods() lists every request since the server started, so this count cuts off the
        // earlier ones: 4 before the first round, 7 before the second.
        const std::size_t before = server.requests().size();
        server.script(kPath, reply(signedIn(again.userId)));
        portal->login("ann@home.wild", "password1");
        settle();
        const auto all = methods();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()),
                  (std::vector<std::string>{"registerMobileUser", "startSession", "startGame"}));
        EXPECT_EQ(mdr::data().pelmora->isNewAccount, again.newAccount) << again.userId;
    }
    EXPECT_EQ(logins, 3);

    // The status is not looked at: the reply's own word goes.
    server.script(kPath, reply(signedIn(), 500));
    portal->login("ann@home.wild", "password1");
    settle();
    EXPECT_EQ(logins, 4);
    event::remove(onLogin);
}

TEST_F(PortalClientTest, RepliesThatEndTheSignIn) {
    const std::string timeout = sdks::SDKPelmora::kTimeoutToast;
    struct Case {
        const char* what;
        bool registering;
        FakeReply answer;
        // How far the chain got: 1 means it ended on the first reply, 2 that startSession was sent
        // as well.
        std::size_t requests;
        std::vector<std::string> toasts;
    };
    FakeReply hung;
    hung.hang = true;
    Json noCredential = signedIn();
    noCredential.erase("user_credential");
    Json noSession = signedIn();
    noSession.erase("session");
    // There are three kinds of ending. A refusal shows the portal's own message, or the
    // taken-address text when registering; a body that is no JSON object ends without a toast; a
    // success that lacks its credential or session shows the time-out toast, just like a server
    // that never answers.
    const Case cases[] = {
        {"refused",
         false,
         reply(Json{{"success", false}, {"message", "Wrong password"}}),
         1,
         {"Wrong password"}},
        {"markup in the message shows as written",
         false,
         reply(
             Json{{"success", false}, {"message", "<font color='#ff0000'>No</font><img src='x.png'></img>"}}),
         1,
         {"<font\u00a0color='#ff0000'>No</font><img\u00a0src='x.png'></img>"}},
        {"taken address",
         true,
         reply(Json{{"success", true}, {"user_exists", true}}),
         1,
         {sdks::SDKPelmora::kAccountExists}},
        {"status 500 with the portal's refusal",
         false,
         reply(Json{{"success", false}, {"message", "Down for repairs"}}, 500),
         1,
         {"Down for repairs"}},
        {"status 404 with a page", false, answer(404, "<html>"), 1, {}},
        {"not JSON", false, answer(200, "<html>"), 1, {}},
        {"an array", false, answer(200, "[true]"), 1, {}},
        {"success without credential", false, reply(noCredential), 1, {timeout}},
        {"session start without session", false, reply(noSession), 2, {timeout}},
        {"hung server", false, hung, 1, {timeout}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own server, so its request count starts at zero, and a new client, so
        // no account is left from the case before.
        testing_support::FakeHttpServer one;
        portal = usePortal(one.url(std::string(kPath) + "?"));
        one.script(kPath, c.answer);
        game_support::RecordedToast::shown().clear();
        int logins = 0;
        auto onLogin = event::addEvent(event::onLoginSuccess, [&](engine::EventCustom&) { ++logins; });
        if (c.registering) {
            portal->registerAccount("Ann", "ann@home.wild", "password1");
        } else {
            portal->login("ann@home.wild", "password1");
        }
        settle();
        EXPECT_EQ(one.requests().size(), c.requests);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(logins, 0);
        EXPECT_FALSE(overlayOpen());
        // This matters most for the case without a session: the credential had already arrived
        // there, and the user id must be gone again.
        EXPECT_TRUE(portal->userId().empty()) << "no half sign-in stays";
        // The listener refers to this round's logins, so it may not outlive the round.
        event::remove(onLogin);
        one.stop();
    }
    // A portal that cannot be reached at all.
    portal =
        usePortal("http://127.0.0.1:" + std::to_string(testing_support::closedLoopbackPort()) + kPath + "?");
    game_support::RecordedToast::shown().clear();
    portal->login("ann@home.wild", "password1");
    settle();
    // A refused connection ends with the same toast as a server that hangs.
    EXPECT_EQ(toasts(), std::vector<std::string>{timeout});
}

TEST(PlainMarkupTest, AServersTextOpensNoRunAndReadsAsSent) {
    for (const char* sent : {"<font color='#ff0000'>red</font>", "<img src='a.png'></img> hi", "a < b <fontx",
                             "<font <img <font "}) {
        SCOPED_TRACE(sent);
        // The parser must find nothing but plain, uncoloured text runs, which joined together give
        // back the whole text.
        const auto runs = customNodes::parseMarkup(util::plainMarkup(sent));
        std::string shown;
        for (const auto& run : runs) {
            EXPECT_EQ(run.kind, customNodes::MarkupRun::Kind::Font);
            EXPECT_FALSE(run.color);
            shown += run.text.value_or("");
        }
        // Builds what the player should see: the space that ends each "<font" or "<img" becomes a
        // no-break space, so the parser no longer sees a tag. Every pass removes one match, so the
        // loop ends; "<font <img <font " takes three. "a < b <fontx" stays unchanged, as no space
        // follows a tag name in it.
        std::string expected = sent;
        for (std::size_t at; (at = expected.find("<font ")) != std::string::npos ||
                             (at = expected.find("<img ")) != std::string::npos;)
            expected.replace(expected.find(' ', at), 1, "\u00a0");
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(PortalClientTest, OnlyTheNewestRequestOnTimeIsAnswered) {
    FakeReply slow = reply(signedIn());
    // Long enough for the second login to be sent while the first still waits, yet well inside the
    // client's 500 ms.
    slow.delay = std::chrono::milliseconds(150);
    server.script(kPath, slow);
    int logins = 0;
    auto onLogin = event::addEvent(event::onLoginSuccess, [&](engine::EventCustom&) { ++logins; });
    // Superseded: the first login's reply is dropped, the second one signs in once.
    portal->login("ann@home.wild", "password1");
    portal->login("ann@home.wild", "password2");
    settle();
    // Both logins reach the server, but only one chain goes on after that. If the dropped reply
    // were still used, a second startSession would appear here.
    EXPECT_EQ(methods(), (std::vector<std::string>{"registerMobileUser", "registerMobileUser", "startSession",
                                                   "gameInstalled", "startGame"}));
    EXPECT_EQ(logins, 1);

    // The overlay gave up before the reply came (the virtual clock runs far ahead of the
    // server's real delay): it signs nobody in.
    testing_support::FakeHttpServer latePortal;
    FakeReply later = reply(signedIn());
    later.delay = std::chrono::milliseconds(2500);
    latePortal.script(kPath, later);
    // The client's time-out of 8 s is longer than the 2.5 s delay, so the reply does arrive and it
    // is the closed overlay alone that makes it void.
    portal = usePortal(latePortal.url(std::string(kPath) + "?"), std::chrono::milliseconds(8000));
    portal->login("ann@home.wild", "password1");
    // Closes the overlay in virtual time while the request is still out; settle() then waits in
    // real time for the reply.
    advance(ctr::screens::kBusySeconds + 1);
    settle();
    EXPECT_EQ(latePortal.requests().size(), 1u) << "the late reply starts no session";
    // Still the one login from the first half.
    EXPECT_EQ(logins, 1);
    event::remove(onLogin);
}

TEST_F(PortalClientTest, TheLogNeverHoldsPasswordPasscodeOrDeviceId) {
    // The log is set to debug detail so that the finer messages are searched as well.
    engine::log::setLevel(engine::log::Level::Debug);
    server.script(kPath, reply(signedIn()));
    startOn(engine::Platform::Android);
    // Registered after startOn, so that the device message delivered below finds this very client
    // under its id.
    sdkManager::registerBridge(sdks::SDKPelmora::kId, portal);
    native->deliver(
        Json{{"id", "pelmora"}, {"cmd", 2001}, {"param", {{"udid", "DEVICE-UDID-77"}, {"idfa", "IDFA-88"}}}});
    portal->registerAccount("Ann", "ann@home.wild", "Pw-Secret-9");
    settle();
    portal->login("ann@home.wild", "Pw-Secret-9");
    settle();
    // Put back before the ASSERT, which could leave the test early and keep the debug level on for
    // later tests.
    engine::log::setLevel(engine::log::Level::Info);
    // Four requests for the first sign-in and three for the second, which skips the installation.
    // This shows that both ran to their end before the log is searched.
    ASSERT_EQ(server.requests().size(), 7u);
    EXPECT_NE(server.requests()[1].query.find("DEVICE-UDID-77"), std::string::npos)
        << "sent, so the test means something";
    // The e-mail address and the portal's path are on the list too, so a logged request address
    // would fail the test. Each entry is looked for both on the console and in the saved data.
    for (const char* secret :
         {"Pw-Secret-9", "PC-secret-5", "DEVICE-UDID-77", "IDFA-88", "ann@home.wild", kPath}) {
        EXPECT_FALSE(consoleMentions(secret)) << secret;
        EXPECT_EQ(store.get("ROM_DATA").find(secret), std::string::npos) << secret;
    }
}

TEST_F(PortalClientTest, TheSocialLoginCarriesOnlyTheAccountsUidAndName) {
    startOn(engine::Platform::Android);
    sdkManager::registerBridge(sdks::SDKPelmora::kId, portal);
    sdkManager::registerBridge(sdks::SDKFacebook::kId, std::make_shared<sdks::SDKFacebook>());
    server.script(kPath, reply(signedIn()));
    // Neither a login without a param nor one whose param is bare text may start a request.
    native->deliver(Json{{"id", "facebook"}, {"cmd", 2001}});
    native->deliver(Json{{"id", "facebook"}, {"cmd", 2001}, {"param", "1234"}});
    settle();
    EXPECT_TRUE(server.requests().empty()) << "no account record, no sign-in";
    // The message goes to the facebook bridge, which hands the account on to the portal client;
    // both have to be registered for the sign-in to start.
    native->deliver(
        Json{{"id", "facebook"}, {"cmd", 2001}, {"param", {{"facebookUid", "12/34"}, {"name", "Ann"}}}});
    settle();
    ASSERT_EQ(methods().size(), 4u);
    // The uid appears in two forms: as it came in its own field, and escaped in the picture
    // address, where a bare '/' would start a new path step. The query has been decoded once by
    // now, so the %2F left here belongs to the address itself.
    EXPECT_EQ(Json::parse(queries()[0].at("friend")),
              (Json{{"facebookUid", "12/34"},
                    {"isInvitable", false},
                    {"gameId", 17},
                    {"name", "Ann"},
                    {"pictureUrl", std::string(sdkcfg::kSocialPictureBase) + "/12%2F34/picture"},
                    {"friendType", 1}}));
    // The stored login type matches the friendType sent: 1 for the social login, where the e-mail
    // sign-in stores 2.
    EXPECT_EQ(mdr::data().pelmora->loginType, 1);
}

}  // namespace
