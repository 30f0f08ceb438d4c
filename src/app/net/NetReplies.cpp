/*
 * Checks ranking ids and notice lists by shape and size, without changing what it accepts.
 */
#include "app/net/NetReplies.h"

#include <algorithm>
#include <string>

namespace netreply {

using engine::json::Json;

bool isRankingId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

std::optional<Json> checkNotices(const Json& body) {
    if (!body.is_array()) return std::nullopt;
    Json texts = Json::array();
    for (const Json& text : body) {
        if (!text.is_string()) return std::nullopt;
        // Long or surplus texts are skipped without ending the loop, so a non-text entry after the
        // twentieth kept text still rejects the whole answer.
        if (texts.size() < kMaxNotices && text.get_ref<const std::string&>().size() <= kMaxNoticeBytes) {
            texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace netreply
