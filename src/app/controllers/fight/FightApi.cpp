/*
 * Keeps the one fight controller in a slot shared by all callers: install replaces it, controller
 * lends a plain pointer.
 */
#include "app/controllers/fight/FightApi.h"

#include <utility>

namespace ctr::fight {

namespace {

std::shared_ptr<FightApi>& installed() {
    // Built on first use, so an install during start-up cannot meet a slot that is not constructed
    // yet.
    static std::shared_ptr<FightApi> fight;
    return fight;
}

}  // namespace

FightApi* controller() {
    return installed().get();
}

void install(std::shared_ptr<FightApi> fight) {
    installed() = std::move(fight);
}

}  // namespace ctr::fight
