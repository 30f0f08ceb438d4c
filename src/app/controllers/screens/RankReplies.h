#pragma once
// What the ranking server answers, as the game reads it. The network client
// checks each reply once (app/net/RankReply) and hands on these records, so the
// rules and the ranking screen never read the server's JSON themselves.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ctr::screens {

// One ranking row: the player name as sent (the screen fits it into its box), the rank and the
// survival time in whole hours (never below 0), and the area code, which only chooses a flag.
struct RankRow {
    std::string name;
    long long rank = 0;
    long long time = 0;
    std::string area;
};

// One page of the ranking.
struct RankPage {
    std::optional<std::string> id;  // the player's ranking id, when plain
    std::optional<RankRow> own;     // the player's own row
    std::vector<RankRow> rows;      // the readable rows, in rank order
    // Rows the server sent for the ranks asked (readable or not): the next page starts after them,
    // so a row that could not be read never makes the next page repeat ranks already shown.
    std::size_t received = 0;
};

// The answer to a posted score.
struct RankPost {
    std::optional<std::string> id;  // the player's ranking id, when plain
};

}  // namespace ctr::screens
