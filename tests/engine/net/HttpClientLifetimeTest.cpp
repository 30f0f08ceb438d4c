// When completions run and when they must not: refusals, cancels, a client that
// goes away, completions that start or destroy requests, and the loop pump.

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpFixture.h"

namespace testing_support {
namespace {

using engine::HttpError;
using std::chrono::milliseconds;

using HttpLifetimeTest = HttpFixture;

// A refusal takes the same path as any other result: the call itself returns first, and a later
// poll delivers the error. Callers can therefore rely on their completion not running inside get()
// or post().
TEST_F(HttpLifetimeTest, RefusedRequestsCompleteOnceLaterWithoutNetwork) {
    const std::string port = std::to_string(server.port());
    std::vector<std::string> urls = {
        "ftp://127.0.0.1:" + port + "/x",
        "file:///etc/passwd",
        "gopher://127.0.0.1:" + port + "/",
        "127.0.0.1:" + port + "/no-scheme",
        "http://",
        "",
        "http://127.0.0.1:" + port + "/with space",
    };
    // A std::string keeps the NUL and what follows, while a C string would end there and quietly
    // request "/a". Such a URL has to be refused, not shortened.
    std::string withNul = server.url("/a");
    withNul += '\0';
    withNul += "/b";
    urls.push_back(withNul);
    // One log for each URL and a last one for the post with the bad content type.
    std::vector<CompletionLog> logs(urls.size() + 1);
    for (size_t i = 0; i < urls.size(); ++i) client->get(urls[i], {}, logs[i].callback());
    // A content type that would add a header line of its own.
    client->post(server.url("/x"), "b", "text/plain\r\nX-Injected: 1", {}, logs.back().callback());

    for (const auto& log : logs) EXPECT_EQ(log.calls(), 0u) << "completed inside the call";
    // A single poll delivers all the refusals.
    client->poll();
    for (size_t i = 0; i < logs.size(); ++i) {
        ASSERT_EQ(logs[i].calls(), 1u) << i;
        EXPECT_FALSE(logs[i].last().ok) << i;
        EXPECT_EQ(logs[i].last().error, HttpError::InvalidRequest) << i;
    }
    // Gives a second completion, or a request that went out after all, time to show up before the
    // counts are checked.
    runFor(milliseconds(100));
    for (const auto& log : logs) EXPECT_EQ(log.calls(), 1u);
    EXPECT_TRUE(server.requests().empty());
}

// The client registers its update with the first request and drops it after the last, so an idle
// client does not keep the scheduler running.
TEST_F(HttpLifetimeTest, PumpRunsOnlyWhileRequestsAreOut) {
    server.script("/ok", {.body = "x"});
    EXPECT_FALSE(engine::director().scheduler().hasUpdates());
    CompletionLog log;
    client->get(server.url("/ok"), {}, log.callback());
    EXPECT_TRUE(engine::director().scheduler().hasUpdates());
    ASSERT_TRUE(runUntil([&] { return log.calls() > 0; }));
    engine::director().stepFrames(1);  // the scheduler drops the entry at the end of the frame
    EXPECT_FALSE(engine::director().scheduler().hasUpdates());
    EXPECT_EQ(client->pending(), 0u);
}

TEST_F(HttpLifetimeTest, CancelledRequestNeverCompletes) {
    server.script("/hang", {.hang = true});
    CompletionLog running, refused;
    const auto a = client->get(server.url("/hang"), {}, running.callback());
    ASSERT_TRUE(runUntil([&] { return server.requests().size() == 1; }));
    // Unlike the first request, this one never reaches the network. Its error is already waiting
    // for the next poll, and cancel() has to withdraw that as well.
    const auto b = client->get("ftp://nowhere/", {}, refused.callback());  // ended, not yet delivered
    EXPECT_TRUE(client->cancel(a));
    EXPECT_TRUE(client->cancel(b));
    // A request can be cancelled once; after that its id is unknown and the answer is false.
    EXPECT_FALSE(client->cancel(a));
    EXPECT_EQ(client->pending(), 0u);
    runFor(milliseconds(100));
    EXPECT_EQ(running.calls(), 0u);
    EXPECT_EQ(refused.calls(), 0u);
    EXPECT_FALSE(engine::director().scheduler().hasUpdates());
}

TEST_F(HttpLifetimeTest, DestroyedClientCallsNothingLater) {
    server.script("/hang", {.hang = true});
    server.script("/slow", {.body = "late", .delay = milliseconds(100)});
    int calls = 0;
    // Captures the local counter by reference, so a late call would be counted rather than lost.
    const auto count = [&calls](engine::HttpResult) { ++calls; };
    client->get(server.url("/hang"), {}, count);
    client->post(server.url("/slow"), "b", "text/plain", {}, count);
    // Let both reach the server, so something is really in flight.
    ASSERT_TRUE(runUntil([&] { return server.requests().size() == 2; }));
    // With this one the client dies holding three kinds of request: one that hangs, one whose
    // reply is on its way and one that only awaits delivery.
    client->get("file:///x", {}, count);  // ended already, not yet delivered
    client.reset();
    // Longer than the 100 ms delay of /slow, so its reply falls due after the client is gone.
    runFor(milliseconds(300));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(engine::director().scheduler().hasUpdates());
}

// Three refused requests are due in the same poll, and the first completion destroys the client
// that is delivering them. The other two must be dropped, hence exactly one call, and the poll
// must not touch the client once the completion returns.
TEST_F(HttpLifetimeTest, CompletionMayDestroyTheClient) {
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        client->get("file:///x", {}, [&](engine::HttpResult) {
            ++calls;
            client.reset();
        });
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    runFor(milliseconds(50));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::director().scheduler().hasUpdates());
}

TEST_F(HttpLifetimeTest, CompletionMayStartAndPollFurtherRequests) {
    server.script("/first", {.body = "1"});
    server.script("/second", {.body = "2"});
    // Slow enough to be still out when /first completes, so the nested calls run with another
    // transfer in progress.
    server.script("/slow", {.body = "slow", .delay = milliseconds(150)});
    CompletionLog slow, second, refused;
    int firstCalls = 0;
    client->get(server.url("/slow"), {}, slow.callback());
    // Starts one real and one refused request from inside a completion, then polls again, so the
    // client's lists change while an outer poll is still delivering from them.
    client->get(server.url("/first"), {}, [&](engine::HttpResult r) {
        ++firstCalls;
        EXPECT_EQ(r.body, "1");
        client->get(server.url("/second"), {}, second.callback());
        client->get("ftp://x/", {}, refused.callback());
        client->poll();  // nested: must not deliver anything twice
    });
    ASSERT_TRUE(runUntil([&] { return slow.calls() && second.calls() && refused.calls(); }));
    // Leaves time for a repeated delivery to appear before the exact counts below.
    runFor(milliseconds(50));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(slow.calls(), 1u);
    EXPECT_EQ(second.calls(), 1u);
    EXPECT_EQ(refused.calls(), 1u);
    EXPECT_EQ(second.last().body, "2");
    EXPECT_EQ(slow.last().body, "slow");
}

TEST_F(HttpLifetimeTest, LogShowsMethodHostAndStatusOnly) {
    server.script("/secret-path", {.body = "reply-secret"});
    std::vector<std::string> lines;
    // Level and sink are shared by the whole process, so the level is saved here. Debug makes the
    // check cover the most detailed lines too.
    const auto oldLevel = engine::log::level();
    engine::log::setLevel(engine::log::Level::Debug);
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    CompletionLog ok, refused;
    client->post(server.url("/secret-path?token=abc123"), "password=hunter2", "text/plain", {},
                 ok.callback());
    client->get("ftp://127.0.0.1/other-secret?key=zz9", {}, refused.callback());
    // The result is kept instead of asserted at once: a failing ASSERT would return with the sink
    // still pointing at the local vector.
    const bool done = runUntil([&] { return ok.calls() && refused.calls(); });
    engine::log::setSink({});
    engine::log::setLevel(oldLevel);
    ASSERT_TRUE(done);

    bool sawOutcome = false;
    for (const auto& line : lines) {
        // Pieces of the path, query, request body and reply, and of the refused URL, which must
        // stay out of the log as well.
        for (const char* secret : {"secret-path", "abc123", "hunter2", "reply-secret", "other-secret", "zz9"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        if (line.find("POST") != std::string::npos && line.find("127.0.0.1") != std::string::npos &&
            line.find("200") != std::string::npos)
            sawOutcome = true;
    }
    // Without this the test would also pass if nothing were logged. At least one line has to carry
    // method, host and status together.
    EXPECT_TRUE(sawOutcome);
}

}  // namespace
}  // namespace testing_support
