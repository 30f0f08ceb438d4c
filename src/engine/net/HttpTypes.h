#pragma once
// What an HTTP request may tune and what its completion reports. Kept apart from
// the client so that callers and fakes can speak about results without curl.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a request did not bring a 2xx reply; None when it did.
enum class HttpError {
    None,
    Timeout,         // connect or total time-out ran out
    Connect,         // refused, unreachable or unresolvable host
    TooLarge,        // the reply grew past the size cap and was cut off
    InvalidRequest,  // bad URL, scheme other than http/https, or bad content type; nothing was sent
    Status,          // a reply came but its status is not 2xx (body and status are kept)
    Other,           // TLS, protocol or local failures
};

// Stable lower-case name of an error kind, for logs and test messages.
std::string_view httpErrorName(HttpError error);

// Per-request (or client-wide) settings; an unset field falls back to the client's.
struct HttpOptions {
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> totalTimeout;
    // Largest reply body accepted; a longer one aborts the transfer with TooLarge.
    std::optional<std::size_t> maxReplyBytes;
    // Hosts reached without a proxy, as curl's no-proxy list ("*" for all); unset keeps the environment's.
    std::optional<std::string> noProxy;
};

// The one report each request gets.
struct HttpResult {
    // True only when a reply arrived whole with a status from 200 to 299.
    bool ok = false;
    // HTTP status of the reply, 0 when none arrived.
    long status = 0;
    // Reply text as received (also for non-2xx replies); empty on transport failures.
    std::string body;
    HttpError error = HttpError::None;
    // Short human-readable reason; never holds the URL's path, query or any body.
    std::string message;
};

// Called exactly once per request, on the loop thread, unless the request was
// cancelled or its client destroyed first.
using HttpCompletion = std::function<void(HttpResult)>;

}  // namespace engine
