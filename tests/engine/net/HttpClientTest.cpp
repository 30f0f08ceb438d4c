// Requests against the loopback server: what arrives, and how each outcome is reported.

#include <algorithm>
#include <optional>
#include <ostream>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpFixture.h"
#include "engine/net/HttpForm.h"

namespace testing_support {
namespace {

using engine::HttpError;
using engine::HttpOptions;
using std::chrono::milliseconds;

using HttpClientTest = HttpFixture;

// Only poll() is called while waiting, never a director frame, so the request has to complete
// without the frame loop that the other tests use through runUntil.
TEST_F(HttpClientTest, PostDeliversBodyIntactDrivenByPollAlone) {
    server.script("/echo", {.status = 200, .body = "fine \xE6\x94\xB6\xE5\x88\xB0"});
    // The body mixes multi-byte UTF-8, the form-reserved characters & = + %, a control byte and a
    // trailing newline. A client that escaped, trimmed or re-encoded a raw post would fail the
    // comparison with seen[0].body.
    const std::string body = "jsonmsg=h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C &=+%\x01\n";
    CompletionLog log;
    client->post(server.url("/echo"), body, "text/plain; charset=utf-8", {}, log.callback());

    const auto deadline = std::chrono::steady_clock::now() + milliseconds(5000);
    // The deadline bounds the wait: if no completion comes, the loop ends after about five seconds
    // and the count check below fails instead of the test hanging.
    while (log.calls() == 0 && std::chrono::steady_clock::now() < deadline) {
        client->poll();
        std::this_thread::sleep_for(milliseconds(2));
    }
    // This has to be an ASSERT, because last() reads results.back(), which is undefined on an
    // empty log.
    ASSERT_EQ(log.calls(), 1u);
    EXPECT_TRUE(log.last().ok);
    EXPECT_EQ(log.last().status, 200);
    EXPECT_EQ(log.last().error, HttpError::None);
    EXPECT_EQ(log.last().body, "fine \xE6\x94\xB6\xE5\x88\xB0");

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/echo");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].header("Content-Type"), "text/plain; charset=utf-8");

    // Frames keep running for a while after the completion, so a second delivery of the same
    // result would raise the count to 2 and be caught.
    runFor(milliseconds(50));
    EXPECT_EQ(log.calls(), 1u);
}

TEST_F(HttpClientTest, GetSendsPathAndQueryAndPostFormEncodesFields) {
    server.script("/q", {.body = "got"});
    server.script("/form", {.body = "posted"});
    CompletionLog got, posted;
    client->get(server.url("/q?a=1&b=two"), {}, got.callback());
    client->postForm(server.url("/form"), {{"name", "Zo\xC3\xAB & co"}, {"sum", "1+1=2"}}, {},
                     posted.callback());
    // Both requests are in flight together and may finish in either order, so the wait needs both
    // logs to be filled.
    ASSERT_TRUE(runUntil([&] { return got.calls() && posted.calls(); }));
    EXPECT_EQ(got.last().body, "got");
    EXPECT_EQ(posted.last().body, "posted");

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // Arrival order at the server is not fixed either. Sorting by path puts "/form" before "/q",
    // which gives the indexes below a stable meaning.
    std::sort(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.path < b.path; });
    EXPECT_EQ(seen[0].path, "/form");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // Each byte outside the unreserved set becomes %XX: the two UTF-8 bytes of the accented letter
    // give %C3%AB, a space gives %20 rather than +, and the + and = inside the value "1+1=2" give
    // %2B and %3D, so they can't be taken for separators.
    EXPECT_EQ(seen[0].body, "name=Zo%C3%AB%20%26%20co&sum=1%2B1%3D2");
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].path, "/q");
    EXPECT_EQ(seen[1].query, "a=1&b=two");
}

// One status the server is scripted to answer with, and the ok flag and error the client must
// derive from it.
struct StatusCase {
    int status;
    bool ok;
    HttpError error;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StatusCase. Failures then print "status 404" instead of raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << "status " << c.status;
}

class HttpStatusTest : public HttpFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, ReplyKeepsStatusAndBody) {
    const StatusCase c = GetParam();
    server.script("/s", {.status = c.status, .body = "reply text"});
    CompletionLog log;
    client->get(server.url("/s"), {}, log.callback());
    ASSERT_TRUE(runUntil([&] { return log.calls() > 0; }));
    ASSERT_EQ(log.calls(), 1u);
    EXPECT_EQ(log.last().ok, c.ok);
    EXPECT_EQ(log.last().status, c.status);
    EXPECT_EQ(log.last().error, c.error);
    // The body is expected for failing statuses too: a 404 gives ok false and HttpError::Status
    // but still carries the server's text.
    EXPECT_EQ(log.last().body, "reply text");
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{200, true, HttpError::None},
                                           StatusCase{206, true, HttpError::None},
                                           StatusCase{201, true, HttpError::None},
                                           StatusCase{404, false, HttpError::Status},
                                           StatusCase{500, false, HttpError::Status}));

