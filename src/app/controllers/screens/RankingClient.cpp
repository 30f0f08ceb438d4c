/*
 * Keeps one client in a function-local static, built on first use; pointers from ranking() do not
 * own it.
 */
#include "app/controllers/screens/RankingClient.h"

namespace ctr::screens {

namespace {
std::shared_ptr<RankingClient>& slot() {
    static std::shared_ptr<RankingClient> client;
    return client;
}
}  // namespace

RankingClient* ranking() {
    return slot().get();
}

void installRanking(std::shared_ptr<RankingClient> client) {
    slot() = std::move(client);
}

}  // namespace ctr::screens
