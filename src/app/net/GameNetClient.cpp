/*
 * Turns each call into a JSON command stamped with the language, then encodes and posts it through
 * one shared send step. The HTTP callback decodes the reply and passes it to the request's own
 * lambda, which checks its shape, informs the caller and reports whether the check passed. That
 * verdict only decides what is logged.
 */
#include "app/net/GameNetClient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/NetReplies.h"
#include "app/net/RankReply.h"
#include "app/net/ZZBase64.h"
#include "engine/base/Log.h"

namespace net {
namespace {

using engine::json::Json;

Json withLanguage(Json command) {
    command["inter"] = languageCode(mdr::data().settings.lang);
    return command;
}

// The known ranking id as it was given, or the number 0.
Json playerId() {
    const auto& id = mdl::current().playerid;
    if (id && !id->empty()) return *id;
    return 0;
}

}  // namespace

int languageCode(const std::string& lang) {
    if (lang == "cn") return 1;
    if (lang == "tn") return 3;
    return 2;
}

GameNetClient::GameNetClient(netcfg::Endpoints endpoints, engine::HttpOptions options)
    : endpoints_(std::move(endpoints)), options_(std::move(options)) {
    // Fills in a missing limit only; one set by the caller stands.
    if (!options_.maxReplyBytes) options_.maxReplyBytes = kMaxReplyBytes;
}

void GameNetClient::notice(const std::string& playerName, Reply reply) {
    send(endpoints_.noticePort, "/Z7Server/notice", withLanguage({{"name", playerName}}),
         [reply = std::move(reply)](std::optional<Json> body) {
             std::optional<Json> texts = body ? netreply::checkNotices(*body) : std::nullopt;
             if (reply) reply(texts ? std::optional<Json>(Json{{"body", std::move(*texts)}}) : std::nullopt);
             // With no body there was nothing to check, so this answers true; send notes the
             // unread reply itself.
             return !body || texts.has_value();
         });
}

void GameNetClient::addnotice(int templateId, const std::vector<std::string>& args) {
    Json command{{"id", templateId}};
    // Arguments are numbered from 1: two of them become para1 and para2.
    for (std::size_t i = 0; i < args.size(); ++i) command["para" + std::to_string(i + 1)] = args[i];
    send(endpoints_.noticePort, "/Z7Server/addnotice", withLanguage(std::move(command)), nullptr);
}

void GameNetClient::addrank(const std::string& playerName, double score, PostReply reply) {
    // The score is rounded up to a whole number, so 12.1 is sent as 13.
    Json command{{"name", playerName}, {"time", static_cast<int64_t>(std::ceil(score))}, {"id", playerId()}};
    send(endpoints_.rankPort, "/Z7RankServer/addrank", withLanguage(std::move(command)),
         [reply = std::move(reply)](std::optional<Json> body) {
             auto post = body ? netreply::readRankPost(*body) : std::nullopt;
             if (reply) reply(post);
             return !body || post.has_value();
         });
}

void GameNetClient::getrank(int from, int to, PageReply reply) {
    Json command{{"begin", from}, {"end", to}, {"id", playerId()}};
    // Both ends count, so 1 to 10 asks for 10 rows. A reversed range such as 5 to 3 gives -1,
    // which is raised to 0 before the cast to an unsigned type could make it huge.
    const auto asked = static_cast<std::size_t>(std::max(to - from + 1, 0));
    send(endpoints_.rankPort, "/Z7RankServer/getrank", withLanguage(std::move(command)),
         [reply = std::move(reply), asked](std::optional<Json> body) {
             auto page = body ? netreply::readRankPage(*body, asked) : std::nullopt;
             if (reply) reply(std::move(page));
             return !body || page.has_value();
         });
}

void GameNetClient::send(int port, const char* path, Json command, OnBody onBody) {
    std::string body = "jsonmsg=" + ZZBase64::encode(engine::json::dump(command));
    const std::string url = endpoints_.scheme + "://" + endpoints_.host + ":" + std::to_string(port) + path;
    engine::log::debug("net: POST " + std::string(path) + " (" + std::to_string(body.size()) + " bytes)");
    // The callback uses this client's members, so it must not run once the client is gone.
    http_.post(url, std::move(body), "application/x-www-form-urlencoded", options_,
               [this, onBody = std::move(onBody)](engine::HttpResult result) {
                   std::optional<Json> decoded;
                   const bool good = result.status >= 200 && result.status <= 206 &&
                                     result.error == engine::HttpError::None;
                   if (good) {
                       // Undecodable or empty text leaves `decoded` without a value, just as a
                       // JSON parse failure does.
                       if (auto text = ZZBase64::decode(result.body); text && !text->empty()) {
                           decoded = engine::json::parse(*text);
                       }
                   } else if (result.status == 0) {
                       // Status 0 is treated as no answer from the host. Other failed statuses
                       // still give the callback nothing, but do not raise this warning.
                       reportUnreachable();
                   }
                   // Noted before the body is moved into the callback; the log decision below
                   // needs it afterwards.
                   const bool read = decoded.has_value();
                   const bool passed = onBody ? onBody(std::move(decoded)) : true;
                   if (good && (!read || !passed)) engine::log::info("net: no response");
               });
}

void GameNetClient::reportUnreachable() {
    if (reportedUnreachable_) return;
    // Never cleared, so a later outage of the same client adds no second warning.
    reportedUnreachable_ = true;
    engine::log::warn("net: the notice and ranking servers at " + endpoints_.host +
                      " cannot be reached; the game plays on without them");
}

}  // namespace net
