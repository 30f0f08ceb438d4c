#pragma once
// Checks a URL before anything is sent: only absolute http and https URLs with a
// host pass, so file:, ftp: and friends are refused without touching the network.

#include <string>
#include <string_view>

namespace engine {

// Outcome of checkHttpUrl: the host (for logs, which never show path or query) or why it failed.
struct HttpUrlCheck {
    bool valid = false;
    std::string host;
    std::string reason;
};

// Parses url and accepts it only when it is an absolute http(s) URL naming a host.
HttpUrlCheck checkHttpUrl(std::string_view url);

}  // namespace engine
