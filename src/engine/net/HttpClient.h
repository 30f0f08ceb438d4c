#pragma once
// HTTP GET and POST over curl's multi interface, pumped from the main loop: no
// worker threads, and every completion runs on the loop thread. While requests
// are out the client keeps a per-frame update in the director's scheduler and
// drops it when idle, so an idle game does not spin. Logs carry only the method,
// host and status, never a URL's path or query, nor any body.

#include <curl/curl.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpTypes.h"

namespace engine {

class HttpTransfer;

class HttpClient {
public:
    // Identifies a request for cancel(); never 0.
    using RequestId = uint64_t;

    // Built-in limits used where neither the request nor the client's defaults say otherwise.
    static constexpr std::chrono::milliseconds kConnectTimeout{5000};
    static constexpr std::chrono::milliseconds kTotalTimeout{15000};
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

    // defaults apply to every request; unset fields take the built-in limits.
    // The pump lives in the director's scheduler: a Director::reset() drops it, so
    // create clients after any reset.
    explicit HttpClient(const HttpOptions& defaults = {});
    // Cancels everything still out; no completion is called after this.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. done runs once, from a later poll (never inside this call),
    // also when the URL is refused before anything is sent.
    RequestId get(std::string_view url, const HttpOptions& options, HttpCompletion done);
    // Starts a POST of body with the given Content-Type; completes like get().
    RequestId post(std::string_view url, std::string body, std::string_view contentType,
                   const HttpOptions& options, HttpCompletion done);
    // POST of form fields, encoded as application/x-www-form-urlencoded.
    RequestId postForm(std::string_view url, const HttpFormFields& fields, const HttpOptions& options,
                       HttpCompletion done);

    // Drops a request whose completion has not run yet; its completion never runs.
    // Answers whether there was such a request.
    bool cancel(RequestId id);

    // Advances every transfer without blocking and runs the completions of those
    // that ended. The director's per-frame update calls it; tests may call it directly.
    void poll();

    // Requests whose completion has not run yet.
    std::size_t pending() const { return transfers_.size(); }

private:
    // Common path of every request: checks, sets up and hands the transfer to curl,
    // or queues its refusal for the next poll.
    RequestId start(std::string method, std::string_view url, std::string body, std::string_view contentType,
                    const HttpOptions& options, HttpCompletion done);
    // Request options with every unset field taken from the client's defaults.
    HttpOptions resolve(const HttpOptions& options) const;
    // Lets curl make progress and moves transfers it reports done to finished_.
    void collectFinished();
    // Keeps the per-frame update registered exactly while requests are pending.
    void updatePump();

    HttpOptions defaults_;  // every field set
    CURLM* multi_ = nullptr;
    // Every request from start until its completion is taken (running or ended).
    std::map<RequestId, std::unique_ptr<HttpTransfer>> transfers_;
    // Ended transfers waiting for their completion, in the order they ended.
    std::deque<RequestId> finished_;
    RequestId nextId_ = 1;
    uint64_t pumpId_ = 0;  // scheduler entry while requests are out, 0 when idle
    // Cleared by the destructor; a completion may destroy the client while poll() runs.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
