#pragma once
// The game's client of the notice board and the ranking: each request is one
// POST of "jsonmsg=" and the encoded JSON command, and each reply, decoded and
// checked once here, reaches its callback exactly once (nothing on any failure). The
// client keeps no queue and never retries: callers decide that. Logs hold only
// the path and the body's length; the first failure says once that the servers
// cannot be reached and that the game plays on.

#include <functional>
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
    using Reply = ctr::screens::NetClient::Reply;
    using PostReply = ctr::screens::NetClient::PostReply;
    using PageReply = ctr::screens::RankingClient::PageReply;

    // Replies larger than this are cut off and count as failed.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    // The HTTP client lives in the director's scheduler: create this after any reset.
    explicit GameNetClient(netcfg::Endpoints endpoints, engine::HttpOptions options = {});

    void notice(const std::string& playerName, Reply reply) override;
    void addnotice(int templateId, const std::vector<std::string>& args) override;
    void addrank(const std::string& playerName, double score, PostReply reply) override;
    // Asks for the ranks from..to inclusive.
    void getrank(int from, int to, PageReply reply) override;

    // Requests still out.
    std::size_t pending() const { return http_.pending(); }

private:
    // What a request does with the decoded body of a good reply, or with nothing on any failure;
    // it answers whether the body passed its check (a failed one is logged as no response).
    using OnBody = std::function<bool(std::optional<engine::json::Json>)>;

    // Encodes and posts the command; onBody (when set) gets the decoded body or nothing, once.
    void send(int port, const char* path, engine::json::Json command, OnBody onBody);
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
