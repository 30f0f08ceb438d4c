#pragma once
// What the game accepts of the notice server's replies and of any ranking id:
// a reply's `body` is type-checked and bounded before any caller sees it, so a
// broken or hostile server can neither flood the marquee nor plant an odd
// ranking id. The ranking's own replies are read in RankReply.

#include <optional>
#include <string_view>

#include "engine/storage/Json.h"

namespace netreply {

// Notices shown from one answer, and the longest notice text in bytes.
inline constexpr std::size_t kMaxNotices = 20;
inline constexpr std::size_t kMaxNoticeBytes = 256;

// Whether a ranking id is short and plain: 1 to 64 of A-Z a-z 0-9 '-' '_'.
bool isRankingId(std::string_view id);

// A notice answer: a list of texts; the first kMaxNotices that are short enough, kept exactly
// as sent. Nothing when the body is not a list of texts.
std::optional<engine::json::Json> checkNotices(const engine::json::Json& body);

}  // namespace netreply
