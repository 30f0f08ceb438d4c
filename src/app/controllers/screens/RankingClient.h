#pragma once
// What the ranking screen asks of the ranking server: one page of survival
// times by rank. The network client implements it; tests put a fake in place.

#include <functional>
#include <memory>
#include <optional>

#include "app/controllers/screens/RankReplies.h"

namespace ctr::screens {

class RankingClient {
public:
    // The checked page; nothing when the request failed or could not be read.
    using PageReply = std::function<void(std::optional<RankPage>)>;

    virtual ~RankingClient() = default;
    // Asks for the rows of ranks begin to end (from 1). At most one call of reply, none when
    // the request is lost.
    virtual void getrank(int begin, int end, PageReply reply) = 0;
};

// The ranking client; null until one is installed.
RankingClient* ranking();
// Puts a client in place; null removes it.
void installRanking(std::shared_ptr<RankingClient> client);

}  // namespace ctr::screens
