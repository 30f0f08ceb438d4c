/*
 * Converts parsed ranking replies into typed records, building pages from rows and ids. A wrong
 * outer shape rejects the whole reply, while a bad id or row inside it is merely left out. Numbers
 * pass through one conversion that bounds them before they become signed integers.
 */
#include "app/net/RankReply.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/net/NetReplies.h"

namespace netreply {
namespace {

using engine::json::Json;

// Beyond any survival time or rank a game can reach, and inside a long long.
constexpr double kLargest = 9.0e15;

// A number as a whole one of 0 or more: fractions cut off, negatives and non-finite values 0.
std::optional<long long> whole(const Json& value) {
    // Unsigned values are tested first because they also answer true to is_number_integer. Capping
    // before the cast keeps one beyond the signed range from turning negative.
    if (value.is_number_unsigned()) {
        const auto n = value.get<unsigned long long>();
        return static_cast<long long>(
            std::min<unsigned long long>(n, static_cast<unsigned long long>(kLargest)));
    }
    if (value.is_number_integer()) return std::max<long long>(value.get<long long>(), 0);
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d < 0) return 0;
        // 12.9 becomes 12, and 1e300 is cut to the cap, since casting a double outside the
        // target's range is undefined.
        return static_cast<long long>(std::floor(std::min(d, kLargest)));
    }
    return std::nullopt;
}

}  // namespace

std::optional<ctr::screens::RankRow> readRankRow(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto name = value.find("name");
    const auto rank = value.find("rank");
    const auto time = value.find("time");
    if (name == value.end() || !name->is_string() || rank == value.end() || time == value.end())
        return std::nullopt;
    const auto r = whole(*rank);
    const auto t = whole(*time);
    // A rank or time sent as text, such as "3", has no whole value and costs the row.
    if (!r || !t) return std::nullopt;
    ctr::screens::RankRow row{name->get<std::string>(), *r, *t, {}};
    if (const auto area = value.find("area"); area != value.end() && area->is_string())
        row.area = area->get<std::string>();
    return row;
}

std::optional<std::string> readRankId(const Json& value) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
        // Numeric ids become decimal text, so 42 and "42" give the same id. Fractional numbers
        // fall through to the refusal below.
        text = std::to_string(value.get<unsigned long long>());
    } else if (value.is_number_integer()) {
        text = std::to_string(value.get<long long>());
    } else {
        return std::nullopt;
    }
    if (!isRankingId(text)) return std::nullopt;
    return text;
}

std::optional<ctr::screens::RankPost> readRankPost(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    ctr::screens::RankPost post;
    // A refused id leaves `post.id` empty, yet the post itself is still returned.
    if (const auto id = body.find("id"); id != body.end()) post.id = readRankId(*id);
    return post;
}

std::optional<ctr::screens::RankPage> readRankPage(const Json& body, std::size_t asked) {
    if (!body.is_object()) return std::nullopt;
    ctr::screens::RankPage page;
    if (const auto id = body.find("id"); id != body.end()) page.id = readRankId(*id);
    if (const auto own = body.find("ownRank"); own != body.end()) page.own = readRankRow(*own);
    if (const auto data = body.find("data"); data != body.end()) {
        // A `data` of the wrong type discards the id and own rank read above as well.
        if (!data->is_array()) return std::nullopt;
        for (const Json& entry : *data) {
            if (page.received >= asked) break;
            // Counted before the row is read: ten entries with two malformed give 10 received but
            // 8 rows.
            ++page.received;
            if (auto row = readRankRow(entry)) page.rows.push_back(std::move(*row));
        }
    }
    return page;
}

}  // namespace netreply
