/*
 * Turns ranking JSON into checked rows, ids and pages, and formats a row's flag path and time.
 * readRankPage drives the readers; a part that fails its check comes back as nullopt and is left
 * out, so a bad row or id does not cost the rest of the page.
 */
#include "app/views/Ranking/RankReply.h"

#include <cctype>
#include <cmath>

namespace views {

namespace {

constexpr std::size_t kMaxId = 64;
constexpr std::size_t kMaxArea = 8;

// A whole number of 0 or more, written as an integer or a float without fraction.
std::optional<long long> wholeNumber(const engine::json::Json& value) {
    // Tested before the signed case because the JSON library counts an unsigned number as an
    // integer too.
    if (value.is_number_unsigned()) return static_cast<long long>(value.get<unsigned long long>());
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        return n < 0 ? std::nullopt : std::optional<long long>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 3.0 gives 3, while 3.5, negatives, infinities and NaN are refused. The cap lies below
        // 2^53, so each accepted double is an exact whole number that fits the cast.
        if (!std::isfinite(d) || d < 0 || d != std::floor(d) || d > 9.0e15) return std::nullopt;
        return static_cast<long long>(d);
    }
    return std::nullopt;
}

}  // namespace

std::optional<RankRow> readRankRow(const engine::json::Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto name = value.find("name");
    const auto rank = value.find("rank");
    const auto time = value.find("time");
    if (name == value.end() || !name->is_string() || rank == value.end() || time == value.end())
        return std::nullopt;
    const auto r = wholeNumber(*rank);
    const auto t = wholeNumber(*time);
    if (!r || !t) return std::nullopt;
    RankRow row{name->get<std::string>(), *r, *t, {}};
    // A missing or non-text area leaves the field empty and the row is still accepted.
    if (const auto area = value.find("area"); area != value.end() && area->is_string())
        row.area = area->get<std::string>();
    return row;
}

std::optional<std::string> readRankId(const engine::json::Json& value) {
    // A number becomes its JSON text, so 42 and "42" give the same id.
    if (value.is_number_integer() || value.is_number_unsigned()) return engine::json::dump(value);
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty() || text.size() > kMaxId) return std::nullopt;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '_' && c != '-') return std::nullopt;
    return text;
}

RankPage readRankPage(const engine::json::Json& reply, std::size_t pageLength) {
    RankPage page;
    if (!reply.is_object()) return page;
    const engine::json::Json* body = engine::json::getObject(reply, "body");
    const engine::json::Json& from = body ? *body : reply;
    if (const auto id = from.find("id"); id != from.end()) page.id = readRankId(*id);
    if (const auto own = from.find("ownRank"); own != from.end()) page.own = readRankRow(*own);
    if (const engine::json::Json* data = engine::json::getArray(from, "data")) {
        for (const auto& value : *data) {
            // Counts accepted rows only: with pageLength 2, an unreadable entry followed by three
            // good ones yields the first two good ones.
            if (page.rows.size() >= pageLength) break;
            if (auto row = readRankRow(value)) page.rows.push_back(std::move(*row));
        }
    }
    return page;
}

std::optional<std::string> flagImage(const std::string& area) {
    if (area.empty() || area.size() > kMaxArea) return std::nullopt;
    // Letters and digits only, so no slash or dot from the reply can change the path built below.
    for (unsigned char c : area)
        if (!std::isalnum(c)) return std::nullopt;
    return "images/flags/" + area + ".png";
}

// 53 hours give 2 days and 5 hours.
std::string survivalTime(long long hours, const std::string& dayDesc, const std::string& hourDesc) {
    return std::to_string(hours / 24) + dayDesc + "\n" + std::to_string(hours % 24) + hourDesc;
}

}  // namespace views
