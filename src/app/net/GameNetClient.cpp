#include "app/net/GameNetClient.h"

#include <cmath>
#include <utility>

#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/NetReplies.h"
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
    if (!options_.maxReplyBytes) options_.maxReplyBytes = kMaxReplyBytes;
}

void GameNetClient::notice(const std::string& playerName, Reply reply) {
    send(endpoints_.noticePort, "/Z7Server/notice", withLanguage({{"name", playerName}}), Kind::Notices,
         std::move(reply));
}

void GameNetClient::addnotice(int templateId, const std::vector<std::string>& args) {
    Json command{{"id", templateId}};
    for (std::size_t i = 0; i < args.size(); ++i) command["para" + std::to_string(i + 1)] = args[i];
    send(endpoints_.noticePort, "/Z7Server/addnotice", withLanguage(std::move(command)), Kind::Ignored,
         nullptr);
}

void GameNetClient::addrank(const std::string& playerName, double score, Reply reply) {
    Json command{{"name", playerName}, {"time", static_cast<int64_t>(std::ceil(score))}, {"id", playerId()}};
    send(endpoints_.rankPort, "/Z7RankServer/addrank", withLanguage(std::move(command)), Kind::RankPost,
         std::move(reply));
}

void GameNetClient::getrank(int from, int to, Reply reply) {
    Json command{{"begin", from}, {"end", to}, {"id", playerId()}};
    send(endpoints_.rankPort, "/Z7RankServer/getrank", withLanguage(std::move(command)), Kind::RankPage,
         std::move(reply));
}

void GameNetClient::send(int port, const char* path, Json command, Kind kind, Reply reply) {
    std::string body = "jsonmsg=" + ZZBase64::encode(engine::json::dump(command));
    const std::string url = endpoints_.scheme + "://" + endpoints_.host + ":" + std::to_string(port) + path;
    engine::log::debug("net: POST " + std::string(path) + " (" + std::to_string(body.size()) + " bytes)");
    http_.post(
        url, std::move(body), "application/x-www-form-urlencoded", options_,
        [this, kind, reply = std::move(reply)](engine::HttpResult result) {
            std::optional<Json> record;
            if (result.status >= 200 && result.status <= 206 && result.error == engine::HttpError::None) {
                std::optional<Json> body;
                if (auto text = ZZBase64::decode(result.body); text && !text->empty()) {
                    body = engine::json::parse(*text);
                }
                if (body) {
                    switch (kind) {
                        case Kind::Notices:
                            body = netreply::checkNotices(*body);
                            break;
                        case Kind::RankPost:
                            body = netreply::checkRankPost(*body);
                            break;
                        case Kind::RankPage:
                            body = netreply::checkRankPage(*body);
                            break;
                        case Kind::Ignored:
                            break;
                    }
                }
                if (body) {
                    record = Json{{"body", std::move(*body)}};
                } else {
                    engine::log::info("net: no response");
                }
            } else if (result.status == 0) {
                reportUnreachable();
            }
            if (reply) reply(std::move(record));
        });
}

void GameNetClient::reportUnreachable() {
    if (reportedUnreachable_) return;
    reportedUnreachable_ = true;
    engine::log::warn("net: the notice and ranking servers at " + endpoints_.host +
                      " cannot be reached; the game plays on without them");
}

}  // namespace net
