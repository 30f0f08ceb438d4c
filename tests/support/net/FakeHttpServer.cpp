/*
 * Runs a cpp-httplib server on a background thread and answers from a table that tests fill by
 * path. Handlers and the test thread share the script, the request log and the stop flags under
 * one mutex; a handler copies its reply under that lock and builds the response after releasing
 * it. The constructor returns only once the server is running, and stop() wakes waiting handlers
 * before it joins the thread.
 */
#include "support/net/FakeHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a prefix does not match. The casts are
    // needed because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

FakeRequest record(const httplib::Request& req) {
    FakeRequest out{req.method, req.path, {}, {}, req.body};
    // The query is cut from the raw target: "/a?x=1" gives "x=1", while "/a" leaves it empty.
    const size_t mark = req.target.find('?');
    if (mark != std::string::npos) out.query = req.target.substr(mark + 1);
    for (const auto& [name, value] : req.headers) out.headers.emplace_back(name, value);
    return out;
}

}  // namespace

std::string FakeRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (sameName(key, name)) return value;
    return {};
}

struct FakeHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    // Hanging and delayed handlers wait on this until stop() sets `stopping`.
    std::condition_variable released;
    bool stopping = false;
    bool stopped = false;
    std::map<std::string, FakeReply> script;
    std::vector<FakeRequest> requests;

    void handle(const httplib::Request& req, httplib::Response& res);
};

void FakeHttpServer::State::handle(const httplib::Request& req, httplib::Response& res) {
    FakeReply reply;
    {
        std::unique_lock lock(mutex);
        // Logged before any waiting, so a test can see a request in requests() while its reply
        // still hangs.
        requests.push_back(record(req));
        auto it = script.find(req.path);
        if (it == script.end()) {
            reply.status = 404;
            reply.body = "no script for this path";
        } else {
            reply = it->second;
        }
        // Waiting releases the mutex, so other requests and script() go on meanwhile. Once
        // stopping is set, the delay below ends at once too, and the handler goes on to fill in
        // its reply.
        if (reply.hang) released.wait(lock, [&] { return stopping; });
        if (reply.delay.count() > 0) released.wait_for(lock, reply.delay, [&] { return stopping; });
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    std::string body = reply.oversize > 0 ? std::string(reply.oversize, 'x') : std::move(reply.body);
    if (!reply.chunked) {
        res.set_content(body, reply.contentType.c_str());
        return;
    }
    // The library calls the provider after this handler has returned, so the lambda shares
    // ownership of the body.
    auto shared = std::make_shared<std::string>(std::move(body));
    res.set_chunked_content_provider(reply.contentType, [shared](size_t offset, httplib::DataSink& sink) {
        constexpr size_t kChunk = 16 * 1024;
        if (offset >= shared->size()) {
            sink.done();
            return true;
        }
        // A 40000-byte body goes out as 16384, 16384 and 7232 bytes; the call at offset 40000 then
        // ends the stream.
        const size_t n = std::min(kChunk, shared->size() - offset);
        return sink.write(shared->data() + offset, n);
    });
}

FakeHttpServer::FakeHttpServer() : state_(std::make_unique<State>()) {
    State& s = *state_;
    // One request per connection: nothing idles in keep-alive, so stop() returns at once.
    s.server.set_keep_alive_max_count(1);
    const auto handler = [&s](const httplib::Request& req, httplib::Response& res) { s.handle(req, res); };
    s.server.Get(".*", handler);
    s.server.Post(".*", handler);
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("fake HTTP server could not bind 127.0.0.1");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // stop() before the accept loop runs would be ignored and leave join() waiting.
    for (int i = 0; i < 5000 && !s.server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A throwing constructor skips the destructor, so the thread is joined here: destroying a
    // joinable std::thread terminates the program.
    if (!s.server.is_running()) {
        s.server.stop();
        s.thread.join();
        throw std::runtime_error("fake HTTP server did not start");
    }
}

FakeHttpServer::~FakeHttpServer() {
    stop();
}

void FakeHttpServer::stop() {
    {
        // Setting the flag under the waiters' mutex means no wake-up is lost. The lock must be
        // gone before join(), since woken handlers need it to finish.
        std::lock_guard lock(state_->mutex);
        if (state_->stopped) return;
        state_->stopped = true;
        state_->stopping = true;
    }
    state_->released.notify_all();
    state_->server.stop();
    state_->thread.join();
}

int FakeHttpServer::port() const {
    return state_->port;
}

std::string FakeHttpServer::url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(target);
}

void FakeHttpServer::script(const std::string& path, FakeReply reply) {
    std::lock_guard lock(state_->mutex);
    state_->script[path] = std::move(reply);
}

std::vector<FakeRequest> FakeHttpServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

int closedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket for a loopback port");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    ::close(fd);
    if (!bound) throw std::runtime_error("could not bind a loopback port");
    return ntohs(addr.sin_port);
}

}  // namespace testing_support
