#pragma once
// Where the notice board and the ranking live and how their messages are
// scrambled: one place, shared with the servers' own configuration.

#include <string>
#include <string_view>

namespace netcfg {

// The 64 symbols of the message codec, position p standing for the 6-bit value p.
// A permutation of A-Z, a-z, 0-9, '-' and '_', so an encoded body needs no
// escaping in a form; the servers hold the same table.
inline constexpr std::string_view kCodecTable =
    "18vy-rGmdN2uz_xOqCYBJ7ltgjHUhKTI3eAWcDabnFpko5fwPLZX4Vi0Q6EMSRs9";

// Both servers sit on one host and speak plain HTTP, which is what they serve.
struct Endpoints {
    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int noticePort = 4500;
    int rankPort = 4510;
};

// The shipped endpoints, with the host and ports taken from WH_NET_HOST,
// WH_NET_NOTICE_PORT and WH_NET_RANK_PORT when those are set (a port must be 1-65535).
Endpoints endpoints();

}  // namespace netcfg
