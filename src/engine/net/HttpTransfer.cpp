#include "engine/net/HttpTransfer.h"

#include <algorithm>

namespace engine {
namespace {

// curl takes 0 as "no time-out": never let a caller's 0 or negative value mean that.
long clampMs(std::chrono::milliseconds ms) {
    return static_cast<long>(std::max<int64_t>(1, ms.count()));
}

// A header value must not smuggle in further header lines.
bool safeHeaderValue(const std::string& value) {
    return !value.empty() && value.find_first_of("\r\n") == std::string::npos &&
           value.find('\0') == std::string::npos;
}

HttpError errorFor(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::Connect;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidRequest;
        default:
            return HttpError::Other;
    }
}

}  // namespace

HttpTransfer::HttpTransfer(uint64_t id, std::string method, std::string host, HttpCompletion done)
    : id_(id), method_(std::move(method)), host_(std::move(host)), done_(std::move(done)) {}

HttpTransfer::~HttpTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

bool HttpTransfer::prepare(Outgoing out, const HttpOptions& options) {
    const bool post = out.method == "POST";
    if (post && !safeHeaderValue(out.contentType)) {
        fail(HttpError::InvalidRequest, "content type is empty or spans lines");
        return false;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        fail(HttpError::Other, "could not create a transfer");
        return false;
    }
    maxReply_ = *options.maxReplyBytes;
    body_ = std::move(out.body);
    bool set = true;
    const auto opt = [&](CURLoption option, auto value) {
        set = set && curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    opt(CURLOPT_URL, out.url.c_str());
    opt(CURLOPT_PRIVATE, static_cast<void*>(this));
    opt(CURLOPT_ERRORBUFFER, errorText_);
    opt(CURLOPT_NOSIGNAL, 1L);
    opt(CURLOPT_PROTOCOLS_STR, "http,https");
    opt(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    opt(CURLOPT_FOLLOWLOCATION, 0L);
    opt(CURLOPT_SSL_VERIFYPEER, 1L);
    opt(CURLOPT_SSL_VERIFYHOST, 2L);
    opt(CURLOPT_CONNECTTIMEOUT_MS, clampMs(*options.connectTimeout));
    opt(CURLOPT_TIMEOUT_MS, clampMs(*options.totalTimeout));
    // Lets curl refuse an announced oversize reply before reading it; 0 would mean "no cap".
    if (maxReply_ > 0) opt(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReply_));
    opt(CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
    opt(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (options.noProxy) opt(CURLOPT_NOPROXY, options.noProxy->c_str());
    if (post) {
        headers_ = curl_slist_append(headers_, ("Content-Type: " + out.contentType).c_str());
        // No 100-continue round trip: bodies are small and some servers never answer it.
        headers_ = curl_slist_append(headers_, "Expect:");
        set = set && headers_;
        opt(CURLOPT_POST, 1L);
        opt(CURLOPT_POSTFIELDS, body_.data());
        opt(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        opt(CURLOPT_HTTPHEADER, headers_);
    } else {
        opt(CURLOPT_HTTPGET, 1L);
    }
    if (!set) {
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
        fail(HttpError::Other, "could not set up the transfer");
    }
    return set;
}

void HttpTransfer::fail(HttpError error, std::string message) {
    result_ = HttpResult{false, 0, {}, error, std::move(message)};
}

void HttpTransfer::complete(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    result_.status = status;
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        result_.error = HttpError::TooLarge;
        result_.message = "reply exceeds " + std::to_string(maxReply_) + " bytes";
    } else if (code != CURLE_OK) {
        result_.error = errorFor(code);
        result_.message = errorText_[0] ? errorText_ : curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
        result_.error = HttpError::Status;
        result_.message = "HTTP status " + std::to_string(status);
        result_.body = std::move(reply_);
    } else {
        result_.ok = true;
        result_.body = std::move(reply_);
    }
}

size_t HttpTransfer::onData(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // reply_ never grows past maxReply_, so the subtraction cannot wrap.
    if (bytes > transfer->maxReply_ - transfer->reply_.size()) {
        transfer->tooLarge_ = true;
        return 0;  // aborts the transfer with a write error
    }
    transfer->reply_.append(data, bytes);
    return bytes;
}

}  // namespace engine
