// The notice and ranking client: what each command sends where, which replies
// count, and that every request ends exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "NetFixture.h"
#include "app/net/NetReplies.h"
#include "app/net/RankReply.h"
#include "engine/base/Log.h"

namespace net_test {
namespace {

using GameNetClientTest = NetFixture;

TEST_F(GameNetClientTest, EachCommandGoesToItsServerAndPathAsAnEncodedForm) {
    mdr::data().settings.lang = "en";
    ReplyLog<> log;
    ReplyLog<ctr::screens::RankPost> posted;
    ReplyLog<ctr::screens::RankPage> page;
    client->notice("Ann", log.callback());
    // The second text holds &, =, + and %, which would split or alter a form field if they were
    // sent unencoded. The list fills para1 and para2 in order, and the empty list of the next call
    // leaves both out.
    client->addnotice(8, {"Ann", "森林 & =+%"});
    client->addnotice(4, {});
    // Hours are rounded up on sending, so 49.2 goes out as 50.
    client->addrank("Ann", 49.2, posted.callback());
    // Set between the two ranking calls on purpose: addrank still goes out with id 0 and getrank
    // with p_17, so the id is the one current when the request is made.
    mdl::current().playerid = "p_17";
    client->getrank(11, 20, page.callback());
    // The requests run asynchronously, so the servers' records are read only after everything has
    // settled.
    settle();

    auto notices = noticeServer.requests();
    auto ranks = rankServer.requests();
    ASSERT_EQ(notices.size(), 3u);
    ASSERT_EQ(ranks.size(), 2u);
    std::map<std::string, Json> sent;
    for (const auto& request : notices) {
        EXPECT_EQ(request.method, "POST");
        ASSERT_TRUE(command(request)) << request.body;
        // The two posts may arrive in either order: tell them apart by template id.
        const Json sentCommand = *command(request);
        const bool post = request.path == "/Z7Server/addnotice";
        // Both posts share one path, and without the id the later one would overwrite the earlier
        // in the map. With it they land under /Z7Server/addnotice8 and /Z7Server/addnotice4.
        sent[request.path + (post ? sentCommand.at("id").dump() : "")] = sentCommand;
    }
    for (const auto& request : ranks) {
        ASSERT_TRUE(command(request)) << request.body;
        sent[request.path] = *command(request);
    }
    EXPECT_EQ(sent["/Z7Server/notice"], (Json{{"name", "Ann"}, {"inter", 2}}));
    EXPECT_EQ(sent["/Z7Server/addnotice8"],
              (Json{{"id", 8}, {"para1", "Ann"}, {"para2", "森林 & =+%"}, {"inter", 2}}));
    EXPECT_EQ(sent["/Z7Server/addnotice4"], (Json{{"id", 4}, {"inter", 2}}));
    EXPECT_EQ(sent["/Z7RankServer/addrank"], (Json{{"name", "Ann"}, {"time", 50}, {"id", 0}, {"inter", 2}}));
    EXPECT_EQ(sent["/Z7RankServer/getrank"],
              (Json{{"begin", 11}, {"end", 20}, {"id", "p_17"}, {"inter", 2}}));
    // The encoded body goes as it is: nothing in it needs escaping in a form.
    for (const auto& request : ranks) {
        // Looks for the first character that is neither in the field name with its equals sign nor
        // in the codec's table; finding none proves the body consists of these alone.
        EXPECT_EQ(request.body.find_first_not_of(std::string("jsonmsg=") + std::string(netcfg::kCodecTable)),
                  std::string::npos);
    }
}

TEST_F(GameNetClientTest, TheLanguageCodeFollowsTheSettingAtEachRequest) {
    // An unknown language and an empty setting both fall back to code 2, the same as en.
    const std::pair<std::string, int> cases[] = {{"cn", 1}, {"en", 2}, {"tn", 3}, {"fr", 2}, {"", 2}};
    for (const auto& [lang, code] : cases) {
        // The setting changes while earlier requests may still be under way, so each one has to
        // carry the code that was valid when it was called.
        mdr::data().settings.lang = lang;
        client->notice("Ann", nullptr);
    }
    settle();
    const auto seen = noticeServer.requests();
    ASSERT_EQ(seen.size(), std::size(cases));
    // Arrival order is not fixed, so the codes are compared as multisets. Code 2 has to turn up
    // three times, for en, fr and the empty setting.
    std::multiset<int> codes, expected;
    for (const auto& request : seen) codes.insert(command(request)->at("inter").get<int>());
    for (const auto& c : cases) expected.insert(c.second);
    EXPECT_EQ(codes, expected);
}

TEST_F(GameNetClientTest, OnlyStatuses200To206HandTheReplyOver) {
    // The values 199 and 207 sit just outside the accepted range, 200 and 206 on its edges.
    const std::pair<int, bool> cases[] = {{200, true},  {206, true},  {199, false}, {207, false},
                                          {304, false}, {404, false}, {500, false}};
    const Json texts = Json::array({"Ann found the lake", "Bob died of cold"});
    for (const auto& [status, passes] : cases) {
        // The body is valid in each case, so the status alone decides whether it is handed over.
        noticeServer.script("/Z7Server/notice", {.status = status, .body = encoded(texts)});
        ReplyLog<> log;
        client->notice("Ann", log.callback());
        settle();
        // A rejected status must still call back, exactly once, with an empty reply; a caller
        // waiting for the end would otherwise hang.
        ASSERT_EQ(log.replies.size(), 1u) << status;
        if (passes) {
            ASSERT_TRUE(log.replies[0]) << status;
            // The server sends a bare list, and the callback receives it wrapped in an object
            // under body.
            EXPECT_EQ(*log.replies[0], (Json{{"body", texts}})) << status;
        } else {
            EXPECT_FALSE(log.replies[0]) << status;
        }
    }
}

TEST_F(GameNetClientTest, EveryBrokenReplyEndsWithNothingOnce) {
    // Faults at each stage of reading a reply: size, decoding, JSON parsing and shape. One entry
    // that is not a text spoils the whole list of notices, unlike an overlong entry, which is
    // merely dropped.
    const struct {
        const char* what;
        testing_support::FakeReply reply;
    } cases[] = {
        {"empty", {.body = ""}},
        {"plain JSON, not encoded", {.body = "[\"hi\"]"}},
        {"a symbol outside the table", {.body = encoded(Json::array({"hi"})) + "+"}},
        {"encoded non-JSON", {.body = ZZBase64::encode("not json")}},
        {"encoded empty text", {.body = ZZBase64::encode("")}},
        {"notices not a list", {.body = encoded(Json{{"a", 1}})}},
        {"a notice not a text", {.body = encoded(Json::array({"hi", 3}))}},
        {"oversized", {.oversize = net::GameNetClient::kMaxReplyBytes + 10}},
    };
    for (const auto& c : cases) {
        noticeServer.script("/Z7Server/notice", c.reply);
        ReplyLog<> log;
        client->notice("Ann", log.callback());
        settle();
        ASSERT_EQ(log.replies.size(), 1u) << c.what;
        EXPECT_FALSE(log.replies[0]) << c.what;
    }
}

TEST_F(GameNetClientTest, ARefusedPortAndAHungServerEachEndOnceAndSaySoOnce) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so it has to be removed before the
    // vector goes out of scope.
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // This server takes the request and never answers, so the request has to be ended from the
    // client's side.
    rankServer.script("/Z7RankServer/addrank", {.hang = true});
    // Replaces the fixture's client with one whose notice port has no listener, while its ranking
    // port still leads to the live server.
    client = makeClient(testing_support::closedLoopbackPort(), rankServer.port());
    ReplyLog<> refused, refusedAgain;
    ReplyLog<ctr::screens::RankPost> hung;
    client->notice("Ann", refused.callback());
    client->notice("Ann", refusedAgain.callback());
    client->addrank("Ann", 3, hung.callback());
    settle();
    engine::log::setSink({});
    ASSERT_EQ(refused.replies.size(), 1u);
    ASSERT_EQ(refusedAgain.replies.size(), 1u);
    ASSERT_EQ(hung.replies.size(), 1u);
    EXPECT_FALSE(refused.replies[0]);
    EXPECT_FALSE(hung.replies[0]);
    // Two requests were refused, yet only one line may say so; a repeated failure must not fill
    // the log.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("cannot be reached") != std::string::npos; }),
        1);
}

