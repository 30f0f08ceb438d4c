#pragma once
// What the game accepts of the servers' replies: each reply's `body` is
// type-checked and bounded before any caller sees it, so a broken or hostile
// server can neither flood the marquee nor plant an odd ranking id.

#include <optional>
#include <string_view>

#include "engine/storage/Json.h"

namespace netreply {

// Notices shown from one answer, and the longest notice text in bytes.
inline constexpr std::size_t kMaxNotices = 20;
inline constexpr std::size_t kMaxNoticeBytes = 256;
// Ranking rows kept from one page.
inline constexpr std::size_t kMaxRankRows = 100;

// Whether a ranking id is short and plain: 1 to 64 of A-Z a-z 0-9 '-' '_'.
bool isRankingId(std::string_view id);

// A notice answer: a list of texts; the first kMaxNotices that are short enough, kept exactly
// as sent. Nothing when the body is not a list of texts.
std::optional<engine::json::Json> checkNotices(const engine::json::Json& body);

// A score answer: an object whose `id`, when it is a plain ranking id (text or whole number),
// is kept as given; any other `id` is dropped. Nothing when the body is not an object.
std::optional<engine::json::Json> checkRankPost(const engine::json::Json& body);

// A ranking page: an object with `id` as for a score answer, `ownRank` when it is a well-formed
// row, and `data`: the well-formed rows (name, rank, time, area) up to kMaxRankRows. Nothing
// when the body is not an object or `data` is present and not a list.
std::optional<engine::json::Json> checkRankPage(const engine::json::Json& body);

}  // namespace netreply
