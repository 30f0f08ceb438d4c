#pragma once
// The game's client of the notice board and the ranking: each request is one
// POST of "jsonmsg=" and the encoded JSON command, and each reply, decoded and
// checked, reaches its callback exactly once (nothing on any failure). The
// client keeps no queue and never retries: callers decide that. Logs hold only
// the path and the body's length; the first failure says once that the servers
// cannot be reached and that the game plays on.

#include <memory>
#include <string>
#include <vector>

#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/net/NetSettings.h"
#include "engine/net/HttpClient.h"

namespace net {

class GameNetClient : public ctr::screens::NetClient, public ctr::screens::RankingClient {
public:
    // Both contracts answer with the same decoded record, or nothing.
    using Reply = ctr::screens::NetClient::Reply;

    // Replies larger than this are cut off and count as failed.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    // The HTTP client lives in the director's scheduler: create this after any reset.
    explicit GameNetClient(netcfg::Endpoints endpoints, engine::HttpOptions options = {});

    void notice(const std::string& playerName, Reply reply) override;
    void addnotice(int templateId, const std::vector<std::string>& args) override;
    void addrank(const std::string& playerName, double score, Reply reply) override;
    // Asks for the ranks from..to inclusive; the reply's body holds `id`, `ownRank` and `data`.
    void getrank(int from, int to, Reply reply) override;

    // Requests still out.
    std::size_t pending() const { return http_.pending(); }

private:
    // Which reply check a request's body goes through.
    enum class Kind { Notices, Ignored, RankPost, RankPage };

    // Encodes and posts the command; reply (when set) gets the checked record or nothing.
    void send(int port, const char* path, engine::json::Json command, Kind kind, Reply reply);
    // Says once per client that the servers cannot be reached.
    void reportUnreachable();

    netcfg::Endpoints endpoints_;
    engine::HttpOptions options_;
    engine::HttpClient http_;
    bool reportedUnreachable_ = false;
};

// The command's `inter`: "cn" 1, "en" 2, "tn" 3, anything else 2.
int languageCode(const std::string& lang);

}  // namespace net
