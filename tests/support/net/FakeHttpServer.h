#pragma once
// A scripted HTTP server on 127.0.0.1 for tests: it answers each path from a
// script (status, body, delay, hang, oversize) and records every request it got.
// It runs on its own threads; everything here is safe to call from the test thread.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// One request as the server saw it.
struct FakeRequest {
    std::string method;
    std::string path;   // decoded path, without the query
    std::string query;  // raw text after '?', empty when none
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};

    // Value of the first header of that name (case-insensitive), empty when absent.
    std::string header(std::string_view name) const;
};

// How the server answers a path.
struct FakeReply {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";
    // Extra reply headers, such as a Location for a redirect.
    std::vector<std::pair<std::string, std::string>> headers{};
    // Wait before answering; stop() cuts it short.
    std::chrono::milliseconds delay{0};
    // Never answer; the handler is released when the server stops.
    bool hang = false;
    // When above 0, the body is this many bytes of 'x' instead of `body`.
    std::size_t oversize = 0;
    // Send the body in chunks without a Content-Length, so only the reader can notice its size.
    bool chunked = false;
};

class FakeHttpServer {
public:
    // Listens at once on 127.0.0.1 at a free port; throws when it cannot.
    FakeHttpServer();
    // Stops the server (releasing hanging handlers) and joins its threads.
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // The port it listens on.
    int port() const;
    // "http://127.0.0.1:<port>" followed by target (path and optional query).
    std::string url(std::string_view target) const;

    // Sets the answer for a path (no query); unscripted paths answer 404.
    void script(const std::string& path, FakeReply reply);

    // Every request so far, in arrival order.
    std::vector<FakeRequest> requests() const;

    // Releases hanging handlers, stops listening and joins; later calls do nothing.
    void stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A loopback port that was just bound and closed again, so a connect to it is refused.
int closedLoopbackPort();

}  // namespace testing_support
