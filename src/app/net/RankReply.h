#pragma once
// The ranking server's replies read once, here, into the game's records: the
// server is not trusted, so ids must be plain and rows typed, but an odd area
// code or a long name is the screen's business (no flag, a fitted name), not a
// reason to lose the row.

#include <cstddef>
#include <optional>

#include "app/controllers/screens/RankReplies.h"
#include "engine/storage/Json.h"

namespace netreply {

// A row: `name` a text, `rank` and `time` numbers (taken whole, never below 0); `area` a text or
// absent (then empty). Nothing for anything else.
std::optional<ctr::screens::RankRow> readRankRow(const engine::json::Json& value);
// A plain ranking id (see isRankingId) as text, from a text or a whole number.
std::optional<std::string> readRankId(const engine::json::Json& value);
// A score's answer: an object, whose `id` is kept when plain. Nothing when the body is no object.
std::optional<ctr::screens::RankPost> readRankPost(const engine::json::Json& body);
// A page for `asked` ranks: an object with `id`, `ownRank` and `data` (a list, or absent for no
// rows). At most `asked` entries of `data` are read and counted as received. Nothing when the body
// is no object or its `data` is no list.
std::optional<ctr::screens::RankPage> readRankPage(const engine::json::Json& body, std::size_t asked);

}  // namespace netreply
