#include "app/net/NetReplies.h"

#include <algorithm>
#include <string>

namespace netreply {
namespace {

using engine::json::Json;

// A ranking id as text, when the value is a plain one.
std::optional<Json> plainId(const Json& value) {
    if (value.is_string() && isRankingId(value.get_ref<const std::string&>())) return value;
    if (value.is_number_integer() && isRankingId(std::to_string(value.get<int64_t>()))) return value;
    if (value.is_number_unsigned() && isRankingId(std::to_string(value.get<uint64_t>()))) return value;
    return std::nullopt;
}

// Copies a plain `id` of body into out.
void keepId(const Json& body, Json& out) {
    if (auto it = body.find("id"); it != body.end()) {
        if (auto id = plainId(*it)) out["id"] = *id;
    }
}

// A ranking row with the four members of their types, texts bounded; nothing otherwise.
std::optional<Json> checkRow(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    auto name = row.find("name");
    auto rank = row.find("rank");
    auto time = row.find("time");
    auto area = row.find("area");
    if (name == row.end() || !name->is_string() ||
        name->get_ref<const std::string&>().size() > kMaxNoticeBytes) {
        return std::nullopt;
    }
    if (rank == row.end() || !rank->is_number() || time == row.end() || !time->is_number())
        return std::nullopt;
    if (area == row.end() || !area->is_string() || area->get_ref<const std::string&>().size() > 8) {
        return std::nullopt;
    }
    return Json{{"name", *name}, {"rank", *rank}, {"time", *time}, {"area", *area}};
}

}  // namespace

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
        if (texts.size() < kMaxNotices && text.get_ref<const std::string&>().size() <= kMaxNoticeBytes) {
            texts.push_back(text);
        }
    }
    return texts;
}

std::optional<Json> checkRankPost(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    Json out = Json::object();
    keepId(body, out);
    return out;
}

std::optional<Json> checkRankPage(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    Json out = Json::object();
    keepId(body, out);
    if (auto own = body.find("ownRank"); own != body.end()) {
        if (auto row = checkRow(*own)) out["ownRank"] = *row;
    }
    Json rows = Json::array();
    if (auto data = body.find("data"); data != body.end()) {
        if (!data->is_array()) return std::nullopt;
        for (const Json& entry : *data) {
            if (rows.size() >= kMaxRankRows) break;
            if (auto row = checkRow(entry)) rows.push_back(*row);
        }
    }
    out["data"] = std::move(rows);
    return out;
}

}  // namespace netreply