TEST_F(HttpClientTest, RedirectIsReportedNotFollowed) {
    server.script("/from", {.status = 302, .body = "moved", .headers = {{"Location", "/to"}}});
    // The target is scripted with a good reply, so a client that followed the redirect would show
    // up as status 200 and a second request rather than as some unrelated failure.
    server.script("/to", {.body = "followed"});
    CompletionLog log;
    client->get(server.url("/from"), {}, log.callback());
    ASSERT_TRUE(runUntil([&] { return log.calls() > 0; }));
    EXPECT_FALSE(log.last().ok);
    EXPECT_EQ(log.last().status, 302);
    EXPECT_EQ(log.last().error, HttpError::Status);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/from");
}

// The same 300 ms limit is applied in two ways: through the options of one request on the
// fixture's client, and through the defaults of a second client whose request passes empty
// options.
TEST_F(HttpClientTest, TimeOutPerRequestAndClientWide) {
    server.script("/hang", {.hang = true});
    HttpOptions quick;
    quick.totalTimeout = milliseconds(300);
    CompletionLog perRequest, clientWide;
    client->get(server.url("/hang"), quick, perRequest.callback());

    HttpOptions defaults = loopback();
    defaults.totalTimeout = milliseconds(300);
    // Declared after the logs, so it is destroyed before them; the callbacks hold a pointer to
    // their log.
    engine::HttpClient impatient(defaults);
    impatient.post(server.url("/hang"), "x", "text/plain", {}, clientWide.callback());

    // Well inside the 15 s default: only the shortened limits can end these.
    ASSERT_TRUE(runUntil([&] { return perRequest.calls() && clientWide.calls(); }, milliseconds(5000)));
    for (const CompletionLog* log : {&perRequest, &clientWide}) {
        ASSERT_EQ(log->calls(), 1u);
        EXPECT_FALSE(log->last().ok);
        EXPECT_EQ(log->last().error, HttpError::Timeout);
        EXPECT_FALSE(log->last().message.empty());
    }
}

TEST_F(HttpClientTest, RefusedPortReportsConnect) {
    CompletionLog log;
    client->get("http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/x", {}, log.callback());
    ASSERT_TRUE(runUntil([&] { return log.calls() > 0; }));
    ASSERT_EQ(log.calls(), 1u);
    EXPECT_FALSE(log.last().ok);
    // No reply ever arrived, so there is no HTTP status to report and the field stays 0.
    EXPECT_EQ(log.last().status, 0);
    EXPECT_EQ(log.last().error, HttpError::Connect);
}

struct SizeCase {
    const char* name;
    size_t replyBytes;
    std::optional<size_t> cap;  // unset: the client's 1 MiB default
    bool chunked;
    bool ok;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpSizeTest : public HttpFixture, public ::testing::WithParamInterface<SizeCase> {};

// The cap is inclusive: with a limit of 1000, a reply of 1000 bytes arrives whole and one of 1001
// fails. The chunked cases matter separately, since chunked encoding announces no total length and
// the excess only shows as the data comes in.
TEST_P(HttpSizeTest, ReplyPastCapIsCutOff) {
    const SizeCase c = GetParam();
    server.script("/big", {.oversize = c.replyBytes, .chunked = c.chunked});
    HttpOptions options;
    // An unset cap leaves the option unset, so the client's own limit applies; the DefaultCap case
    // exceeds that limit by a single byte.
    options.maxReplyBytes = c.cap;
    CompletionLog log;
    client->get(server.url("/big"), options, log.callback());
    ASSERT_TRUE(runUntil([&] { return log.calls() > 0; }));
    ASSERT_EQ(log.calls(), 1u);
    EXPECT_EQ(log.last().ok, c.ok);
    if (c.ok) {
        EXPECT_EQ(log.last().body.size(), c.replyBytes);
    } else {
        EXPECT_EQ(log.last().error, HttpError::TooLarge);
        // A reply that is too large hands over no partial body.
        EXPECT_TRUE(log.last().body.empty());
    }
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sizes, HttpSizeTest,
                         ::testing::Values(SizeCase{"AtCap", 1000, 1000, false, true},
                                           SizeCase{"AtCapChunked", 1000, 1000, true, true},
                                           SizeCase{"OneOver", 1001, 1000, false, false},
                                           SizeCase{"OverChunked", 50000, 1000, true, false},
                                           SizeCase{"DefaultCap", engine::HttpClient::kMaxReplyBytes + 1,
                                                    std::nullopt, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