TEST_F(GameNetClientTest, TwoRequestsOutAtOnceCompleteIndependently) {
    // The delay keeps the notice request open while the ranking request is answered, so a mix-up
    // of callbacks or replies between the two would show.
    noticeServer.script("/Z7Server/notice",
                        {.body = encoded(Json::array({"slow"})), .delay = std::chrono::milliseconds(100)});
    rankServer.script("/Z7RankServer/addrank", {.body = encoded(Json{{"id", 42}})});
    ReplyLog<> notices;
    ReplyLog<ctr::screens::RankPost> ranks;
    client->notice("Ann", notices.callback());
    client->addrank("Ann", 5, ranks.callback());
    settle();
    ASSERT_EQ(notices.replies.size(), 1u);
    ASSERT_EQ(ranks.replies.size(), 1u);
    EXPECT_EQ(notices.replies[0], (Json{{"body", Json::array({"slow"})}}));
    ASSERT_TRUE(ranks.replies[0]);
    // The server sent the number 42; the reader turns whole numbers into text.
    EXPECT_EQ(ranks.replies[0]->id, "42");
}

TEST_F(GameNetClientTest, NeitherBodyNorCommandIsLogged) {
    std::vector<std::string> lines;
    // At Debug the most detailed messages are captured too, which is where a body would be
    // likeliest to slip in.
    engine::log::setLevel(engine::log::Level::Debug);
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    mdl::current().playerid = "secretid77";
    client->addrank("Zed_the_player", 3, nullptr);
    settle();
    // Sink and level are global to the process, so both are put back before the checks, which may
    // leave the test early.
    engine::log::setSink({});
    engine::log::setLevel(engine::log::Level::Info);
    // Without any captured line the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("Zed_the_player"), std::string::npos) << line;
        EXPECT_EQ(line.find("secretid77"), std::string::npos) << line;
        EXPECT_EQ(line.find("jsonmsg"), std::string::npos) << line;
    }
}

