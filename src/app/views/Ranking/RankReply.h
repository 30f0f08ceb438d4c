#pragma once
// A ranking reply read defensively: the server's text is not trusted, so every
// row is checked and a page never holds more rows than were asked for.

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace views {

// One ranking row: player name, rank, survival hours and area code.
struct RankRow {
    std::string name;
    long long rank = 0;
    long long time = 0;
    std::string area;
};

struct RankPage {
    std::optional<std::string> id;  // the player's ranking id, when well formed
    std::optional<RankRow> own;     // the player's own row
    std::vector<RankRow> rows;      // in rank order, at most the page length
};

// A row from JSON: name a string, rank and time whole numbers of 0 or more; area optional.
std::optional<RankRow> readRankRow(const engine::json::Json& value);
// The reply's body (or the reply itself when it has none), keeping at most pageLength rows.
RankPage readRankPage(const engine::json::Json& reply, std::size_t pageLength);
// An id is a whole number or a string of letters, digits, '_' and '-' of at most 64 characters.
std::optional<std::string> readRankId(const engine::json::Json& value);
// The flag image of an area code, only for a short code of letters and digits.
std::optional<std::string> flagImage(const std::string& area);
// "<d><dayDesc>\n<h><hourDesc>" for a number of hours.
std::string survivalTime(long long hours, const std::string& dayDesc, const std::string& hourDesc);

}  // namespace views
