#include "engine/net/HttpClient.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/HttpUrl.h"

namespace engine {
namespace {

void initCurlOnce() {
    static std::once_flag once;
    // Never cleaned up: clients may live in statics that outlast main().
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The one line a request leaves in the log: method, host and outcome only.
void logOutcome(const HttpTransfer& transfer) {
    const HttpResult& r = transfer.result();
    std::string line = "http " + transfer.method() + " " + (transfer.host().empty() ? "-" : transfer.host());
    if (r.status != 0) line += " " + std::to_string(r.status);
    if (!r.ok) line += " failed: " + std::string(httpErrorName(r.error));
    log::debug(line);
}

}  // namespace

HttpClient::HttpClient(const HttpOptions& defaults) : defaults_(defaults) {
    initCurlOnce();
    if (!defaults_.connectTimeout) defaults_.connectTimeout = kConnectTimeout;
    if (!defaults_.totalTimeout) defaults_.totalTimeout = kTotalTimeout;
    if (!defaults_.maxReplyBytes) defaults_.maxReplyBytes = kMaxReplyBytes;
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    *alive_ = false;
    if (pumpId_) director().scheduler().unschedule(pumpId_);
    for (auto& [id, transfer] : transfers_)
        if (transfer->handle()) curl_multi_remove_handle(multi_, transfer->handle());
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

HttpClient::RequestId HttpClient::get(std::string_view url, const HttpOptions& options, HttpCompletion done) {
    return start("GET", url, {}, {}, options, std::move(done));
}

HttpClient::RequestId HttpClient::post(std::string_view url, std::string body, std::string_view contentType,
                                       const HttpOptions& options, HttpCompletion done) {
    return start("POST", url, std::move(body), contentType, options, std::move(done));
}

HttpClient::RequestId HttpClient::postForm(std::string_view url, const HttpFormFields& fields,
                                           const HttpOptions& options, HttpCompletion done) {
    return start("POST", url, formEncode(fields), "application/x-www-form-urlencoded", options,
                 std::move(done));
}

HttpOptions HttpClient::resolve(const HttpOptions& options) const {
    HttpOptions out = options;
    if (!out.connectTimeout) out.connectTimeout = defaults_.connectTimeout;
    if (!out.totalTimeout) out.totalTimeout = defaults_.totalTimeout;
    if (!out.maxReplyBytes) out.maxReplyBytes = defaults_.maxReplyBytes;
    if (!out.noProxy) out.noProxy = defaults_.noProxy;
    return out;
}

HttpClient::RequestId HttpClient::start(std::string method, std::string_view url, std::string body,
                                        std::string_view contentType, const HttpOptions& options,
                                        HttpCompletion done) {
    const RequestId id = nextId_++;
    HttpUrlCheck check = checkHttpUrl(url);
    auto transfer = std::make_unique<HttpTransfer>(id, method, check.host, std::move(done));
    bool running = false;
    if (!check.valid) {
        transfer->fail(HttpError::InvalidRequest, check.reason);
    } else if (!multi_) {
        transfer->fail(HttpError::Other, "HTTP client could not start");
    } else if (transfer->prepare(
                   {std::move(method), std::string(url), std::move(body), std::string(contentType)},
                   resolve(options))) {
        running = curl_multi_add_handle(multi_, transfer->handle()) == CURLM_OK;
        if (!running) transfer->fail(HttpError::Other, "could not start the transfer");
    }
    // A request that never started still completes from a later poll, like any other.
    if (!running) finished_.push_back(id);
    transfers_.emplace(id, std::move(transfer));
    updatePump();
    return id;
}

bool HttpClient::cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    if (it->second->handle()) curl_multi_remove_handle(multi_, it->second->handle());
    transfers_.erase(it);  // a stale entry in finished_ is skipped when delivered
    updatePump();
    return true;
}

void HttpClient::collectFinished() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* transfer = static_cast<HttpTransfer*>(owner);
        const CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
        curl_multi_remove_handle(multi_, msg->easy_handle);
        transfer->complete(code);
        finished_.push_back(transfer->id());
    }
}

void HttpClient::poll() {
    if (multi_) collectFinished();
    // Completions may start, cancel or poll again, or destroy this client: look each
    // request up afresh and stop as soon as the client is gone.
    const std::shared_ptr<bool> alive = alive_;
    for (size_t n = finished_.size(); n > 0 && !finished_.empty(); --n) {
        const RequestId id = finished_.front();
        finished_.pop_front();
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;  // cancelled
        std::unique_ptr<HttpTransfer> transfer = std::move(it->second);
        transfers_.erase(it);
        logOutcome(*transfer);
        HttpCompletion done = transfer->takeCompletion();
        HttpResult result = transfer->takeResult();
        transfer.reset();
        if (done) done(std::move(result));
        if (!*alive) return;
    }
    updatePump();
}

void HttpClient::updatePump() {
    Scheduler& scheduler = director().scheduler();
    if (!transfers_.empty() && !pumpId_) {
        pumpId_ = scheduler.scheduleUpdate(nullptr, [this](float) { poll(); });
    } else if (transfers_.empty() && pumpId_) {
        scheduler.unschedule(pumpId_);
        pumpId_ = 0;
    }
}

}  // namespace engine