TEST(NetRepliesTest, NoticesAreBoundedAndKeptExactlyAsSent) {
    Json many = Json::array();
    // Thirty entries exceed the limit; the surplus is cut from the end, so n0 stays in front.
    for (int i = 0; i < 30; ++i) many.push_back("n" + std::to_string(i));
    auto kept = netreply::checkNotices(many);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), netreply::kMaxNotices);
    EXPECT_EQ(kept->front(), "n0");

    const std::string odd = "<b>Ann</b> \x01 \"quoted\" 狼";
    // One byte over the limit against exactly at it: the first is dropped, the second kept, and
    // the entries around the dropped one survive.
    const std::string tooLong(netreply::kMaxNoticeBytes + 1, 'x');
    const std::string longest(netreply::kMaxNoticeBytes, 'y');
    EXPECT_EQ(netreply::checkNotices(Json::array({odd, tooLong, longest})), (Json::array({odd, longest})));
    // An empty list is a valid answer, not a failure.
    EXPECT_EQ(netreply::checkNotices(Json::array()), Json::array());
}

TEST(NetRepliesTest, ARankingIdIsKeptOnlyWhenShortAndPlain) {
    // Kept are texts of 1 to 64 characters made of letters, digits, hyphen and underscore, and
    // whole numbers, which become text, so -5 gives "-5". Fractions, booleans, objects and null
    // yield no id.
    const std::pair<Json, std::optional<std::string>> cases[] = {
        {"abc-DEF_123", "abc-DEF_123"},
        {17, "17"},
        {std::string(64, 'a'), std::string(64, 'a')},
        {std::string(65, 'a'), std::nullopt},
        {"", std::nullopt},
        {"a b", std::nullopt},
        {"../x", std::nullopt},
        {"id\n", std::nullopt},
        {"名前", std::nullopt},
        {-5, "-5"},
        {1.5, std::nullopt},
        {true, std::nullopt},
        {Json::object(), std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [id, kept] : cases) {
        auto post = netreply::readRankPost(Json{{"id", id}});
        // An unusable id costs only the id: the reply itself still counts as read.
        ASSERT_TRUE(post) << id;
        EXPECT_EQ(post->id, kept) << id;
        auto page = netreply::readRankPage(Json{{"id", id}}, 10);
        ASSERT_TRUE(page) << id;
        EXPECT_EQ(page->id, kept) << id;
    }
    // A reply has to be an object; an empty one is accepted and simply has no id.
    EXPECT_FALSE(netreply::readRankPost(Json::array()));
    EXPECT_FALSE(netreply::readRankPost(Json::object())->id);
}

TEST(NetRepliesTest, ARankingPageKeepsEveryTypedRowAndCountsEveryRowReceived) {
    struct Case {
        const char* what;
        Json row;
        // Empty when the row is to be dropped.
        std::optional<ctr::screens::RankRow> read;
    };
    const std::string longName(300, 'n');
    // Order matters, as the page test below reuses these rows: seven readable ones come first,
    // then the one without a rank. A missing or mistyped area becomes an empty text, 49.5 hours
    // are cut to 49 and -3 is raised to 0, while a bad name or rank loses the row.
    const Case cases[] = {
        {"a plain row",
         {{"name", "Ann"}, {"rank", 1}, {"time", 300}, {"area", "CN"}},
         {{"Ann", 1, 300, "CN"}}},
        {"no area: no flag, but the row", {{"name", "Bo"}, {"rank", 2}, {"time", 5}}, {{"Bo", 2, 5, ""}}},
        {"a long area",
         {{"name", "Cy"}, {"rank", 3}, {"time", 5}, {"area", "ABCDEFGHIJ"}},
         {{"Cy", 3, 5, "ABCDEFGHIJ"}}},
        {"an area not a text", {{"name", "Di"}, {"rank", 4}, {"time", 5}, {"area", 7}}, {{"Di", 4, 5, ""}}},
        {"a name over 256 bytes",
         {{"name", longName}, {"rank", 5}, {"time", 5}, {"area", "CN"}},
         {{longName, 5, 5, "CN"}}},
        {"hours with a fraction", {{"name", "Ed"}, {"rank", 6}, {"time", 49.5}}, {{"Ed", 6, 49, ""}}},
        {"negative hours", {{"name", "Fy"}, {"rank", 7}, {"time", -3}}, {{"Fy", 7, 0, ""}}},
        {"no rank", {{"name", "Gu"}, {"time", 1}}, std::nullopt},
        {"a name not a text", {{"name", 5}, {"rank", 8}, {"time", 1}}, std::nullopt},
        {"not a row", "row", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = netreply::readRankRow(c.row);
        ASSERT_EQ(row.has_value(), c.read.has_value());
        // Past the assertion both sides are empty or both are filled, so skipping here protects
        // the reads of c.read below.
        if (!row) continue;
        EXPECT_EQ(row->name, c.read->name);
        EXPECT_EQ(row->rank, c.read->rank);
        EXPECT_EQ(row->time, c.read->time);
        EXPECT_EQ(row->area, c.read->area);
    }

    Json data = Json::array();
    for (const Case& c : cases) data.push_back(c.row);
    // Ten rows are offered but 8 asked for. The eighth has no rank, so received is 8 while rows
    // holds 7; the last two are not counted at all.
    auto page = netreply::readRankPage(Json{{"ownRank", cases[1].row}, {"data", data}}, 8);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->received, 8u) << "no more than were asked for";
    EXPECT_EQ(page->rows.size(), 7u);
    ASSERT_TRUE(page->own);
    EXPECT_EQ(page->own->name, "Bo");
    EXPECT_FALSE(netreply::readRankPage(Json{{"data", "rows"}}, 10));
    EXPECT_FALSE(netreply::readRankPage("page", 10));
    // An unreadable own row and a missing list still make a page, one with nothing received,
    // whereas a list of the wrong type, as above, rejects the reply.
    EXPECT_EQ(netreply::readRankPage(Json{{"ownRank", "me"}}, 10)->received, 0u);
}

}  // namespace
}  // namespace net_test
