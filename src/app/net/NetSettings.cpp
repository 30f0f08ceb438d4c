/*
 * Starts from the built-in endpoints and overlays the host and ports found in the environment,
 * each independently of the others.
 */
#include "app/net/NetSettings.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace netcfg {
namespace {

// A port from the environment; the default stays when the value is not a port.
int portFrom(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // An empty variable counts as unset and prints no complaint.
    if (!text || !*text) return fallback;
    const std::string_view value{text};
    int port = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
    // The number must fill the whole text: "4500x" stops at the x and is refused, as is a leading
    // blank or plus sign.
    if (error != std::errc{} || end != value.data() + value.size() || port < 1 || port > 65535) {
        std::cerr << "net: " << name << " is not a port; keeping " << fallback << "\n";
        return fallback;
    }
    return port;
}

}  // namespace

Endpoints endpoints() {
    Endpoints result;
    if (const char* host = std::getenv("WH_NET_HOST"); host && *host) result.host = host;
    result.noticePort = portFrom("WH_NET_NOTICE_PORT", result.noticePort);
    result.rankPort = portFrom("WH_NET_RANK_PORT", result.rankPort);
    return result;
}

}  // namespace netcfg
