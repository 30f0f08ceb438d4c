#pragma once
// What the ranking screen asks of the ranking server: one page of survival
// times by rank. The network client implements it; tests put a fake in place.

#include <functional>
#include <memory>
#include <optional>

#include "engine/storage/Json.h"

namespace ctr::screens {

class RankingClient {
public:
    // The decoded reply; nothing when the request failed or could not be decoded.
    using Reply = std::function<void(std::optional<engine::json::Json>)>;

    virtual ~RankingClient() = default;
    // Asks for the rows of ranks begin to end (from 1); the reply's body holds `id`,
    // `ownRank` and `data`. At most one call of reply, none when the request is lost.
    virtual void getrank(int begin, int end, Reply reply) = 0;
};

// The ranking client; null until one is installed.
RankingClient* ranking();
// Puts a client in place; null removes it.
void installRanking(std::shared_ptr<RankingClient> client);

}  // namespace ctr::screens
