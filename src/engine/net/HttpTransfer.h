#pragma once
// One request's curl handle and the buffers it reads from and writes into. The
// client owns transfers; a transfer knows nothing of the loop or of other requests.

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "engine/net/HttpTypes.h"

namespace engine {

class HttpTransfer {
public:
    // What goes out: method "GET" or "POST"; body and content type are used by POST only.
    struct Outgoing {
        std::string method;
        std::string url;
        std::string body;
        std::string contentType;
    };

    // host is kept for the log line; done is handed back by takeCompletion.
    HttpTransfer(uint64_t id, std::string method, std::string host, HttpCompletion done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Builds the curl handle for the request with fully resolved options (every field set).
    // On failure the transfer is finished with an error and handle() stays null.
    bool prepare(Outgoing outgoing, const HttpOptions& options);
    // Ends the transfer before it started, e.g. for a refused URL.
    void fail(HttpError error, std::string message);
    // Ends the transfer from curl's final code for it.
    void complete(CURLcode code);

    // Identity, log facts, and the outcome once the transfer has ended.
    uint64_t id() const { return id_; }
    CURL* handle() const { return easy_; }
    const std::string& method() const { return method_; }
    const std::string& host() const { return host_; }
    const HttpResult& result() const { return result_; }
    HttpResult takeResult() { return std::move(result_); }
    HttpCompletion takeCompletion() { return std::move(done_); }

private:
    // curl's write callback: collects the reply and stops it at the size cap.
    static size_t onData(char* data, size_t size, size_t count, void* self);

    uint64_t id_;
    std::string method_;
    std::string host_;
    HttpCompletion done_;
    CURL* easy_ = nullptr;  // null before prepare() and when it failed
    curl_slist* headers_ = nullptr;
    std::string body_;  // curl reads the POST body from here while the transfer runs
    std::string reply_;
    std::size_t maxReply_ = 0;
    bool tooLarge_ = false;                 // the write callback hit the cap
    char errorText_[CURL_ERROR_SIZE] = {};  // curl's detailed reason for a failure
    HttpResult result_;
};

}  // namespace engine
